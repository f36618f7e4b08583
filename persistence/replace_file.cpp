#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "persistence/file_descriptor.h"

namespace wendrel::posix {

std::string ReplaceFile(const std::string& path, std::initializer_list<std::string_view> parts,
                        mode_t mode) {
  std::string temp = path + ".XXXXXX";
  std::vector<char> temp_name(temp.begin(), temp.end());
  temp_name.push_back('\0');
  Fd out(::mkostemp(temp_name.data(), O_CLOEXEC));
  if (out.get() < 0) return Reason("cannot create the file", errno);
  temp.assign(temp_name.data());
  auto discard = [&temp](std::string reason) {
    ::unlink(temp.c_str());
    return reason;
  };

  for (std::string_view part : parts) {
    const char* data = part.data();
    std::size_t left = part.size();
    while (left > 0) {
      const ssize_t n = ::write(out.get(), data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        return discard(Reason("cannot write the file", errno));
      }
      data += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  if (::fchmod(out.get(), mode) != 0) return discard(Reason("cannot set permissions", errno));
  if (::fsync(out.get()) != 0) return discard(Reason("cannot write the file", errno));
  if (::close(out.release()) != 0) return discard(Reason("cannot write the file", errno));
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    return discard(Reason("cannot replace the file", errno));
  }
  return {};
}

}  // namespace wendrel::posix
