#include "settings/certificate_assessor.h"

#include "settings/preferences.h"

namespace wendrel::settings {

namespace {

// One line, without blanks at its ends: a preference value holds no line break.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<CertificateAssessor> ReadCertificateAssessor(const std::string& app_dir) {
  std::optional<std::string> name = ReadPreference(app_dir, kAssessorNameKey);
  std::optional<std::string> number = ReadPreference(app_dir, kAccreditationKey);
  if (!name && !number) return std::nullopt;
  return CertificateAssessor{name.value_or(std::string()), number.value_or(std::string())};
}

FileResult WriteCertificateAssessor(const std::string& app_dir, const CertificateAssessor& assessor) {
  FileResult result = WritePreference(app_dir, kAssessorNameKey, OneLine(assessor.name));
  if (!result.ok) return result;
  return WritePreference(app_dir, kAccreditationKey, OneLine(assessor.accreditation_number));
}

}  // namespace wendrel::settings
