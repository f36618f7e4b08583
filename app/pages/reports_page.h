// The "Reports" page: the report memo Me15Report and its buttons. "Preview"
// brings the display up to date and builds the worksheet report into the
// memo from what the window shows; "Save" writes the memo's lines, as they
// stand after any editing, to a text file; "PDF" writes them as a PDF to
// hand to a client; "Print…" prints them through Qt's print dialog.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/frame/part_slots.h"
#include "app/frame/window_context.h"

class QPlainTextEdit;

namespace wendrel::app {

class WorksheetDisplay;

// The memo's font: "Courier New", 13 pixels high, as designed; where the
// system has no such font (or gives one whose letters differ in width), its
// own fixed-pitch font at that height, so the report's columns line up.
QFont ReportMemoFont();

class ReportsPage final : public QObject, public ReportsPart {
 public:
  ReportsPage(const WindowContext& context, WorksheetDisplay& display);

  void Preview() override;
  void Save();
  void SavePdf();
  void Print();

  // The memo's lines as Save writes them: one per line of the memo; none
  // for an empty memo.
  QStringList MemoLines() const;
  QPlainTextEdit* Memo() const { return memo_; }

  // The moment the date lines show; the tests set a fixed one.
  std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };

 private:
  void ShowWriteFailure(const QString& path, const std::string& reason);
  // The lines a PDF or a print-out gets, after the questions about a
  // worksheet without its basics; nothing when the user stops there.
  std::optional<QStringList> LinesToHandOut();

  const WindowContext& context_;
  WorksheetDisplay& display_;
  QPlainTextEdit* memo_;
};

}  // namespace wendrel::app
