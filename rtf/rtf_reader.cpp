#include "rtf/rtf_reader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "rtf/rtf_text_encoding.h"

namespace wendrel::rtf {

namespace {

// Limits that keep a damaged or hostile file from costing more than its size.
constexpr std::size_t kMaxFonts = 4096;
constexpr std::size_t kMaxColours = 4096;
constexpr std::size_t kMaxFontNameBytes = 256;
constexpr int kMaxFallbackCount = 16;  // \ucN
// Parameters stop growing at this value while their digits are still read, so \fs99999999999
// becomes 2147483647 and then meets the word's own clamp.
constexpr std::int64_t kMaxParameter = 2147483647;
// A \fcharset with this number leaves the entry on the document's code page instead of a
// charset's.
constexpr int kDefaultCharset = 1;

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNoBreakHyphen = 0x2011;

// Where the characters of the current group go: the page, the font name being collected, the
// colour table's separators, or nowhere.
enum class Destination : std::uint8_t { kText, kFontTable, kColourTable, kSkip };

// The character format as the RTF words set it, before font and colour numbers are looked up in
// the tables; hidden text (\v) is dropped rather than shown.
struct CharState {
  int font = -1;    // font number; -1 until \f: the document's default font (\deff)
  int colour = -1;  // colour table index; -1 until \cf: the automatic colour
  int size = kDefaultFontSize;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  bool hidden = false;
  bool operator==(const CharState&) const = default;
};

// Copied into the Paragraph only when it ends, so words after its text but before \par still
// count.
struct ParagraphState {
  Alignment alignment = Alignment::kLeft;
  int left_indent = 0;
  int first_line_indent = 0;
  int space_before = 0;
  int space_after = 0;
};

// What a "{" saves and the matching "}" brings back.
struct GroupState {
  CharState chars;
  ParagraphState paragraph;
  Destination destination = Destination::kText;
  int fallback_count = 1;  // \uc: characters that stand in for each \u
};

// What a control word means to this reader; any name found in none of the tables below is kUnknown
// and has no effect.
enum class Word : std::uint8_t {
  kUnknown,
  kSkipDestination,
  kFontTable,
  kColourTable,
  kBold,
  kItalic,
  kUnderline,
  kUnderlineNone,
  kStrikeOut,
  kHidden,
  kFont,
  kFontSize,
  kColour,
  kPlain,
  kParagraph,
  kParagraphDefaults,
  kAlignLeft,
  kAlignCentre,
  kAlignRight,
  kAlignJustify,
  kLeftIndent,
  kFirstLineIndent,
  kSpaceBefore,
  kSpaceAfter,
  kLineBreak,
  kTab,
  kCharacter,
  kAnsi,
  kMac,
  kPc,
  kPca,
  kAnsiCodePage,
  kDefaultFont,
  kFallbackCount,
  kUnicode,
  kBinary,
  kCharset,
  kFontCodePage,
  kRed,
  kGreen,
  kBlue,
};

struct WordInfo {
  Word word = Word::kUnknown;
  char32_t character = 0;  // for kCharacter
};

struct NamedWord {
  std::string_view name;
  WordInfo info;
};

// Groups that hold no text of the page. \pntext and \listtext (list numbers
// for readers without list support) and \fldrslt (a field's result) are
// text and so not here. \upr holds a text twice, in the code page and in
// {\*\ud ...} as Unicode; word processors use it in the font table, the
// style sheet and the document information only, so it goes whole rather
// than showing a text twice.
constexpr std::string_view kSkippedDestinations[] = {
    "aftncn",     "aftnsep",      "aftnsepc", "annotation",      "atnauthor",         "atndate",
    "atnicn",     "atnid",        "atnref",   "atntime",         "atrfend",           "atrfstart",
    "author",     "bkmkend",      "bkmkstart", "blipuid",        "buptim",            "colorschememapping",
    "comment",    "company",      "creatim",  "datastore",       "doccomm",           "docvar",
    "fchars",     "filetbl",      "fldinst",  "footer",          "footerf",           "footerl",
    "footerr",    "footnote",     "ftncn",    "ftnsep",          "ftnsepc",           "generator",
    "header",     "headerf",      "headerl",  "headerr",         "hlinkbase",         "info",
    "keywords",   "latentstyles", "lchars",   "listoverridetable", "listtable",       "nonshppict",
    "object",     "objdata",      "operator", "pgdsctbl",        "pgptbl",            "pict",
    "pn",         "pntxta",       "pntxtb",   "printim",         "private",           "revtbl",
    "revtim",     "rsidtbl",      "rxe",      "shp",             "shpinst",           "shppict",
    "stylesheet", "subject",      "tc",       "template",        "themedata",         "title",
    "txe",        "upr",          "userprops",    "wgrffmtfilter", "xe",         "xmlnstbl",
};

constexpr std::string_view kUnderlineWords[] = {
    "ul",     "uld",    "uldash",   "uldashd",   "uldashdd",   "uldb",       "ulhwave", "ulldash",
    "ulth",   "ulthd",  "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",  "ululdbwave", "ulw",
    "ulwave",
};

// Several words share one meaning: table rows, nested rows and page breaks end a paragraph like
// \par, and cells become tabs.
constexpr NamedWord kWords[] = {
    {"fonttbl", {Word::kFontTable}},
    {"colortbl", {Word::kColourTable}},
    {"b", {Word::kBold}},
    {"i", {Word::kItalic}},
    {"ulnone", {Word::kUnderlineNone}},
    {"strike", {Word::kStrikeOut}},
    {"striked", {Word::kStrikeOut}},
    {"v", {Word::kHidden}},
    {"f", {Word::kFont}},
    {"fs", {Word::kFontSize}},
    {"cf", {Word::kColour}},
    {"plain", {Word::kPlain}},
    {"par", {Word::kParagraph}},
    {"row", {Word::kParagraph}},
    {"nestrow", {Word::kParagraph}},
    {"page", {Word::kParagraph}},
    {"pard", {Word::kParagraphDefaults}},
    {"ql", {Word::kAlignLeft}},
    {"qc", {Word::kAlignCentre}},
    {"qr", {Word::kAlignRight}},
    {"qj", {Word::kAlignJustify}},
    {"li", {Word::kLeftIndent}},
    {"fi", {Word::kFirstLineIndent}},
    {"sb", {Word::kSpaceBefore}},
    {"sa", {Word::kSpaceAfter}},
    {"line", {Word::kLineBreak}},
    {"lbr", {Word::kLineBreak}},
    {"tab", {Word::kTab}},
    {"cell", {Word::kTab}},
    {"nestcell", {Word::kTab}},
    {"bullet", {Word::kCharacter, 0x2022}},
    {"emdash", {Word::kCharacter, 0x2014}},
    {"endash", {Word::kCharacter, 0x2013}},
    {"lquote", {Word::kCharacter, 0x2018}},
    {"rquote", {Word::kCharacter, 0x2019}},
    {"ldblquote", {Word::kCharacter, 0x201C}},
    {"rdblquote", {Word::kCharacter, 0x201D}},
    {"emspace", {Word::kCharacter, 0x2003}},
    {"enspace", {Word::kCharacter, 0x2002}},
    {"qmspace", {Word::kCharacter, 0x2005}},
    {"zwj", {Word::kCharacter, 0x200D}},
    {"zwnj", {Word::kCharacter, 0x200C}},
    {"ansi", {Word::kAnsi}},
    {"mac", {Word::kMac}},
    {"pc", {Word::kPc}},
    {"pca", {Word::kPca}},
    {"ansicpg", {Word::kAnsiCodePage}},
    {"deff", {Word::kDefaultFont}},
    {"uc", {Word::kFallbackCount}},
    {"u", {Word::kUnicode}},
    {"bin", {Word::kBinary}},
    {"fcharset", {Word::kCharset}},
    {"cpg", {Word::kFontCodePage}},
    {"red", {Word::kRed}},
    {"green", {Word::kGreen}},
    {"blue", {Word::kBlue}},
};

// Built once on first use; kWords goes in last, so its entry would win over a same-named entry of
// the lists above. The string_view keys point into the constant arrays, which live as long as the
// program.
const std::unordered_map<std::string_view, WordInfo>& WordTable() {
  static const auto* table = [] {
    auto* words = new std::unordered_map<std::string_view, WordInfo>();
    for (std::string_view name : kSkippedDestinations) (*words)[name] = {Word::kSkipDestination};
    for (std::string_view name : kUnderlineWords) (*words)[name] = {Word::kUnderline};
    for (const NamedWord& named : kWords) (*words)[named.name] = named.info;
    return words;
  }();
  return *table;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Returns -1 for a character that is not a hex digit, which ends a \' escape early.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool IsTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }
// Plain text that needs no decoding: printable ASCII except the three
// characters RTF gives a meaning.
bool IsPlainText(char c) { return c >= 0x20 && c < 0x7F && c != '{' && c != '}' && c != '\\'; }

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }

struct FontEntry {
  std::string name;
  int code_page = 0;  // 0: the document's code page
};

// ReadRtf builds one Reader per input; Read consumes pos_ and moves the document out.
class Reader {
 public:
  explicit Reader(std::string_view input) : in_(input) {}

  ReadResult Read() {
    ReadResult result;
    SkipLeadingBlanksAndBom();
    // Input that does not begin with "{\rtf" after blanks and a byte order mark gives an empty
    // result with is_rtf false.
    if (in_.substr(pos_, 5) != "{\\rtf") return result;
    result.is_rtf = true;
    FindEndOfContent();
    while (pos_ < in_.size() && !finished_) Step();
    // A high surrogate with no low half becomes a replacement character, and text left in
    // paragraph_ becomes the last paragraph; an empty one is dropped, so a final \par adds no
    // empty paragraph.
    FlushSurrogate();
    if (!paragraph_.runs.empty()) EndParagraph();
    result.document = std::move(document_);
    // finished_ stays false when the input runs out before the outermost group closes.
    if (!finished_ || stray_brace_) result.problems.push_back("braces are not balanced");
    if (binary_cut_short_) result.problems.push_back("binary data is cut short");
    if (too_deep_) {
      result.problems.push_back("groups nested more than " + std::to_string(kMaxGroupDepth) +
                                " deep were left out");
    }
    return result;
  }

 private:
  void SkipLeadingBlanksAndBom() {
    // A UTF-8 byte order mark is skipped only at the very start, before any blanks.
    if (in_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    while (pos_ < in_.size() && IsTrailingBlank(in_[pos_])) ++pos_;
  }

  // A "}" that closes the outermost group ends the document only where
  // nothing but blanks follows; earlier it is a stray brace, and the text
  // after it is still read.
  void FindEndOfContent() {
    // For "{\rtf1 x}\r\n", end_of_content_ lands just past the "}", where CloseGroup finds pos_
    // after consuming it.
    end_of_content_ = in_.size();
    while (end_of_content_ > pos_ && IsTrailingBlank(in_[end_of_content_ - 1])) --end_of_content_;
  }

  void Step() {
    const char c = in_[pos_];
    switch (c) {
      case '{':
        ++pos_;
        OpenGroup();
        break;
      case '}':
        ++pos_;
        CloseGroup();
        break;
      case '\\':
        ++pos_;
        ControlSequence();
        break;
      case '\r':
      case '\n':
        ++pos_;  // line ends in the file mean nothing
        break;
      default:
        // Text clears at_group_start_, so in "{text\*\foo}" the "\*" does not skip the group.
        at_group_start_ = false;
        // Skipped text is passed over up to the next brace or backslash in one go.
        if (Skipping()) {
          while (pos_ < in_.size() && in_[pos_] != '{' && in_[pos_] != '}' && in_[pos_] != '\\') ++pos_;
        } else {
          Bytes();
        }
        break;
    }
  }

  // Groups past the depth limit and skipped destinations are still counted brace by brace, so
  // their end is found.
  bool Skipping() const { return excess_depth_ > 0 || state_.destination == Destination::kSkip; }

  bool ConsumeFallback() {
    if (fallback_left_ == 0) return false;
    --fallback_left_;
    return true;
  }

  void OpenGroup() {
    // A brace ends any pending fallback, and the new or restored group may change the format, so
    // the last run can no longer be assumed to match.
    fallback_left_ = 0;
    format_known_ = false;
    // Past kMaxGroupDepth nothing is pushed; only a count is kept, and everything inside is
    // skipped until the count is back to zero.
    if (excess_depth_ > 0 || stack_.size() >= kMaxGroupDepth) {
      ++excess_depth_;
      too_deep_ = true;
      return;
    }
    stack_.push_back(state_);
    at_group_start_ = true;
  }

  void CloseGroup() {
    fallback_left_ = 0;
    format_known_ = false;
    at_group_start_ = false;
    if (excess_depth_ > 0) {
      --excess_depth_;
      return;
    }
    // stack_ holds the state from before the outermost "{", so one entry left means this brace
    // closes the outermost group; it is not popped, and after a stray brace reading goes on in the
    // same state.
    if (stack_.size() <= 1) {
      if (pos_ >= end_of_content_) {
        finished_ = true;
      } else {
        stray_brace_ = true;
      }
      return;
    }
    // A last font entry without ";" is stored before the font table's state is dropped.
    if (state_.destination == Destination::kFontTable) CommitFont();
    // A waiting high surrogate becomes a replacement character in the group it was read in, before
    // that group's format is restored.
    if (state_.destination != Destination::kSkip) FlushSurrogate();
    state_ = stack_.back();
    stack_.pop_back();
  }

  void ControlSequence() {
    // A backslash at the very end of the input is ignored.
    if (pos_ >= in_.size()) return;
    if (IsLetter(in_[pos_])) {
      ControlWord();
    } else {
      ControlSymbol(in_[pos_++]);
    }
  }

  // Reads letters, an optional "-" with a digit after it, digits and one blank: "\li-360 " gives
  // "li" and -360, "\b0" gives "b" and 0, "\par" no parameter. A "-" with no digit after it stays
  // for the next token.
  void ControlWord() {
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    const std::string_view name = in_.substr(start, pos_ - start);
    bool negative = false;
    if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    bool has_parameter = false;
    std::int64_t value = 0;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      has_parameter = true;
      // Accumulation stops once past kMaxParameter but the digits are still consumed, so the next
      // token begins after the whole number.
      if (value <= kMaxParameter) value = value * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    value = std::min(value, kMaxParameter);
    const int parameter = static_cast<int>(negative ? -value : value);
    // Only a blank is eaten as the delimiter; any other character belongs to the next token.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;

    const auto& table = WordTable();
    const auto found = table.find(name);
    const WordInfo info = found == table.end() ? WordInfo{} : found->second;
    at_group_start_ = false;
    // \bin is obeyed even in skipped groups, since its bytes, braces among them, must be jumped
    // over; outside those it counts as one fallback character.
    if (info.word == Word::kBinary) {
      SkipBinary(has_parameter ? parameter : 0);
      if (!Skipping()) ConsumeFallback();
      return;
    }
    if (Skipping() || ConsumeFallback()) return;
    // Any word may change the format, so AppendText has to check it again.
    format_known_ = false;
    Apply(info, has_parameter, parameter);
  }

  void ControlSymbol(char c) {
    // Read before clearing, since "\*" counts only right after "{".
    const bool group_start = at_group_start_;
    at_group_start_ = false;
    if (c == '\'') {
      int byte = 0;
      int digits = 0;
      // The hex digits are consumed even when skipping so pos_ moves past them; "\'e" with one
      // digit emits nothing.
      while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
        byte = byte * 16 + HexValue(in_[pos_++]);
        ++digits;
      }
      if (Skipping() || ConsumeFallback()) return;
      if (digits == 2) EmitByte(static_cast<std::uint8_t>(byte));
      return;
    }
    if (Skipping()) return;
    // \* is handled before the fallback so it never uses one up, and only groups inside the
    // outermost can become skipped.
    if (c == '*') {
      // {\*\word ...}: a destination this reader may not know; none of those
      // holds text of the page.
      if (group_start && stack_.size() > 1) state_.destination = Destination::kSkip;
      return;
    }
    if (ConsumeFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Emit(static_cast<char32_t>(c));
        break;
      case '~':
        Emit(kNoBreakSpace);
        break;
      case '_':
        Emit(kNoBreakHyphen);
        break;
      case '\t':
        Emit(U'\t');
        break;
      // A backslash before a line end acts as \par, but only in the page text.
      case '\r':
      case '\n':
        if (state_.destination == Destination::kText) EndParagraph();
        break;
      default:
        break;  // optional hyphen \-, index marks \: and the rest: nothing to show
    }
  }

  void Apply(const WordInfo& info, bool has_parameter, int parameter) {
    if (ApplyDocumentWord(info, parameter)) return;
    if (state_.destination == Destination::kFontTable) {
      ApplyFontTableWord(info.word, parameter);
    } else if (state_.destination == Destination::kColourTable) {
      ApplyColourTableWord(info.word, parameter);
    } else {
      ApplyFormatWord(info.word, has_parameter, parameter);
    }
  }

  // The words that mean the same in every destination: destinations,
  // code pages, \uc, \u and the characters; false for any other word.
  bool ApplyDocumentWord(const WordInfo& info, int parameter) {
    const bool nested = stack_.size() > 1;  // never throw away the whole document
    switch (info.word) {
      case Word::kSkipDestination:
        // A destination word at the top level is ignored, so it cannot turn the rest of the
        // document into skipped text.
        if (nested) state_.destination = Destination::kSkip;
        return true;
      case Word::kFontTable:
        if (nested) state_.destination = Destination::kFontTable;
        return true;
      case Word::kColourTable:
        if (nested) {
          state_.destination = Destination::kColourTable;
          // Each colour table starts with no pending components, so an entry with none before its
          // ";" reads as the automatic colour.
          colour_given_ = false;
          red_ = green_ = blue_ = 0;
        }
        return true;
      case Word::kAnsi:
        // \ansi goes back to kDefaultCodePage; \mac, \pc and \pca below select fixed code pages.
        code_page_ = kDefaultCodePage;
        return true;
      case Word::kMac:
        code_page_ = 10000;
        return true;
      case Word::kPc:
        code_page_ = 437;
        return true;
      case Word::kPca:
        code_page_ = 850;
        return true;
      case Word::kAnsiCodePage:
        // \ansicpg0 or a negative value keeps the current code page.
        if (parameter > 0) code_page_ = parameter;
        return true;
      case Word::kDefaultFont:
        default_font_ = std::max(parameter, 0);
        return true;
      case Word::kFallbackCount:
        state_.fallback_count = Clamp(parameter, 0, kMaxFallbackCount);
        return true;
      case Word::kUnicode:
        Unicode(parameter);
        fallback_left_ = state_.fallback_count;
        return true;
      case Word::kCharacter:
        Emit(info.character);
        return true;
      default:
        return false;
    }
  }

  // \f, \fcharset and \cpg of a font table entry.
  void ApplyFontTableWord(Word word, int parameter) {
    switch (word) {
      case Word::kFont:
        // A new \f closes the entry before it, for tables whose entries are neither grouped nor
        // ended by ";".
        CommitFont();
        font_number_ = std::max(parameter, 0);
        font_charset_code_page_ = 0;
        font_code_page_ = 0;
        font_open_ = true;
        break;
      case Word::kCharset:
        if (parameter != kDefaultCharset) font_charset_code_page_ = CodePageOfCharset(parameter);
        break;
      case Word::kFontCodePage:
        font_code_page_ = std::max(parameter, 0);
        break;
      default:
        break;
    }
  }

  // \red, \green and \blue of a colour table entry.
  void ApplyColourTableWord(Word word, int parameter) {
    // Components are clamped into a byte: \red300 gives 255 and \green-5 gives 0.
    const auto component = static_cast<std::uint8_t>(Clamp(parameter, 0, 255));
    switch (word) {
      case Word::kRed:
        red_ = component;
        colour_given_ = true;
        break;
      case Word::kGreen:
        green_ = component;
        colour_given_ = true;
        break;
      case Word::kBlue:
        blue_ = component;
        colour_given_ = true;
        break;
      default:
        break;
    }
  }

  // The character and paragraph format of the text, and the breaks in it.
  void ApplyFormatWord(Word word, bool has_parameter, int parameter) {
    // "\b" and "\b1" turn bold on and "\b0" turns it off; italic, underline, strike-out and hidden
    // work the same way.
    const bool on = !has_parameter || parameter != 0;
    CharState& chars = state_.chars;
    ParagraphState& paragraph = state_.paragraph;
    switch (word) {
      case Word::kBold:
        chars.bold = on;
        break;
      case Word::kItalic:
        chars.italic = on;
        break;
      case Word::kUnderline:
        chars.underline = on;
        break;
      case Word::kUnderlineNone:
        chars.underline = false;
        break;
      case Word::kStrikeOut:
        chars.strike_out = on;
        break;
      case Word::kHidden:
        chars.hidden = on;
        break;
      case Word::kFont:
        // Negative numbers become 0; only \plain or a fresh state brings back -1, the \deff font.
        chars.font = std::max(parameter, 0);
        break;
      case Word::kFontSize:
        // \fs0, a negative size or no parameter give 24 half points; \fs5000 is cut to 3276.
        chars.size = parameter > 0 ? std::min(parameter, kMaxFontSize) : kDefaultFontSize;
        break;
      case Word::kColour:
        chars.colour = std::max(parameter, 0);
        break;
      case Word::kPlain:
        // \plain resets the character format only; the paragraph format stays.
        chars = CharState{};
        break;
      case Word::kParagraph:
        // A \par right after another adds an empty paragraph.
        EndParagraph();
        break;
      case Word::kParagraphDefaults:
        // \pard resets alignment, indents and spacing but leaves the character format alone.
        paragraph = ParagraphState{};
        break;
      case Word::kAlignLeft:
        paragraph.alignment = Alignment::kLeft;
        break;
      case Word::kAlignCentre:
        paragraph.alignment = Alignment::kCentre;
        break;
      case Word::kAlignRight:
        paragraph.alignment = Alignment::kRight;
        break;
      case Word::kAlignJustify:
        paragraph.alignment = Alignment::kJustify;
        break;
      case Word::kLeftIndent:
        // \li99999 is kept as 31680, kMaxTwips.
        paragraph.left_indent = Clamp(parameter, -kMaxTwips, kMaxTwips);
        break;
      case Word::kFirstLineIndent:
        paragraph.first_line_indent = Clamp(parameter, -kMaxTwips, kMaxTwips);
        break;
      case Word::kSpaceBefore:
        paragraph.space_before = Clamp(parameter, -kMaxTwips, kMaxTwips);
        break;
      case Word::kSpaceAfter:
        paragraph.space_after = Clamp(parameter, -kMaxTwips, kMaxTwips);
        break;
      case Word::kLineBreak:
        Emit(U'\n');
        break;
      case Word::kTab:
        Emit(U'\t');
        break;
      default:
        break;  // a word this reader does not need
    }
  }

  // \uN: N is a signed 16-bit number (so -4064 is U+F020); a character
  // beyond U+FFFF comes as two \u, a high and a low surrogate.
  void Unicode(int value) {
    if (value < 0) value += 0x10000;
    if (value < 0 || value > 0x10FFFF) {
      Emit(kReplacementCharacter);
      return;
    }
    const auto cp = static_cast<char32_t>(value);
    // A high surrogate waits for its low half; one already waiting becomes a replacement character
    // first.
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      FlushSurrogate();
      high_surrogate_ = cp;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      if (high_surrogate_ != 0) {
        const char32_t joined = 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (cp - 0xDC00);
        high_surrogate_ = 0;
        Emit(joined);
      } else {
        // A low surrogate with no high one before it becomes a replacement character.
        Emit(kReplacementCharacter);
      }
    } else {
      Emit(cp);
    }
  }

  void FlushSurrogate() {
    if (high_surrogate_ == 0) return;
    // Cleared before Emit, which would otherwise see a waiting surrogate and add a second
    // replacement.
    high_surrogate_ = 0;
    Emit(kReplacementCharacter);
  }

  void SkipBinary(int length) {
    const std::size_t wanted = static_cast<std::size_t>(std::max(length, 0));
    // A length beyond the remaining input jumps to the end and records the problem; a negative
    // length skips nothing.
    if (wanted > in_.size() - pos_) {
      pos_ = in_.size();
      binary_cut_short_ = true;
    } else {
      pos_ += wanted;
    }
  }

  // Text bytes outside control words: printable ASCII in one stretch;
  // bytes from 0x80 up (which RTF should have escaped) as UTF-8 where they
  // form UTF-8, otherwise in the code page; a tab as a tab; other control
  // bytes and junk are left out.
  void Bytes() {
    const char c = in_[pos_];
    // A whole stretch is copied only when nothing can intercept a character: no fallback pending,
    // page text, not hidden, no surrogate waiting. Otherwise characters go one at a time through
    // Emit.
    if (IsPlainText(c) && fallback_left_ == 0 && state_.destination == Destination::kText &&
        !state_.chars.hidden && high_surrogate_ == 0) {
      std::size_t end = pos_ + 1;
      while (end < in_.size() && IsPlainText(in_[end])) ++end;
      AppendText(in_.substr(pos_, end - pos_));
      pos_ = end;
      return;
    }
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte >= 0x80) {
      const std::size_t length = ValidUtf8Length(in_, pos_);
      if (length > 1) {
        std::size_t next = pos_;
        const char32_t cp = DecodeUtf8(in_, next);
        pos_ = next;
        if (!ConsumeFallback()) Emit(cp);
        return;
      }
      // A high byte that is not part of a UTF-8 sequence is read in the current font's code page;
      // either way it counts as one fallback character.
      ++pos_;
      if (!ConsumeFallback()) EmitByte(byte);
      return;
    }
    ++pos_;
    // Control bytes other than tab, and DEL, are dropped without using up a fallback character.
    if (byte < 0x20 && byte != '\t') return;
    if (byte == 0x7F) return;
    if (!ConsumeFallback()) Emit(byte);
  }

  int CodePageOfFont(int font) const {
    // Font -1 means the \deff font; an unknown font or one with no code page of its own falls back
    // to the document's.
    const auto found = fonts_.find(font < 0 ? default_font_ : font);
    if (found == fonts_.end() || found->second.code_page == 0) return code_page_;
    return found->second.code_page;
  }

  void EmitByte(std::uint8_t byte) {
    int code_page = code_page_;
    // Inside the font table, bytes are read in the code page of the entry being defined, \cpg
    // before \fcharset, since fonts_ has no entry for it yet.
    if (state_.destination == Destination::kFontTable) {
      if (font_code_page_ != 0) {
        code_page = font_code_page_;
      } else if (font_charset_code_page_ != 0) {
        code_page = font_charset_code_page_;
      }
    } else {
      code_page = CodePageOfFont(state_.chars.font);
    }
    Emit(DecodeCodePageByte(code_page, byte));
  }

  void Emit(char32_t cp) {
    // A character arriving while a high surrogate waits breaks the pair, so the replacement goes
    // out first and order is kept.
    if (high_surrogate_ != 0) {
      high_surrogate_ = 0;
      Emit(kReplacementCharacter);
    }
    switch (state_.destination) {
      case Destination::kText: {
        if (state_.chars.hidden) return;
        // Keeps the Document rule that tab and line break are the only control characters in a
        // run's text.
        if ((cp < 0x20 && cp != U'\t' && cp != U'\n') || cp == 0x7F) return;
        std::string utf8;
        AppendUtf8(utf8, cp);
        AppendText(utf8);
        return;
      }
      case Destination::kFontTable:
        // ";" ends an entry; control characters are dropped, and the name stops growing once it
        // reaches kMaxFontNameBytes.
        if (cp == U';') {
          CommitFont();
        } else if (cp >= 0x20 && font_name_.size() < kMaxFontNameBytes) {
          AppendUtf8(font_name_, cp);
        }
        return;
      case Destination::kColourTable:
        // Only ";" matters in the colour table; other characters there are ignored.
        if (cp == U';') CommitColour();
        return;
      case Destination::kSkip:
        return;
    }
  }

  // Appends to the last run when its format matches the current state, otherwise opens a new run,
  // so neighbouring runs never share a format.
  void AppendText(std::string_view utf8) {
    if (!format_known_) {
      // Formatting words often change nothing the run shows (\plain\f0\fs20
      // again and again); the states compare much faster than the formats.
      if (paragraph_.runs.empty() || state_.chars != run_state_) {
        CharFormat format = Resolve(state_.chars);
        // Different states can resolve to one format, such as \f5 and \f7 when neither is in the
        // font table; then the last run carries on.
        if (paragraph_.runs.empty() || paragraph_.runs.back().format != format) {
          paragraph_.runs.push_back(Run{std::move(format), {}});
        }
        run_state_ = state_.chars;
      }
      format_known_ = true;
    }
    paragraph_.runs.back().text.append(utf8);
  }

  // Fonts and colours are looked up in the tables read so far, so a \f before its table entry
  // gives no name, and a \cf outside the colour table gives the automatic colour.
  CharFormat Resolve(const CharState& chars) const {
    CharFormat format;
    const auto font = fonts_.find(chars.font < 0 ? default_font_ : chars.font);
    if (font != fonts_.end()) format.font_name = font->second.name;
    format.size = chars.size;
    format.bold = chars.bold;
    format.italic = chars.italic;
    format.underline = chars.underline;
    format.strike_out = chars.strike_out;
    if (chars.colour >= 0 && static_cast<std::size_t>(chars.colour) < colours_.size()) {
      format.colour = colours_[chars.colour];
    }
    return format;
  }

  void EndParagraph() {
    // A waiting high surrogate becomes a replacement in this paragraph, not the next.
    FlushSurrogate();
    const ParagraphState& state = state_.paragraph;
    paragraph_.alignment = state.alignment;
    paragraph_.left_indent = state.left_indent;
    paragraph_.first_line_indent = state.first_line_indent;
    paragraph_.space_before = state.space_before;
    paragraph_.space_after = state.space_after;
    document_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = Paragraph{};
    // The new paragraph has no runs, so the next text must open one.
    format_known_ = false;
  }

  void CommitFont() {
    // Nothing is stored when no entry is open and no name was collected, so a ";" or "}" after a
    // stored entry adds nothing; " Arial " is stored as "Arial".
    if (!font_open_ && font_name_.empty()) return;
    const auto first = font_name_.find_first_not_of(' ');
    const auto last = font_name_.find_last_not_of(' ');
    std::string name = first == std::string::npos ? std::string() : font_name_.substr(first, last - first + 1);
    // At kMaxFonts entries new numbers are dropped while an existing number can still be
    // redefined, so the table stops growing at the limit.
    if (fonts_.size() < kMaxFonts || fonts_.count(font_number_) != 0) {
      const int code_page = font_code_page_ != 0 ? font_code_page_ : font_charset_code_page_;
      fonts_.insert_or_assign(font_number_, FontEntry{std::move(name), code_page});
    }
    font_name_.clear();
    font_open_ = false;
  }

  void CommitColour() {
    // Entries take indices in the order of their ";": in "{\colortbl;\red255\green0\blue0;}" index
    // 0 is automatic and index 1 is (255, 0, 0). Past kMaxColours entries are dropped, and \cf for
    // them gives the automatic colour.
    if (colours_.size() < kMaxColours) {
      colours_.push_back(colour_given_ ? std::optional<Colour>(Colour{red_, green_, blue_}) : std::nullopt);
    }
    colour_given_ = false;
    red_ = green_ = blue_ = 0;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  // One past the last non-blank byte; an outermost "}" before it is stray.
  std::size_t end_of_content_ = 0;
  bool finished_ = false;
  bool stray_brace_ = false;
  bool binary_cut_short_ = false;
  bool too_deep_ = false;

  GroupState state_;
  std::vector<GroupState> stack_;
  std::size_t excess_depth_ = 0;  // groups opened beyond kMaxGroupDepth, read past
  // True just after a "{" until any other token; only then does "\*" mark a skipped destination.
  bool at_group_start_ = false;
  int fallback_left_ = 0;  // \u fallback characters still to skip
  char32_t high_surrogate_ = 0;

  int code_page_ = kDefaultCodePage;
  // Set by \deff; used wherever the character state's font is -1.
  int default_font_ = 0;
  std::map<int, FontEntry> fonts_;
  // The font table entry being collected: its number, the code pages from \fcharset and \cpg,
  // whether \f opened it, and its name so far.
  int font_number_ = 0;
  int font_charset_code_page_ = 0;
  int font_code_page_ = 0;
  bool font_open_ = false;
  std::string font_name_;
  std::vector<std::optional<Colour>> colours_;
  // Whether \red, \green or \blue came since the last ";"; an entry with none gets no colour
  // rather than black.
  bool colour_given_ = false;
  std::uint8_t red_ = 0;
  std::uint8_t green_ = 0;
  std::uint8_t blue_ = 0;

  Document document_;
  Paragraph paragraph_;
  bool format_known_ = false;  // the last run of paragraph_ has the current format
  CharState run_state_;         // a character state that gives the last run's format
};

}  // namespace

// Each call reads with a fresh Reader, so no table or state carries over between inputs.
ReadResult ReadRtf(std::string_view rtf) { return Reader(rtf).Read(); }

}  // namespace wendrel::rtf
