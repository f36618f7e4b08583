// How long the RTF reader takes for the largest guide or help page (its
// source turned into RTF in memory, as the build writes it), the whole of
// the loading that the guide page and the Help window do before Qt; and for
// a 1 MB file with formatting on every few words.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rtf/page_markup.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"

namespace {

namespace fs = std::filesystem;

// The RTF of the largest page source under resources/pages, or empty.
std::string LargestPageAsRtf(std::string& name) {
  const fs::path pages = fs::path(WENDREL_RESOURCE_DIR) / "pages";
  fs::path largest;
  std::uintmax_t largest_size = 0;
  std::error_code error;
  for (const char* folder : {"text", "docs"}) {
    for (const auto& entry : fs::directory_iterator(pages / folder, error)) {
      if (entry.path().extension() != ".txt") continue;
      const std::uintmax_t size = entry.file_size(error);
      if (!error && size > largest_size) {
        largest_size = size;
        largest = entry.path();
      }
    }
  }
  if (largest.empty()) return {};
  name = largest.filename().string();
  std::ifstream in(largest, std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return wendrel::rtf::WriteRtf(wendrel::ParsePageMarkup(source).document);
}

// About 1 MB in the style of a word processor: paragraphs of prose with bold,
// italic, colour and size changes, \'hh and \u characters.
std::string OneMegabyteRtf() {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
      "{\\colortbl ;\\red192\\green0\\blue0;}\\viewkind4\\uc1\r\n";
  const std::string paragraph =
      "\\pard\\sa120\\f0\\fs20 The \\b heat loss coefficient\\b0  (37) in W/m\\'b2K adds the "
      "\\i fabric\\i0  and the ventilation losses; \\cf1 check\\cf0  the U-value \\u8804? 0.35 "
      "and the area \\u215? 2.4 m\\u178?. {\\f1 (35) + (36) = 184.276}\\tab done.\\par\r\n";
  while (rtf.size() < (std::size_t{1} << 20)) rtf += paragraph;
  return rtf + "}";
}

void ReadRtf(benchmark::State& state, const std::string& rtf) {
  for (auto _ : state) {
    wendrel::rtf::ReadResult result = wendrel::rtf::ReadRtf(rtf);
    benchmark::DoNotOptimize(result.document.paragraphs.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
}

void BM_ReadLargestPage(benchmark::State& state) {
  std::string name;
  const std::string rtf = LargestPageAsRtf(name);
  if (rtf.empty()) {
    state.SkipWithError("no page sources under resources/pages");
    return;
  }
  state.SetLabel(name + ", " + std::to_string(rtf.size()) + " bytes of RTF");
  ReadRtf(state, rtf);
}
BENCHMARK(BM_ReadLargestPage)->Unit(benchmark::kMicrosecond);

void BM_ReadOneMegabyte(benchmark::State& state) { ReadRtf(state, OneMegabyteRtf()); }
BENCHMARK(BM_ReadOneMegabyte)->Unit(benchmark::kMillisecond);

void BM_WriteLargestPage(benchmark::State& state) {
  std::string name;
  const std::string rtf = LargestPageAsRtf(name);
  if (rtf.empty()) {
    state.SkipWithError("no page sources under resources/pages");
    return;
  }
  const wendrel::rtf::Document document = wendrel::rtf::ReadRtf(rtf).document;
  for (auto _ : state) {
    std::string written = wendrel::rtf::WriteRtf(document);
    benchmark::DoNotOptimize(written.data());
  }
}
BENCHMARK(BM_WriteLargestPage)->Unit(benchmark::kMicrosecond);

}  // namespace
