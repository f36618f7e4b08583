#include "persistence/data_file.h"

#include "persistence/file_descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace wendrel {

namespace {

using posix::Fd;
using posix::Reason;

void PutU64(std::uint8_t* out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint64_t GetU64(const std::uint8_t* in) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return v;
}
void PutU32(std::uint8_t* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t GetU32(const std::uint8_t* in) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[i]) << (8 * i);
  return v;
}

// Takes the exclusive advisory lock without waiting.
bool LockExclusive(int fd, std::string& reason) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    reason = errno == EWOULDBLOCK ? "the file is in use by another program"
                                  : Reason("cannot lock the file", errno);
    return false;
  }
  return true;
}

// Reads up to `limit` bytes from the current position.
std::vector<std::uint8_t> ReadUpTo(int fd, std::size_t limit, bool& ok, std::string& reason) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  ok = true;
  while (bytes.size() < limit) {
    const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      reason = Reason("cannot read the file", errno);
      break;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

}  // namespace

DataImage EncodeDataImage(const Worksheet& ws) {
  DataImage image{};
  for (int n = 1; n <= kBoxCount; ++n) {
    std::uint64_t bits;
    std::memcpy(&bits, &ws.Vals[n], sizeof bits);
    PutU64(image.data() + kValsOffset + 8 * (n - 1), bits);
  }
  for (int n = 1; n <= kOptCount; ++n) {
    PutU32(image.data() + kOptsOffset + 4 * (n - 1), static_cast<std::uint32_t>(ws.Opts[n]));
  }
  for (int n = 1; n <= kProjRowCount; ++n) {
    const auto& raw = ws.ProjData[n].raw;
    std::copy(raw.begin(), raw.end(), image.begin() + kProjDataOffset + 128 * (n - 1));
  }
  // The font block (16800..16835) stays zero: the fonts live in their own file.
  return image;
}

void DecodeDataImage(const std::uint8_t* bytes, std::size_t size, Worksheet& ws) {
  // Start from the worksheet's own image so that what the bytes do not reach,
  // down to the last byte of a partly covered element, keeps its value.
  DataImage image = EncodeDataImage(ws);
  std::copy(bytes, bytes + std::min(size, kDataFileSize), image.begin());
  for (int n = 1; n <= kBoxCount; ++n) {
    const std::uint64_t bits = GetU64(image.data() + kValsOffset + 8 * (n - 1));
    std::memcpy(&ws.Vals[n], &bits, sizeof bits);
    // A damaged file's NaN or infinity is no number the worksheet can use.
    if (!std::isfinite(ws.Vals[n])) ws.Vals[n] = 0;
  }
  for (int n = 1; n <= kOptCount; ++n) {
    ws.Opts[n] = static_cast<std::int32_t>(GetU32(image.data() + kOptsOffset + 4 * (n - 1)));
  }
  for (int n = 1; n <= kProjRowCount; ++n) {
    auto& raw = ws.ProjData[n].raw;
    const auto* from = image.data() + kProjDataOffset + 128 * (n - 1);
    std::copy(from, from + 128, raw.begin());
    // A length byte above 127 (a damaged file) is read as a full row.
    if (raw[0] > kProjTextMax) raw[0] = kProjTextMax;
  }
}

FileResult ReadDataFile(const std::string& path, Worksheet& ws) {
  FileResult result;
  Fd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (fd.get() < 0) {
    result.ok = false;
    result.reason = Reason("cannot open the file", errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) == 0 && !S_ISREG(info.st_mode)) {
    result.ok = false;
    result.reason = "not a regular file";
    return result;
  }
  if (!LockExclusive(fd.get(), result.reason)) {
    result.ok = false;
    return result;
  }
  bool ok = false;
  const auto bytes = ReadUpTo(fd.get(), kDataFileSize, ok, result.reason);
  if (!ok) {
    result.ok = false;
    return result;
  }
  DecodeDataImage(bytes.data(), bytes.size(), ws);
  return result;
}

FileResult WriteDataFile(const std::string& path, const Worksheet& ws) {
  FileResult result;
  auto fail = [&result](std::string reason) {
    result.ok = false;
    result.reason = std::move(reason);
    return result;
  };

  // Hold the existing file while its replacement is written; keep its tail
  // and its permissions.
  Fd old(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  std::vector<std::uint8_t> tail;
  mode_t mode = 0644;
  if (old.get() >= 0) {
    struct stat info {};
    if (::fstat(old.get(), &info) != 0) return fail(Reason("cannot examine the file", errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    mode = info.st_mode & 07777;
    if (!LockExclusive(old.get(), result.reason)) return fail(result.reason);
    if (info.st_size > static_cast<off_t>(kDataFileSize)) {
      if (::lseek(old.get(), static_cast<off_t>(kDataFileSize), SEEK_SET) < 0)
        return fail(Reason("cannot read the file", errno));
      bool ok = false;
      tail = ReadUpTo(old.get(), static_cast<std::size_t>(info.st_size) - kDataFileSize, ok,
                      result.reason);
      if (!ok) return fail(result.reason);
    }
  } else if (errno != ENOENT) {
    return fail(Reason("cannot open the file", errno));
  }

  const DataImage image = EncodeDataImage(ws);
  const std::string reason = posix::ReplaceFile(
      path,
      {std::string_view(reinterpret_cast<const char*>(image.data()), image.size()),
       std::string_view(reinterpret_cast<const char*>(tail.data()), tail.size())},
      mode);
  if (!reason.empty()) return fail(reason);
  return result;
}

}  // namespace wendrel
