// Fuzz target for the RTF reader: any bytes must read without a crash or a
// hang, give a document the window can show (valid UTF-8, no control
// characters but tab and line break, sizes and indents in range), and that
// document must survive writing and reading back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_text_encoding.h"
#include "rtf/rtf_writer.h"

namespace {

using wendrel::fuzz::Require;

void CheckText(std::string_view text, bool allow_breaks) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t length = wendrel::rtf::ValidUtf8Length(text, pos);
    Require(length > 0, "text is valid UTF-8");
    const auto byte = static_cast<unsigned char>(text[pos]);
    Require(byte >= 0x20 || (allow_breaks && (byte == '\t' || byte == '\n')),
            "no control characters but tab and line break");
    pos += length;
  }
}

void CheckShowable(const wendrel::rtf::Document& document) {
  using namespace wendrel::rtf;
  for (const Paragraph& paragraph : document.paragraphs) {
    for (int twips : {paragraph.left_indent, paragraph.first_line_indent, paragraph.space_before,
                      paragraph.space_after}) {
      Require(twips >= -kMaxTwips && twips <= kMaxTwips, "indents and spacing in range");
    }
    for (std::size_t i = 0; i < paragraph.runs.size(); ++i) {
      const Run& run = paragraph.runs[i];
      Require(!run.text.empty(), "no empty runs");
      Require(i == 0 || !(paragraph.runs[i - 1].format == run.format), "neighbouring runs differ");
      Require(run.format.size >= 1 && run.format.size <= kMaxFontSize, "font size in range");
      CheckText(run.text, true);
      CheckText(run.format.font_name, false);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const wendrel::rtf::ReadResult first = wendrel::rtf::ReadRtf(wendrel::fuzz::AsText(data, size));
  CheckShowable(first.document);
  const wendrel::rtf::ReadResult again = wendrel::rtf::ReadRtf(wendrel::rtf::WriteRtf(first.document));
  Require(again.is_rtf && again.problems.empty(), "the written RTF is sound");
  Require(again.document == first.document, "the document reads back unchanged");
  return 0;
}
