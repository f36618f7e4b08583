#include "rtf/tools/page_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "rtf/page_markup.h"
#include "rtf/rtf_writer.h"

namespace wendrel {

namespace fs = std::filesystem;

namespace {

bool ReadWhole(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes beside the target and renames, so an interrupted build never leaves
// half a page.
bool WriteWhole(const fs::path& path, const std::string& bytes, std::string& reason) {
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
      reason = "cannot write " + temporary.string();
      return false;
    }
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    reason = "cannot replace " + path.string() + ": " + error.message();
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace

bool ConvertPageFolder(const fs::path& source, const fs::path& output, std::ostream& messages) {
  return ConvertPageFolder(source, output, messages, nullptr);
}

bool ConvertPageFolder(const fs::path& source, const fs::path& output, std::ostream& messages,
                       const PageWindowTexts* texts) {
  std::error_code error;
  if (!fs::is_directory(source, error)) return true;

  std::vector<fs::path> pages;
  for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".txt") pages.push_back(entry.path());
  }
  if (error) {
    messages << source.string() << ": cannot list the folder: " << error.message() << '\n';
    return false;
  }
  std::sort(pages.begin(), pages.end());

  fs::create_directories(output, error);
  if (error) {
    messages << output.string() << ": cannot create the folder: " << error.message() << '\n';
    return false;
  }

  bool all_converted = true;
  for (const fs::path& page : pages) {
    fs::path target = output / page.filename();
    target.replace_extension(".rtf");
    std::string text;
    if (!ReadWhole(page, text)) {
      messages << page.string() << ": cannot read the file\n";
      all_converted = false;
      continue;
    }
    const WindowTexts no_texts;
    const WindowTexts* page_texts = texts == nullptr ? &no_texts : texts->ForPage(page.filename().string());
    ResolvedPageSource resolved = ResolvePageReferences(text, page_texts == nullptr ? no_texts : *page_texts);
    if (page_texts == nullptr && !resolved.errors.empty()) {
      resolved.errors.insert(resolved.errors.begin(), {1, "the file name gives no language for its window texts"});
    }
    const PageMarkupResult result = ParsePageMarkup(resolved.text);
    if (!result.errors.empty() || !resolved.errors.empty()) {
      for (const PageReferenceError& fault : resolved.errors) {
        messages << page.string() << ':' << fault.line << ": " << fault.message << '\n';
      }
      for (const PageMarkupError& fault : result.errors) {
        messages << page.string() << ':' << fault.line << ": " << fault.message << '\n';
      }
      fs::remove(target, error);
      all_converted = false;
      continue;
    }
    std::string reason;
    if (!WriteWhole(target, rtf::WriteRtf(result.document), reason)) {
      messages << page.string() << ": " << reason << '\n';
      all_converted = false;
    }
  }
  return all_converted;
}

}  // namespace wendrel
