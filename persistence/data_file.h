// The worksheet data file (".dbl"): a raw little-endian image of Vals, Opts,
// ProjData and a reserved font block, 16836 bytes, no header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "worksheet/worksheet.h"

namespace wendrel {

constexpr std::size_t kValsOffset = 0;
constexpr std::size_t kOptsOffset = 3200;
constexpr std::size_t kProjDataOffset = 4000;
constexpr std::size_t kFontBlockOffset = 16800;
constexpr std::size_t kDataFileSize = 16836;

using DataImage = std::array<std::uint8_t, kDataFileSize>;

// The worksheet as the file holds it; the font block is written as zeros.
DataImage EncodeDataImage(const Worksheet& ws);
// Fills the worksheet from the first `size` bytes of an image; whatever the
// bytes do not reach keeps its value (a short file fills what it holds). A box
// stored as NaN or infinity (a damaged file) reads as 0.
void DecodeDataImage(const std::uint8_t* bytes, std::size_t size, Worksheet& ws);

struct FileResult {
  bool ok = true;
  std::string reason;  // why it failed, in words for the user
};

// Reads an existing data file into the worksheet. The file is opened for
// reading only and held under a shared lock while it is read: any number of
// readers may read it at once, but a file that is being written (another
// copy of the program holds it exclusively) is refused, and so is anything
// that is not a regular file; the worksheet is then left untouched. At most
// 16836 bytes are read.
FileResult ReadDataFile(const std::string& path, Worksheet& ws);

// Writes the worksheet to the data file without ever leaving it half
// written: the new content (with any bytes the old file had beyond 16836)
// replaces the old file in one step, and the old file is held exclusively
// meanwhile. A missing file is created. A file that is read-only (no write
// permission for anyone, even when the program runs as the administrator),
// one the user may not write, or one another program reads or writes, is
// refused; on any failure the old file is left as it was.
FileResult WriteDataFile(const std::string& path, const Worksheet& ws);

}  // namespace wendrel
