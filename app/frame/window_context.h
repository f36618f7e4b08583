// What every part of the main window shares: the document, the dialogs, the
// components found by name, the regional number format, the program's folder,
// the two shared file dialogs, the status bar and the page control. The
// window fills it once and hands it to each part it creates.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <initializer_list>
#include <utility>

#include "app/widgets/components.h"
#include "app/frame/dialogs.h"
#include "app/frame/worksheet_document.h"
#include "input/number_input.h"
#include "layout/control_name.h"

class QTabWidget;
class QWidget;

namespace wendrel::app {

class StatusBar;

struct WindowContext {
  WorksheetDocument& document;
  Dialogs& dialogs;
  const ComponentList& components;
  NumberSeparators separators;
  // The program's folder with its trailing separator (AppDir).
  const QString& app_dir;
  // The folder whose tables/ is read, with its trailing separator.
  const QString& tables_parent;
  FileDialogState& open_dialog;  // DlOpen
  FileDialogState& save_dialog;  // DlSave
  StatusBar& status_bar;
  QTabWidget& pages;             // the page control
  QWidget& window;               // the main window

  Worksheet& Ws() const { return document.Ws(); }
  // `dialog` (open_dialog or save_dialog) set to start in the folder of the
  // data file in use: every file of the dwelling is looked for and proposed
  // beside it.
  FileDialogState& InDataFolder(FileDialogState& dialog) const {
    dialog.initial_dir = DataFileFolder(document.DataFile, app_dir);
    return dialog;
  }
  template <typename T>
  T* Find(QStringView name) const {
    return qobject_cast<T*>(components.Find(name));
  }
};

// Connects each named button of the window to a handler of `part`; a name
// the window lacks is noted as missing wiring.
template <typename Part>
void ConnectButtons(const WindowContext& context, Part* part,
                    std::initializer_list<std::pair<layout::ControlName, void (Part::*)()>> buttons) {
  for (const auto& [name, handler] : buttons) {
    if (auto* button = context.Find<QAbstractButton>(name)) {
      QObject::connect(button, &QAbstractButton::clicked, part, handler);
    } else {
      context.components.NoteMissing("no button " + std::string(name.View()));
    }
  }
}

}  // namespace wendrel::app
