// The one assessment the window works on: the worksheet (Vals, Opts,
// ProjData), whether it has unsaved changes, and the data file it came from
// and goes back to. The window owns it; every part of the window gets it.
#pragma once

#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>


#include "worksheet/worksheet.h"

namespace wendrel::app {

class WorksheetDocument {
 public:
  Worksheet& Ws() { return worksheet_; }
  const Worksheet& Ws() const { return worksheet_; }

  // The worksheet has changes the data file does not hold yet: set by
  // every input, cleared at the end of the start-up and by a save.
  std::uint8_t Modified() const { return modified_; }
  std::uint8_t SetModified(std::uint8_t flag) {
    modified_ = flag;
    if (flag != 0) {
      ChangeAccepted();
    } else {
      for (const auto& on_clean : on_clean_) on_clean();
    }
    return modified_;
  }

  // Every accepted change of the worksheet ends here, so that the undo
  // history sees each one: every SetModified(1), the recalculation cycle,
  // a stored project field. Telling it of a change that changed nothing
  // does no harm.
  void ChangeAccepted() const {
    for (const auto& on_change : on_change_) on_change();
  }
  // Adds a listener to the accepted changes and to Modified being cleared
  // (the files hold the worksheet now); every listener added hears them.
  void Listen(std::function<void()> on_change, std::function<void()> on_clean) {
    if (on_change) on_change_.push_back(std::move(on_change));
    if (on_clean) on_clean_.push_back(std::move(on_clean));
  }


  // Full path of the data file in use; changed by Files > Load Data, New
  // worksheet…, Save As… and a restored recovery copy.
  QString DataFile;

 private:
  Worksheet worksheet_;
  std::uint8_t modified_ = 0;
  std::vector<std::function<void()>> on_change_;
  std::vector<std::function<void()>> on_clean_;

};

// The window title: the program's, then the data file's name, with the
// place of the mark of unsaved changes.
inline QString WindowTitleFor(const QString& data_file) {
  const QString title = QStringLiteral("SAP Worksheet (Version 9.80)");
  const QString mark = QStringLiteral("[*]");
  return data_file.isEmpty() ? title + mark : title + QStringLiteral(" - ") + QFileInfo(data_file).fileName() + mark;
}

}  // namespace wendrel::app
