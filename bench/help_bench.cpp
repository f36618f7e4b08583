// How long the guide memo takes to load the largest guide page: the file
// read, the RTF read and the page put into the memo's text document, as a
// click on the contents tree does it; and the same with the page laid out
// at the memo's width, which Qt does before the page is first drawn.
// Runs on the offscreen platform unless another is asked for.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/pages/rich_text_file.h"
#include "rtf/page_markup.h"
#include "rtf/rtf_writer.h"

namespace {

namespace fs = std::filesystem;

// The largest guide page as the build writes it: its source under
// resources/pages/text as RTF. Empty when there is none.
std::string LargestGuidePageRtf() {
  fs::path largest;
  std::uintmax_t largest_size = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(WENDREL_RESOURCE_DIR) / "pages" / "text", error)) {
    const std::uintmax_t size = entry.file_size(error);
    if (!error && entry.path().extension() == ".txt" && size > largest_size) {
      largest_size = size;
      largest = entry.path();
    }
  }
  if (largest.empty()) return {};
  std::ifstream in(largest, std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return wendrel::rtf::WriteRtf(wendrel::ParsePageMarkup(source).document);
}

// The page in a file of its own, for the whole run.
const QString& PageFile() {
  static QTemporaryDir folder;
  static const QString path = [] {
    const QString file = folder.path() + QStringLiteral("/sh00e.rtf");
    std::ofstream(QFile::encodeName(file).toStdString(), std::ios::binary) << LargestGuidePageRtf();
    return file;
  }();
  return path;
}

// The guide memo as designed: 526 pixels wide.
constexpr int kMemoWidth = 526;

void BM_LoadLargestGuidePage(benchmark::State& state) {
  QTextEdit memo;
  for (auto _ : state) {
    if (!wendrel::app::LoadRichTextFile(PageFile(), memo)) state.SkipWithError("no guide page source");
  }
}
BENCHMARK(BM_LoadLargestGuidePage)->Unit(benchmark::kMillisecond);

void BM_LoadAndLayOutLargestGuidePage(benchmark::State& state) {
  QTextEdit memo;
  memo.document()->setTextWidth(kMemoWidth);
  for (auto _ : state) {
    if (!wendrel::app::LoadRichTextFile(PageFile(), memo)) state.SkipWithError("no guide page source");
    benchmark::DoNotOptimize(memo.document()->size());
  }
}
BENCHMARK(BM_LoadAndLayOutLargestGuidePage)->Unit(benchmark::kMillisecond);

}  // namespace
