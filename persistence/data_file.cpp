#include "persistence/data_file.h"

#include <algorithm>
#include <bit>
#include <type_traits>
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

namespace {

// On a little-endian machine the file's bytes are the worksheet's own: Vals,
// Opts and ProjData are copied in three runs instead of element by element.
constexpr bool kFileByteOrder = std::endian::native == std::endian::little;
static_assert(sizeof(ProjRecord) == 128 && std::is_trivially_copyable_v<ProjRecord>);
static_assert(kOptsOffset == kValsOffset + 8 * kBoxCount && kProjDataOffset == kOptsOffset + 4 * kOptCount &&
              kFontBlockOffset == kProjDataOffset + 128 * kProjRowCount);

// Copies the part of [from, from + size) that falls inside the file's region
// [begin, end) to `to`, the region's first byte.
void CopyRegion(const std::uint8_t* from, std::size_t size, std::size_t begin, std::size_t end, void* to) {
  if (size > begin) std::memcpy(to, from + begin, std::min(size, end) - begin);
}

// What every decoded worksheet holds: no NaN or infinity (a damaged file's is
// no number the worksheet can use), and no length byte above 127 (such a row
// reads as a full one).
void MendDecoded(Worksheet& ws) {
  double* v = ws.Vals.data();
  for (int i = 0; i < kBoxCount; ++i) {
    if (!std::isfinite(v[i])) v[i] = 0;
  }
  ProjRecord* rows = ws.ProjData.data();
  for (int i = 0; i < kProjRowCount; ++i) {
    if (rows[i].raw[0] > kProjTextMax) rows[i].raw[0] = kProjTextMax;
  }
}

}  // namespace

DataImage EncodeDataImage(const Worksheet& ws) {
  DataImage image;  // every byte is written below
  if (kFileByteOrder) {
    std::memcpy(image.data() + kValsOffset, ws.Vals.data(), 8 * kBoxCount);
    std::memcpy(image.data() + kOptsOffset, ws.Opts.data(), 4 * kOptCount);
    std::memcpy(image.data() + kProjDataOffset, ws.ProjData.data(), 128 * kProjRowCount);
  } else {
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
  }
  // The font block (16800..16835) stays zero: the fonts live in their own file.
  std::fill(image.begin() + kFontBlockOffset, image.end(), std::uint8_t{0});
  return image;
}

void DecodeDataImage(const std::uint8_t* bytes, std::size_t size, Worksheet& ws) {
  size = std::min(size, kDataFileSize);
  if (kFileByteOrder) {
    // What the bytes do not reach, down to the last byte of a partly covered
    // element, keeps its value.
    CopyRegion(bytes, size, kValsOffset, kOptsOffset, ws.Vals.data());
    CopyRegion(bytes, size, kOptsOffset, kProjDataOffset, ws.Opts.data());
    CopyRegion(bytes, size, kProjDataOffset, kFontBlockOffset, ws.ProjData.data());
  } else {
    // Start from the worksheet's own image for the same reason.
    DataImage image = EncodeDataImage(ws);
    std::copy(bytes, bytes + size, image.begin());
    for (int n = 1; n <= kBoxCount; ++n) {
      const std::uint64_t bits = GetU64(image.data() + kValsOffset + 8 * (n - 1));
      std::memcpy(&ws.Vals[n], &bits, sizeof bits);
    }
    for (int n = 1; n <= kOptCount; ++n) {
      ws.Opts[n] = static_cast<std::int32_t>(GetU32(image.data() + kOptsOffset + 4 * (n - 1)));
    }
    for (int n = 1; n <= kProjRowCount; ++n) {
      const auto* from = image.data() + kProjDataOffset + 128 * (n - 1);
      std::copy(from, from + 128, ws.ProjData[n].raw.begin());
    }
  }
  MendDecoded(ws);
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
  // Into a buffer of the file's size, normally in one read.
  std::array<char, kDataFileSize> bytes;
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    std::size_t got = 0;
    if (fs::Status s = file.Read(bytes.data() + filled, bytes.size() - filled, got); !s.ok) {
      return Failed(s.reason);
    }
    if (got == 0) break;
    filled += got;
  }
  DecodeDataImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), filled, ws);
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
