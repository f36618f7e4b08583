// Small POSIX helpers shared by the file writers of this folder.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wendrel::posix {

// An open file descriptor, closed (and so unlocked) when it goes.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// "what: reason of errno" for a message to the user.
inline std::string Reason(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

// Writes `parts` one after the other into a new file beside `path`, syncs it,
// gives it `mode` and puts it in place of `path` in one step. On failure the
// new file is removed, `path` is left as it was, and the reason is returned;
// an empty string means success.
std::string ReplaceFile(const std::string& path, std::initializer_list<std::string_view> parts,
                        mode_t mode);

}  // namespace wendrel::posix
