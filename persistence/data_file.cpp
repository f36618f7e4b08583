#include "persistence/data_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "persistence/file_system.h"

namespace wendrel {

namespace {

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

namespace {

FileResult Failed(std::string reason) {
  FileResult result;
  result.ok = false;
  result.reason = std::move(reason);
  return result;
}

}  // namespace

FileResult ReadDataFile(const std::string& path, Worksheet& ws) {
  // Read-only, so a file on a read-only medium or one the user may only read
  // can be loaded; the shared lock lets other readers in but not a writer.
  fs::OpenFile file;
  if (fs::Status s = fs::OpenForReading(path, fs::Lock::Shared, file); !s.ok) {
    return Failed(s.reason);
  }
  std::string bytes;
  if (fs::Status s = file.ReadFrom(0, kDataFileSize, bytes); !s.ok) return Failed(s.reason);
  DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), ws);
  return {};
}

FileResult WriteDataFile(const std::string& path, const Worksheet& ws) {
  // Hold the existing file alone while its replacement is written; keep its
  // tail and its permissions.
  fs::Replacement target;
  if (fs::Status s = fs::OpenForReplacing(path, target); !s.ok) return Failed(s.reason);
  std::string tail;
  if (target.exists && target.held.size() > kDataFileSize) {
    if (fs::Status s = target.held.ReadFrom(kDataFileSize, target.held.size() - kDataFileSize, tail);
        !s.ok) {
      return Failed(s.reason);
    }
  }
  const DataImage image = EncodeDataImage(ws);
  const fs::Status written = fs::ReplaceFile(
      path, {std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), tail},
      target);
  if (!written.ok) return Failed(written.reason);
  return {};
}

}  // namespace wendrel
