// The few file-system services the files of this folder need: open a file
// for reading under a lock, check that a file may be replaced, replace it in
// one step, and give a file a second name. Everything that depends on the
// operating system lives behind this header; file_system_posix.cpp serves
// Linux and the other POSIX systems, and a port to another system replaces
// that one file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wendrel::fs {

// What an operation came to: ok, or why not in words for the user.
struct Status {
  bool ok = true;
  std::string reason;
  bool missing = false;  // the file does not exist
  bool busy = false;     // another program holds the file
};

// How a file is held while it is open. Readers share a file; a writer holds
// it alone, so a file is never read while it is being replaced and never
// replaced while another program reads or writes it. Locks are advisory: they
// keep out the programs that ask for them, this one among them. Text files
// that travel with the data file are read without a lock.
enum class Lock { None, Shared, Exclusive };

struct Replacement;

// An open file; closed, and so unlocked, when it goes.
class OpenFile {
 public:
  OpenFile() = default;
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile(OpenFile&& other) noexcept;
  OpenFile& operator=(OpenFile&& other) noexcept;

  bool is_open() const { return handle_ >= 0; }
  // Reads up to `size` bytes at the current position into `buffer`; `got` is
  // 0 at the end of the file.
  Status Read(char* buffer, std::size_t size, std::size_t& got);
  // Reads from `offset` to the end of the file, at most `limit` bytes.
  Status ReadFrom(std::uint64_t offset, std::size_t limit, std::string& bytes);
  std::uint64_t size() const { return size_; }

 private:
  friend Status OpenForReading(const std::string& path, Lock lock, OpenFile& file);
  friend Status OpenForReplacing(const std::string& path, Replacement& target);
  void Close();

  std::intptr_t handle_ = -1;  // the system's handle of the open file; -1: none
  std::uint64_t size_ = 0;
};

// Opens an existing regular file for reading only (so a file on a read-only
// medium, or one the user may only read, can be read) and takes `lock`
// without waiting. Devices, pipes and folders are refused.
Status OpenForReading(const std::string& path, Lock lock, OpenFile& file);

// A file about to be replaced, as OpenForReplacing found it.
struct Replacement {
  bool exists = false;
  std::uint32_t permissions = 0644;  // of the existing file, kept by the new one
  OpenFile held;  // the existing file under the exclusive lock (when asked for)
};

// Checks that the file at `path` may be replaced: a missing file may be
// created; an existing one must be a regular file that the user may write.
// A file whose write permission is off for everyone is read-only and is
// refused even where the system would let this user write it anyway (the
// administrator), because read-only is what its owner asked for.
// OpenForReplacing also opens the existing file and holds it exclusively
// until the replacement is done; CheckReplaceable only looks.
Status OpenForReplacing(const std::string& path, Replacement& target);
Status CheckReplaceable(const std::string& path, Replacement& target);

// Puts `parts`, one after the other, in place of `path` in one step: a reader
// sees the old content or the new one, never a mixture, and a failure at any
// point (a full disk, a crash, a lost power supply) leaves the old file as it
// was. The new file gets `target.permissions`. While it is written the new
// content has no name where the system allows that, so a crash leaves
// nothing behind; where it must have one, a temporary name beside the file
// is used only briefly, and temporaries of an earlier save of the same file
// that did not finish are removed by the next one.
Status ReplaceFile(const std::string& path, std::initializer_list<std::string_view> parts,
                   const Replacement& target);

// The name the new content of `path` carries just before it takes the file's
// place, without its random last six characters: a hidden name beside the
// file ("dir/.name.wendrel-"). The tests use it to find what a save leaves.
std::string TemporaryNamePrefix(const std::string& path);

// For fault-injection tests only: `hook` is called at each step of
// ReplaceFile, so that a test can end the process there as a crash would.
enum class ReplaceStep {
  ContentWritten,  // the new content is complete and on the disk, not yet named
  Named,           // it has its temporary name and is about to take the file's place
};
using ReplaceStepHook = void (*)(ReplaceStep step);
void SetReplaceStepHook(ReplaceStepHook hook);

// Gives the existing file `path` the second name `second` without copying:
// never replaces an existing `second`; where the system has no second names
// the file is moved to `second` instead. False when neither worked.
bool AddSecondName(const std::string& path, const std::string& second);

// Whether something (anything) has this name, and whether it is a regular
// file; symbolic links are not followed.
bool Exists(const std::string& path);
bool IsRegularFile(const std::string& path);

// The folder of the running executable, links resolved (so that a link in
// bin/ leads to the installed folder), without a trailing '/'; empty when
// the system does not tell.
std::string ExecutableFolder();

}  // namespace wendrel::fs
