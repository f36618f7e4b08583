// The filters of the open and save dialogs, in the dialogs' "name|pattern"
// pairs: the data file's as designed, and those of the PDF and CSV files
// the window writes.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace wendrel::app {

inline QString DataFileFilter() { return QStringLiteral("Sap Data Files|*.dbl|All files|*.*"); }
inline QString PdfFileFilter() { return QStringLiteral("PDF files|*.pdf"); }
inline QString CsvFileFilter() { return QStringLiteral("CSV files|*.csv|All files|*.*"); }

// The name a save dialog proposes for a file made from the dwelling: beside
// the data file, its name with `suffix` ("-report.pdf", "-improvements.pdf",
// "-compliance.pdf"), so no report is proposed over another.
inline QString NameBesideDataFile(const QString& data_file, const QString& suffix) {
  const QFileInfo data(data_file);
  return data.dir().filePath(data.completeBaseName() + suffix);
}

}  // namespace wendrel::app
