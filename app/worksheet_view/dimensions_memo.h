// The dimensions memo of page 1 (Me0101): a room-by-room list that fills the
// floor boxes 1 to 12, saved to and loaded from a plain text file, with its
// four buttons.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "app/frame/window_context.h"

class QPlainTextEdit;

namespace wendrel::app {


class DimensionsMemo final : public QObject {
 public:
  DimensionsMemo(const WindowContext& context, QObject* parent);

  // The memo changed since it was last loaded by double-click or saved
  // with SaveDimensions.
  bool DimsModified = false;

  // "Load Dimensions": the file's lines replace the memo's.
  void LoadFile();
  // "Save Dimensions": writes the memo, then calculates.
  void SaveFileAndCalculate();
  // Clears the memo after a question.
  void Clear();
  // Boxes 1..12 from the memo, as one change of the document.
  void Calculate();
  void MemoChanged();
  // Offers to save, loads a file, calculates.
  void LoadFileAndCalculate();
  void SaveDimensions();
  // Boxes 1..12 from the memo, as one change of the document (Modified left
  // as it is); an empty memo changes no box. False, with the bad-line message and nothing changed, when a
  // line is bad.
  bool CalcDims();

 private:
  std::vector<std::string> DimsLines() const;
  void SetDimsLines(const std::vector<std::string>& lines);
  bool LoadDimsFile(const QString& file);
  bool WriteDims(const QString& file);
  QString ButtonCaption(QStringView name) const;

  const WindowContext& context_;
  QPlainTextEdit* memo_ = nullptr;
};

}  // namespace wendrel::app
