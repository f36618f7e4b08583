// The recent dwellings: Files > Recent dwellings lists the data files last
// read or saved, most recent first, and the start-up reopens the first of
// them (the last dwelling).
//
// The list is kept per user in a settings file (an INI file in the user's
// configuration folder, ~/.config/Wendrel/wendrel.ini; the window is told
// where). A data file joins it each time it is read or written: a load, Save,
// Save As and the save on quitting; a new worksheet joins at its first save. Up to kMaxFiles are kept; a file that
// is no longer there is shown disabled, with a word, and never reopened. A
// click opens the file as Files > Load Data does, after the question about
// unsaved changes. Without a settings file nothing is remembered.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "app/frame/window_context.h"

class QMenu;

namespace wendrel::app {

class DataFiles;

class RecentFiles final : public QObject {
 public:
  static constexpr int kMaxFiles = 8;

  // Puts the submenu into the Files menu and, when the list names a last
  // dwelling, has the start-up reopen it (a file named on the command line
  // still wins: DataFiles::OpenOnStart).
  RecentFiles(const WindowContext& context, DataFiles& data_files, const QString& settings_file, QObject* parent);

  // The files listed, most recent first, as the settings file holds them.
  QStringList Files() const;
  // `path` first in the list (absolute), once, the list cut to kMaxFiles.
  void Remember(const QString& path);
  // The submenu, made again from the list and the language in use.
  QMenu* Menu();

 private:
  void FillMenu();

  const WindowContext& context_;
  DataFiles& data_files_;
  QString settings_file_;
  QMenu* menu_ = nullptr;
};

}  // namespace wendrel::app
