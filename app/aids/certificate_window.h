// Reports > Energy certificate… and the button beside the energy label on
// page 11: the energy certificate of the worksheet in the window
// (report/energy_certificate.h) in a preview window of its own, both pages
// side by side as they print, with "Save as PDF…" (the two-page PDF),
// "Print…" (Qt's print dialog) and "Assessor…". The pages are drawn by the
// one painter the command line's --certificate uses (drawing/); the energy
// label of page 11 is drawn by the same graph painter.
//
// The assessor's name and accreditation number are kept in the program's
// preferences (settings/certificate_assessor.h): asked for the first time a
// certificate is made, changed with "Assessor…". The preview follows every
// change of the worksheet while it is open.
#pragma once

#include <QDialog>
#include <QObject>
#include <QWidget>
#include <array>

#include "app/frame/window_context.h"
#include "report/energy_certificate.h"

class QPushButton;

namespace wendrel::app {

// One page of the certificate, drawn to fit the widget.
class CertificatePageView final : public QWidget {
 public:
  CertificatePageView(int page, QWidget* parent);
  void ShowCertificate(const report::EnergyCertificate* certificate);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int page_;
  const report::EnergyCertificate* certificate_ = nullptr;
};

class CertificateWindow final : public QDialog {
 public:
  explicit CertificateWindow(QWidget* parent);

  void Show(const report::EnergyCertificate& certificate);
  const report::EnergyCertificate& Certificate() const { return certificate_; }

  CertificatePageView* Page(int page) const { return pages_[static_cast<std::size_t>(page)]; }
  QPushButton* PdfButton() const { return pdf_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* AssessorButton() const { return assessor_; }

 private:
  report::EnergyCertificate certificate_;
  std::array<CertificatePageView*, 2> pages_{};
  QPushButton* pdf_;
  QPushButton* print_;
  QPushButton* assessor_;
};

class CertificatePart final : public QObject {
 public:
  CertificatePart(const WindowContext& context, QObject* parent);

  // The menu item and the button: asks for the assessor the first time,
  // then shows the preview.
  void Open();
  // Asks for the PDF's name and writes the two pages; false when not written.
  bool SavePdf();
  // Qt's print dialog, then both pages; false when cancelled or failed.
  bool Print();
  // The assessor's dialog, offered with the name and number kept; true
  // when the answer was kept.
  bool AskAssessor();

  // The certificate of the worksheet as it is now, in the interface
  // language with the window's decimal mark.
  report::EnergyCertificate Make() const;

  CertificateWindow* Window() const { return window_; }  // null until first opened

 private:
  void Refresh();

  const WindowContext& context_;
  CertificateWindow* window_ = nullptr;
};

}  // namespace wendrel::app
