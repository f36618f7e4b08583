// The assessor an energy certificate names: the name and the accreditation
// number, kept in the preferences file (settings/preferences.h) so that the
// window asks for them once and wendrel-calc --certificate finds them too.
// Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/data_file.h"

namespace wendrel::settings {

inline constexpr std::string_view kAssessorNameKey = "certificate.assessor_name";
inline constexpr std::string_view kAccreditationKey = "certificate.accreditation_number";

struct CertificateAssessor {
  std::string name;
  std::string accreditation_number;
};

// The assessor kept in the preferences of `app_dir`; none until one was
// kept (both keys missing), so the window knows to ask.
std::optional<CertificateAssessor> ReadCertificateAssessor(const std::string& app_dir);

// Keeps `assessor` (line breaks become blanks, blanks at the ends are cut).
FileResult WriteCertificateAssessor(const std::string& app_dir, const CertificateAssessor& assessor);

}  // namespace wendrel::settings
