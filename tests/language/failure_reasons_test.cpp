// A file function's reason read in Dutch: what failed and the system's
// words; unknown parts are kept, English stays as it is.
#include "language/failure_reasons.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace wendrel {
namespace {

TEST(FailureReasons, ReadInTheInterfaceLanguage) {
  struct Case {
    std::string reason;
    const char* dutch;
  };
  const Case cases[] = {
      {std::string("cannot create the file: ") + std::strerror(EACCES), "kan het bestand niet aanmaken: geen toegang"},
      {std::string("cannot write the file: ") + std::strerror(ENOSPC),
       "kan het bestand niet schrijven: geen ruimte meer op het station"},
      {std::string("cannot open the file: ") + std::strerror(ENOENT),
       "kan het bestand niet openen: bestand of map bestaat niet"},
      {"the file is read-only", "het bestand is alleen-lezen"},
      {"the file is in use by another program", "het bestand is in gebruik door een ander programma"},
      {"cannot read the file: something new", "kan het bestand niet lezen: something new"},
      {"a reason of its own", "a reason of its own"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FailureReasonText(c.reason, 1), c.dutch) << c.reason;
    EXPECT_EQ(FailureReasonText(c.reason, 0), c.reason);
  }
}

}  // namespace
}  // namespace wendrel
