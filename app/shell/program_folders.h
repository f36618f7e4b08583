// The folders the window works in, settled once at start-up (see
// persistence/app_folders.h for the rules): the program's own folder, found
// through the real path of the executable so that a link in bin/ leads to
// the installed folder, and the user's data folder of the system.
#pragma once

#include <QString>

#include "persistence/app_folders.h"

namespace wendrel::app {

struct ProgramFolders {
  QString app_dir;        // AppDir, with its trailing '/'
  QString tables_parent;  // the folder whose tables/ is read, with '/'
};

// The folder of the running executable with links resolved, with '/'.
QString ProgramDir();

// Decides, copies what the user's folder lacks, and tells on standard error
// what could not be copied. Needs the application object (for the
// application's name in the user's folder).
ProgramFolders PrepareProgramFolders(const folders::WritableCheck& writable = folders::ProgramFolderWritable);

}  // namespace wendrel::app
