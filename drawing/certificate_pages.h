// The two pages of the energy certificate (report/energy_certificate.h),
// drawn with Qt's painter on any device: the window's preview, the printer,
// a PDF. Page 1: the energy efficiency and the environmental impact graphs
// side by side with the current and potential ratings, the address, the
// dwelling type, the floor area, the date, the assessor and the table of
// yearly costs with the CO2; page 2: the recommendations in their three
// groups. Each page is laid out on A4 (210 × 297 mm) and scaled to fit the
// rectangle given, keeping its shape.
#pragma once

#include <QByteArray>
#include <QRectF>

#include "report/energy_certificate.h"

class QPainter;
class QPagedPaintDevice;

namespace wendrel::drawing {

inline constexpr int kCertificatePageCount = 2;

// Page `page` (0 or 1) of `certificate`, fitted into `target`, centred.
void PaintCertificatePage(QPainter& painter, const QRectF& target, const report::EnergyCertificate& certificate,
                          int page);

// Both pages on `device` (a printer or a PDF writer), a new page between
// them, each fitted into the device's printable area.
void PaintCertificate(QPagedPaintDevice& device, const report::EnergyCertificate& certificate);

// The two-page PDF (A4, portrait) of `certificate`.
QByteArray CertificatePdf(const report::EnergyCertificate& certificate);

}  // namespace wendrel::drawing
