#include "drawing/certificate_file.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>

#include "drawing/certificate_pages.h"
#include "persistence/file_system.h"

namespace wendrel::drawing {

namespace {

// Qt draws text only with an application; a program without a window (the
// command line) gets an offscreen one, made once and kept to the end.
void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "wendrel-calc";
  static char* argv[] = {name, nullptr};
  // Qt's own notes (a missing runtime folder, the offscreen platform) are
  // no concern of the command line's user; its errors still show.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace

CertificateFileResult WriteCertificatePdf(const report::EnergyCertificate& certificate, const std::string& path) {
  fs::Replacement target;
  if (fs::Status s = fs::CheckReplaceable(path, target); !s.ok) return {false, s.reason};
  EnsureApplication();
  const QByteArray bytes = CertificatePdf(certificate);
  if (bytes.isEmpty()) return {false, "the PDF could not be made"};
  if (fs::Status s = fs::ReplaceFile(path, {std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))}, target);
      !s.ok)
    return {false, s.reason};
  return {};
}

}  // namespace wendrel::drawing
