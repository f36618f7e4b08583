// The file-system services on Linux and other POSIX systems: open(2) and
// flock(2) for reading and holding a file, O_TMPFILE (Linux) or mkostemp(3)
// and rename(2) for replacing one, link(2) for second names.
#include "persistence/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace wendrel::fs {

namespace {

constexpr std::size_t kRandomPartLength = 6;  // as mkostemp's "XXXXXX"
// Keeps a temporary name within the usual 255-byte limit of a file name.
constexpr std::size_t kMaxBaseNameInTemporary = 200;
constexpr int kNamingAttempts = 100;

ReplaceStepHook replace_step_hook = nullptr;

void ReachedStep(ReplaceStep step) {
  if (replace_step_hook != nullptr) replace_step_hook(step);
}

Status Failure(std::string reason) {
  Status status;
  status.ok = false;
  status.reason = std::move(reason);
  return status;
}

// "what: reason of errno" for a message to the user.
Status SystemFailure(const char* what, int error) {
  Status status = Failure(std::string(what) + ": " + std::strerror(error));
  status.missing = error == ENOENT;
  return status;
}

// An open descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(-1); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// Back to blocking reads on a file opened with O_RDONLY | O_NONBLOCK |
// O_CLOEXEC: of those flags only O_NONBLOCK is one F_SETFL changes, so
// setting none clears just that one, without asking for the flags first (a
// batch opens thousands of files).
void ClearNonBlocking(int fd) { (void)::fcntl(fd, F_SETFL, 0); }

// Takes the lock without waiting.
Status TakeLock(int fd, Lock lock) {
  if (lock == Lock::None) return {};
  const int operation = (lock == Lock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  while (::flock(fd, operation) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      Status status = Failure("the file is in use by another program");
      status.busy = true;
      return status;
    }
    return SystemFailure("cannot lock the file", errno);
  }
  return {};
}

// The folder part of a path ("." for a bare name) and the name part.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}
std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
std::string PrefixInFolder(const std::string& path) {
  return "." + NameOf(path).substr(0, kMaxBaseNameInTemporary) + ".wendrel-";
}

bool IsRandomPart(std::string_view text) {
  return text.size() == kRandomPartLength &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

std::string RandomPart() {
  static constexpr char kLetters[] =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string part;
  for (std::size_t i = 0; i < kRandomPartLength; ++i) part += kLetters[pick(generator)];
  return part;
}

// Removes the temporaries that an earlier save of the same file left when it
// was ended before its rename. A save in progress holds its temporary under
// an exclusive lock for its whole life, so a temporary that can be locked
// belongs to no running save; only regular files of this user are touched.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string prefix = PrefixInFolder(path);
  DIR* folder = ::opendir(FolderOf(path).c_str());
  if (folder == nullptr) return;
  const int folder_fd = ::dirfd(folder);
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name(entry->d_name);
    if (!name.starts_with(prefix) || !IsRandomPart(name.substr(prefix.size()))) continue;
    stale.emplace_back(name);
  }
  for (const std::string& name : stale) {
    Descriptor fd(::openat(folder_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) continue;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::geteuid()) {
      continue;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save is running
    // Still the same file under that name (not renamed in the meantime)?
    if (::fstatat(folder_fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
      continue;
    }
    ::unlinkat(folder_fd, name.c_str(), 0);
  }
  ::closedir(folder);
}

Status WriteAll(int fd, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) {
    const char* data = part.data();
    std::size_t left = part.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        return SystemFailure("cannot write the file", errno);
      }
      data += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  return {};
}

// Writes, locks and syncs the content of a new file open on `fd`.
Status FillNewFile(int fd, std::initializer_list<std::string_view> parts, std::uint32_t mode) {
  // Held until the new file has taken the old one's place; see
  // RemoveStaleTemporaries.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return SystemFailure("cannot lock the file", errno);
  if (Status s = WriteAll(fd, parts); !s.ok) return s;
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
    return SystemFailure("cannot set permissions", errno);
  }
  if (::fsync(fd) != 0) return SystemFailure("cannot write the file", errno);
  return {};
}

// Gives the unnamed file open on `fd` a temporary name beside `path`.
// Returns the name, or an empty string when the system can't name it.
std::string NameUnnamedFile(int fd, const std::string& path) {
  const std::string proc_path = "/proc/self/fd/" + std::to_string(fd);
  const std::string prefix = TemporaryNamePrefix(path);
  for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
    const std::string name = prefix + RandomPart();
    if (::linkat(AT_FDCWD, proc_path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return name;
    }
    if (errno == EEXIST) continue;
#ifdef AT_EMPTY_PATH
    // Without /proc (some containers): the same link by the descriptor.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return name;
    if (errno == EEXIST) continue;
#endif
    return {};
  }
  return {};
}

// Makes the directory entry of a rename durable.
void SyncFolder(const std::string& path) {
  Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) (void)::fsync(folder.get());
}

Status PutInPlace(const std::string& temporary, const std::string& path) {
  ReachedStep(ReplaceStep::Named);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return SystemFailure("cannot replace the file", error);
  }
  SyncFolder(path);
  return {};
}

// Where the system has no unnamed files: a named temporary from the start.
Status ReplaceThroughNamedFile(const std::string& path,
                               std::initializer_list<std::string_view> parts, std::uint32_t mode) {
  std::string temporary = TemporaryNamePrefix(path) + "XXXXXX";
  Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) return SystemFailure("cannot create the file", errno);
  if (Status s = FillNewFile(fd.get(), parts, mode); !s.ok) {
    ::unlink(temporary.c_str());
    return s;
  }
  ReachedStep(ReplaceStep::ContentWritten);
  return PutInPlace(temporary, path);  // the descriptor, and its lock, go after this
}

// The mode of a file without the file-type bits.
std::uint32_t PermissionsOf(const struct stat& info) {
  return static_cast<std::uint32_t>(info.st_mode & 07777);
}

// Whether the file may be replaced: regular, and writable by its mode and by
// this user.
Status CheckWritable(const std::string& path, const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return Failure("not a regular file");
  // The administrator may write anything, but a file its owner made
  // read-only stays read-only for this program too.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Failure("the file is read-only");
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    return SystemFailure("cannot write the file", errno);
  }
  return {};
}

}  // namespace

// --- OpenFile ---------------------------------------------------------------

OpenFile::~OpenFile() { Close(); }

OpenFile::OpenFile(OpenFile&& other) noexcept : handle_(other.handle_), size_(other.size_) {
  other.handle_ = -1;
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    size_ = other.size_;
    other.handle_ = -1;
  }
  return *this;
}

void OpenFile::Close() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
}

Status OpenFile::Read(char* buffer, std::size_t size, std::size_t& got) {
  got = 0;
  while (true) {
    const ssize_t n = ::read(static_cast<int>(handle_), buffer, size);
    if (n >= 0) {
      got = static_cast<std::size_t>(n);
      return {};
    }
    if (errno != EINTR) return SystemFailure("cannot read the file", errno);
  }
}

Status OpenFile::ReadFrom(std::uint64_t offset, std::size_t limit, std::string& bytes) {
  bytes.clear();
  if (::lseek(static_cast<int>(handle_), static_cast<off_t>(offset), SEEK_SET) < 0) {
    return SystemFailure("cannot read the file", errno);
  }
  char buffer[65536];
  while (bytes.size() < limit) {
    std::size_t got = 0;
    if (Status s = Read(buffer, std::min(sizeof buffer, limit - bytes.size()), got); !s.ok) {
      return s;
    }
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  return {};
}

// --- Opening ----------------------------------------------------------------

Status OpenForReading(const std::string& path, Lock lock, OpenFile& file) {
  file = OpenFile();
  // O_NONBLOCK keeps a named pipe from blocking the open; it is refused below.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return SystemFailure("cannot open the file", errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return SystemFailure("cannot examine the file", errno);
  // Devices and pipes could feed bytes without end; a folder has none.
  if (!S_ISREG(info.st_mode)) return Failure("not a regular file");
  ClearNonBlocking(fd.get());
  if (Status s = TakeLock(fd.get(), lock); !s.ok) return s;
  file.handle_ = fd.release();
  file.size_ = static_cast<std::uint64_t>(info.st_size);
  return {};
}

Status CheckReplaceable(const std::string& path, Replacement& target) {
  target.exists = false;
  target.permissions = 0644;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return {};
    return SystemFailure("cannot examine the file", errno);
  }
  if (Status s = CheckWritable(path, info); !s.ok) return s;
  target.exists = true;
  target.permissions = PermissionsOf(info);
  return {};
}

Status OpenForReplacing(const std::string& path, Replacement& target) {
  target.held = OpenFile();
  target.exists = false;
  target.permissions = 0644;
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return {};
    return SystemFailure("cannot open the file", errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return SystemFailure("cannot examine the file", errno);
  if (Status s = CheckWritable(path, info); !s.ok) return s;
  ClearNonBlocking(fd.get());
  if (Status s = TakeLock(fd.get(), Lock::Exclusive); !s.ok) return s;
  target.exists = true;
  target.permissions = PermissionsOf(info);
  target.held.handle_ = fd.release();
  target.held.size_ = static_cast<std::uint64_t>(info.st_size);
  return {};
}

// --- Replacing --------------------------------------------------------------

std::string TemporaryNamePrefix(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  return folder + PrefixInFolder(path);
}

void SetReplaceStepHook(ReplaceStepHook hook) { replace_step_hook = hook; }

Status ReplaceFile(const std::string& path, std::initializer_list<std::string_view> parts,
                   const Replacement& target) {
  RemoveStaleTemporaries(path);
#ifdef O_TMPFILE
  // Linux: the new content has no name until it is complete and on the disk,
  // so a crash while it is written leaves nothing behind.
  Descriptor fd(::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  if (fd.get() >= 0) {
    if (Status s = FillNewFile(fd.get(), parts, target.permissions); !s.ok) return s;
    ReachedStep(ReplaceStep::ContentWritten);
    const std::string temporary = NameUnnamedFile(fd.get(), path);
    if (!temporary.empty()) return PutInPlace(temporary, path);
    // The file system can't name it (no /proc and no privilege): start over
    // with a named file.
  }
#endif
  return ReplaceThroughNamedFile(path, parts, target.permissions);
}

// --- Names ------------------------------------------------------------------

bool AddSecondName(const std::string& path, const std::string& second) {
  if (::link(path.c_str(), second.c_str()) == 0) return true;
  // A file system without hard links: move the file aside instead, but never
  // over an existing file.
  if (errno == EEXIST || Exists(second)) return false;
  return std::rename(path.c_str(), second.c_str()) == 0;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ExecutableFolder() {
  char path[PATH_MAX + 1];
  const ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
  if (length <= 0) return {};
  const std::string executable(path, static_cast<std::size_t>(length));
  const std::size_t slash = executable.rfind('/');
  return slash == std::string::npos ? std::string() : executable.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace wendrel::fs
