#include "persistence/app_folders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

namespace wendrel::folders {
namespace {

namespace stdfs = std::filesystem;

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool IsFolder(const stdfs::path& path) {
  std::error_code error;
  return stdfs::is_directory(path, error);
}

// A name no other file in the folder has yet, hidden, that says whose it is.
std::string ScratchName(std::string_view purpose) {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".wendrel-" + std::string(purpose) + "-";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int i = 0; i < 8; ++i) name += kLetters[pick(generator)];
  return name;
}

bool CanMakeFileIn(const stdfs::path& folder) {
  const stdfs::path probe = folder / ScratchName("probe");
  // "x": made new, never an existing file opened.
  std::FILE* file = std::fopen(probe.string().c_str(), "wx");
  if (file == nullptr) return false;
  std::fclose(file);
  std::error_code ignored;
  stdfs::remove(probe, ignored);
  return true;
}

std::string Reason(const std::error_code& error) { return error.message(); }

// Copies one file to `target` through a temporary name beside it; see
// CopyWithoutOverwriting.
bool CopyOneFile(const stdfs::path& source, const stdfs::path& target, std::string& problem) {
  std::error_code error;
  stdfs::create_directories(target.parent_path(), error);
  if (error) {
    problem = Reason(error);
    return false;
  }
  const stdfs::path scratch = target.parent_path() / ScratchName("copy");
  if (!stdfs::copy_file(source, scratch, stdfs::copy_options::none, error)) {
    problem = Reason(error);
    stdfs::remove(scratch, error);
    return false;
  }
  // A second name never replaces an existing file; where the file system has
  // no second names, a rename after a last look does nearly as well.
  bool placed = false;
  stdfs::create_hard_link(scratch, target, error);
  if (!error) {
    placed = true;
  } else if (error == std::errc::file_exists) {
    problem = "exists already, kept as it is";
  } else if (!stdfs::exists(target)) {
    stdfs::rename(scratch, target, error);
    placed = !error;
    if (error) problem = Reason(error);
  } else {
    problem = "exists already, kept as it is";
  }
  std::error_code ignored;
  stdfs::remove(scratch, ignored);
  return placed;
}

}  // namespace

AppFolders ChooseAppFolders(const std::string& program_dir, const std::string& user_dir,
                            bool program_dir_writable, bool user_has_tables) {
  const std::string program = WithSlash(program_dir);
  if (program_dir_writable || user_dir.empty()) return AppFolders{program, program, false};
  const std::string user = WithSlash(user_dir);
  return AppFolders{user, user_has_tables ? user : program, true};
}

bool ProgramFolderWritable(const std::string& program_dir) {
  bool any_folder = false;
  for (std::string_view name : kCopiedFolders) {
    const stdfs::path folder = stdfs::path(program_dir) / name;
    if (!IsFolder(folder)) continue;
    any_folder = true;
    if (!CanMakeFileIn(folder)) return false;
  }
  return any_folder || CanMakeFileIn(program_dir);
}

std::vector<std::string> FilesToCopy(const std::string& program_dir, const std::string& user_dir) {
  std::vector<std::string> missing;
  const stdfs::path program(program_dir);
  const stdfs::path user(user_dir);
  for (std::string_view name : kCopiedFolders) {
    const stdfs::path shipped = program / name;
    if (!IsFolder(shipped)) continue;
    std::error_code error;
    stdfs::recursive_directory_iterator walk(shipped, error), end;
    for (; !error && walk != end; walk.increment(error)) {
      const stdfs::directory_entry& entry = *walk;
      std::error_code kind_error;
      if (entry.is_symlink(kind_error) || !entry.is_regular_file(kind_error)) continue;
      const std::string relative = entry.path().lexically_relative(program).generic_string();
      std::error_code exists_error;
      // Anything at all under that name is the user's, even a folder.
      if (!stdfs::exists(stdfs::symlink_status(user / relative, exists_error))) missing.push_back(relative);
    }
  }
  std::sort(missing.begin(), missing.end());
  return missing;
}

CopyOutcome CopyWithoutOverwriting(const std::string& from_dir, const std::string& to_dir,
                                   const std::vector<std::string>& relative_paths) {
  CopyOutcome outcome;
  for (const std::string& relative : relative_paths) {
    std::string problem;
    if (CopyOneFile(stdfs::path(from_dir) / relative, stdfs::path(to_dir) / relative, problem)) {
      outcome.copied.push_back(relative);
    } else {
      outcome.problems.push_back(relative + ": " + problem);
    }
  }
  return outcome;
}

Preparation PrepareAppFolders(const std::string& program_dir, const std::string& user_dir,
                              const WritableCheck& writable) {
  const bool program_writable = writable(program_dir);
  if (program_writable || user_dir.empty()) {
    Preparation stay{ChooseAppFolders(program_dir, user_dir, program_writable, false), {}};
    if (!program_writable) stay.copy.problems.push_back("no folder of the user's to work in");
    return stay;
  }
  std::error_code error;
  stdfs::create_directories(user_dir, error);
  if (error || !IsFolder(user_dir)) {
    Preparation stay{ChooseAppFolders(program_dir, std::string(), false, false), {}};
    stay.copy.problems.push_back(user_dir + ": " + (error ? Reason(error) : "not a folder"));
    return stay;
  }
  Preparation prepared;
  prepared.copy = CopyWithoutOverwriting(program_dir, user_dir, FilesToCopy(program_dir, user_dir));
  prepared.folders =
      ChooseAppFolders(program_dir, user_dir, false, IsFolder(stdfs::path(user_dir) / kTablesFolder));
  return prepared;
}

std::string UserDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return std::string(data_home) + "/Wendrel";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/Wendrel";
  return {};
}

std::string UserHeatingTableFile(const std::string& user_dir) {
  if (user_dir.empty()) return {};
  std::string file = user_dir;
  if (file.back() != '/') file += '/';
  return file + std::string(kUserHeatingTable);
}

AppFolders FindAppFolders(const std::string& program_dir, const std::string& user_dir,
                          const WritableCheck& writable) {
  const bool program_writable = writable(program_dir);
  if (program_writable || user_dir.empty() || !IsFolder(stdfs::path(user_dir) / "data"))
    return ChooseAppFolders(program_dir, std::string(), true, false);
  return ChooseAppFolders(program_dir, user_dir, false, IsFolder(stdfs::path(user_dir) / kTablesFolder));
}

}  // namespace wendrel::folders
