/*
 * Finds the folder of the running executable and prepares the program's folders from it and the
 * user's writable data location, then returns the application folder and the tables' parent
 * folder.
 */
#include "app/shell/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace wendrel::app {
namespace {

QString WithSlash(QString folder) {
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

// Paths pass to the folders code as bytes in the file system's local encoding and come back
// through the matching decode.
std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromLocal(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

QString ProgramDir() {
  const QFileInfo executable(QCoreApplication::applicationFilePath());
  // canonicalPath is empty when the file can't be resolved, and the absolute path is used then.
  const QString real = executable.canonicalPath();
  return WithSlash(real.isEmpty() ? executable.absolutePath() : real);
}

ProgramFolders PrepareProgramFolders(const folders::WritableCheck& writable) {
  const QString user_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const folders::Preparation prepared = folders::PrepareAppFolders(Local(ProgramDir()), Local(user_dir), writable);
  // Copy problems don't stop the preparation: each is printed and the folders are still returned.
  for (const std::string& problem : prepared.copy.problems) {
    std::fprintf(stderr, "wendrel: %s\n", problem.c_str());
  }
  return ProgramFolders{FromLocal(prepared.folders.app_dir), FromLocal(prepared.folders.tables_parent)};
}

}  // namespace wendrel::app
