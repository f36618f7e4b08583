/*
 * Holds the boilers with one precomputed search key each and answers queries over them. The
 * constructor builds `keys_` in step with `boilers_`, so the same position indexes both. Find
 * splits the query into normalized words, checks the filter first and then each key for every
 * word, and returns positions in the file's order.
 */
#include "boilers/boiler_search.h"

#include <algorithm>

namespace wendrel::boilers {

bool BoilerFilter::Passes(const BoilerRecord& boiler) const {
  if (fuel && boiler.fuel != *fuel) return false;
  if (type && boiler.type != *type) return false;
  // Optional comparison: a boiler whose condensing is unknown never equals a set true or false, so
  // it fails any condensing filter.
  if (condensing && boiler.condensing != condensing) return false;
  return true;
}

std::string SearchKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (const char c : text) {
    // "GC No 47-467-09" becomes "gcno4746709".
    if (c >= 'A' && c <= 'Z') {
      key += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80) {
      key += c;
    }
  }
  return key;
}

BoilerSearch::BoilerSearch(std::vector<BoilerRecord> boilers) : boilers_(std::move(boilers)) {
  keys_.reserve(boilers_.size());
  for (const BoilerRecord& b : boilers_)
    keys_.push_back(SearchKey(b.brand) + SearchKey(b.model) + SearchKey(b.qualifier) + SearchKey(b.gc_number));
}

std::vector<std::size_t> BoilerSearch::Find(std::string_view query, const BoilerFilter& filter,
                                            std::size_t limit) const {
  std::vector<std::string> words;
  bool last_was_number = false;
  std::size_t start = 0;
  while (start < query.size()) {
    // Only spaces and tabs split words. Other punctuation is dropped inside a word by SearchKey,
    // so "47-467-09" is already one word.
    const std::size_t end = query.find_first_of(" \t", start);
    std::string word = SearchKey(query.substr(start, end == std::string_view::npos ? std::string_view::npos
                                                                                    : end - start));
    if (!word.empty()) {
      // Numbers typed apart are one number: "47 467 09" is the GC number 47-467-09.
      const bool number = word.find_first_not_of("0123456789") == std::string::npos;
      // "47 467 09" becomes the single word "4746709".
      if (number && last_was_number) {
        words.back() += word;
      } else {
        words.push_back(std::move(word));
      }
      // A word that is all punctuation is skipped without resetting this, so "47 - 467" still
      // joins into "47467".
      last_was_number = number;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // The longest word first: it rules most boilers out.
  std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::vector<std::size_t> found;
  // The scan stops as soon as `limit` matches are found; a limit of 0 returns nothing.
  for (std::size_t i = 0; i < boilers_.size() && found.size() < limit; ++i) {
    if (!filter.Passes(boilers_[i])) continue;
    const std::string& key = keys_[i];
    // With no words, all_of is true, so every boiler that passes the filter matches.
    const bool all = std::all_of(words.begin(), words.end(),
                                 [&key](const std::string& word) { return key.find(word) != std::string::npos; });
    if (all) found.push_back(i);
  }
  return found;
}

const BoilerRecord* BoilerSearch::ByIndex(int index) const {
  // Linear scan; with duplicate index numbers the first in file order is returned.
  const auto found = std::find_if(boilers_.begin(), boilers_.end(), [index](const BoilerRecord& b) { return b.index == index; });
  return found == boilers_.end() ? nullptr : &*found;
}

}  // namespace wendrel::boilers
