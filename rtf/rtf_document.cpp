/*
 * Normalise rebuilds each paragraph's runs, dropping empty ones and merging equal-format
 * neighbours; PlainText concatenates the run texts and loses the formatting.
 */
#include "rtf/rtf_document.h"

namespace wendrel::rtf {

void Normalise(Paragraph& paragraph) {
  std::vector<Run> joined;
  joined.reserve(paragraph.runs.size());
  for (Run& run : paragraph.runs) {
    if (run.text.empty()) continue;
    // Each run is compared with the last kept run, so the runs "a", "" and "b" in one format
    // become the single run "ab".
    if (!joined.empty() && joined.back().format == run.format) {
      joined.back().text += run.text;
    } else {
      joined.push_back(std::move(run));
    }
  }
  paragraph.runs = std::move(joined);
}

void Normalise(Document& document) {
  for (Paragraph& paragraph : document.paragraphs) Normalise(paragraph);
}

std::string PlainText(const Paragraph& paragraph) {
  std::string text;
  for (const Run& run : paragraph.runs) text += run.text;
  return text;
}

}  // namespace wendrel::rtf
