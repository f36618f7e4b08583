// A project file (data/cuProj.txt and the files of the "Project" page), read
// from a file as the program reads it, saved, and read again.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "persistence/project_data.h"
#include "persistence/text_lines.h"

using namespace wendrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  const std::string path = folder.File("cuProj.txt");
  fuzz::WriteWholeFile(path, fuzz::AsText(data, size));

  Worksheet ws;
  fuzz::Require(LoadProjectRows(path, ws).ok, "a project file of any content is read");
  for (int row = 1; row <= kProjectFileRows; ++row) {
    fuzz::Require(ws.ProjData[row].raw[0] <= kProjTextMax, "a row holds at most 127 bytes");
  }
  Worksheet fields = ws;
  (void)LoadProjectFields(path, fields);

  // What a save writes (the lines SaveProjectRows writes, without its
  // syncing to the disk) reads back as the same rows.
  std::vector<std::string> lines;
  for (int row = 1; row <= kProjectFileRows; ++row) lines.push_back(ws.ProjData[row].Text());
  const std::string saved = folder.File("saved.txt");
  fuzz::WriteWholeFile(saved, JoinLinesCrLf(lines));
  Worksheet again;
  fuzz::Require(LoadProjectRows(saved, again).ok, "the saved rows are read");
  for (int row = 1; row <= kProjectFileRows; ++row) {
    fuzz::Require(again.ProjData[row].Text() == ws.ProjData[row].Text(),
                  "a saved row reads back the same");
  }
  return 0;
}
