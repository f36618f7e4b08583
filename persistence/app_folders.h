// Which folder the program works in. The program reads and writes its files
// (the data file, the project and font files, language files, edited guide
// and help pages) under one folder, AppDir. When the program's own folder
// accepts new files (a build tree, a copied folder) AppDir is that folder,
// as it always was. An installed program's folder is read-only; then AppDir
// is the user's own data folder, filled on the first start with copies of
// the shipped data/, text/ and docs/ and topped up on later starts with
// shipped files it lacks. The user's files are never overwritten. The
// standard tables in tables/ are only read, so they come from the shipped
// folder unless the user keeps a tables/ folder of their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wendrel::folders {

// The shipped folders that are copied to the user's folder.
inline constexpr std::string_view kCopiedFolders[] = {"data", "text", "docs"};
// The shipped folder that is read where it is.
inline constexpr std::string_view kTablesFolder = "tables";

// Folders as the program uses them, each with a trailing '/'.
struct AppFolders {
  std::string app_dir;        // AppDir: every file is read and written under it
  std::string tables_parent;  // the folder whose tables/ holds the standard tables
  bool per_user = false;      // AppDir is the user's folder, not the program's
};

// The decision alone. `program_dir` is the folder of the executable,
// `user_dir` the user's data folder (empty when the system has none).
// Without a user folder the program stays in its own folder, read-only as it
// may be: saving then fails with the program's ordinary messages, which is
// better than not starting.
AppFolders ChooseAppFolders(const std::string& program_dir, const std::string& user_dir,
                            bool program_dir_writable, bool user_has_tables);

// Whether the program may write its files in `program_dir`: a new file can
// be made in each of its data/, text/ and docs/ that exist (in the folder
// itself when none does). Tried by making and removing a file, because
// permission bits don't tell about read-only mounts or the administrator.
bool ProgramFolderWritable(const std::string& program_dir);
using WritableCheck = std::function<bool(const std::string& program_dir)>;

// The regular files under the shipped data/, text/ and docs/ of
// `program_dir` that `user_dir` lacks, as relative paths with '/' ("data/
// sapdata.dbl"), sorted. Links and other special files are not copied.
std::vector<std::string> FilesToCopy(const std::string& program_dir, const std::string& user_dir);

struct CopyOutcome {
  std::vector<std::string> copied;    // relative paths
  std::vector<std::string> problems;  // one line each: the path and why
};

// Copies each relative path from `from_dir` to `to_dir`, making folders as
// needed. A file that exists at the destination is left as it is, even one
// that appears while the copy runs: the copy is written under a temporary
// name and then given the final name only if that name is still free, so a
// file the user has is never replaced and a copy cut short never passes for
// a whole one.
CopyOutcome CopyWithoutOverwriting(const std::string& from_dir, const std::string& to_dir,
                                   const std::vector<std::string>& relative_paths);

// What start-up settled on, and what it did to get there.
struct Preparation {
  AppFolders folders;
  CopyOutcome copy;  // empty when the program works in its own folder
};

// The whole start-up step: decide, and in the per-user mode make the user's
// folder and add the shipped files it lacks. When the user's folder can't
// be made the program stays in its own folder and says why in
// copy.problems.
Preparation PrepareAppFolders(const std::string& program_dir, const std::string& user_dir,
                              const WritableCheck& writable = ProgramFolderWritable);

// The user's data folder as the window's toolkit names it on Linux:
// $XDG_DATA_HOME/Wendrel, or ~/.local/share/Wendrel; empty without either.
std::string UserDataFolder();

// The user's own heating table (input/user_heating_table.h) in the user's
// data folder `user_dir`: "my_heating_table.txt" at its top, beside data/,
// never in a tables/ of its own (which would take the place of the shipped
// standard tables). Empty without a user folder.
inline constexpr std::string_view kUserHeatingTable = "my_heating_table.txt";
std::string UserHeatingTableFile(const std::string& user_dir);

// The folders a program that copies nothing (the command line) reads from:
// what the window settles on for `program_dir` and `user_dir`, except that
// a user's folder the window has not filled yet (no data/ in it) leaves the
// program in its own folder, whose shipped files the window would copy.
AppFolders FindAppFolders(const std::string& program_dir, const std::string& user_dir,
                          const WritableCheck& writable = ProgramFolderWritable);

}  // namespace wendrel::folders
