// The energy certificate as a PDF file, behind a plain C++ interface, so
// that wendrel-calc (which includes no Qt) writes the same two pages the
// window does. The implementation draws with Qt (drawing/certificate_pages.h)
// and starts an offscreen Qt application when the program has none.
#pragma once

#include <string>

#include "report/energy_certificate.h"

namespace wendrel::drawing {

struct CertificateFileResult {
  bool ok = true;
  std::string reason;  // why not, in words for the user
};

// Writes the two-page PDF of `certificate` to `path`, replacing the file in
// one step as a data file is replaced: a failure leaves an existing file as
// it was, and a read-only file is refused.
CertificateFileResult WriteCertificatePdf(const report::EnergyCertificate& certificate, const std::string& path);

}  // namespace wendrel::drawing
