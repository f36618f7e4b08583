// The shared temporary folder of the tests, under the name the engine tests
// use, with byte-vector file helpers.
#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace wendrel::testing_support {

using TempDir = test::TempFolder;

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  const std::string bytes = test::ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  test::WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace wendrel::testing_support
