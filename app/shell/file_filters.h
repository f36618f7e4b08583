// The filters of the open and save dialogs, in the dialogs' "name|pattern"
// pairs: the data file's as designed, and those of the PDF and CSV files
// the window writes.
#pragma once

#include <QString>

namespace wendrel::app {

inline QString DataFileFilter() { return QStringLiteral("Sap Data Files|*.dbl|All files|*.*"); }
inline QString PdfFileFilter() { return QStringLiteral("PDF files|*.pdf"); }
inline QString CsvFileFilter() { return QStringLiteral("CSV files|*.csv|All files|*.*"); }

}  // namespace wendrel::app
