// Small POSIX helpers shared by the file writers of this folder.
#pragma once

#include <unistd.h>

#include <cstring>
#include <string>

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

}  // namespace wendrel::posix
