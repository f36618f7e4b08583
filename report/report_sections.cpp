// The thirteen worksheet sections of the report as tables: every line in the
// order it is appended, with the controls its fields are read from. Sections
// 6 and 7 also hold the report's two number tables, which format Vals
// themselves.
#include <array>
#include <cstdio>
#include <span>

#include "input/heating_product.h"
#include "report/report_generator.h"
#include "report/report_lines.h"
#include "worksheet/box_names.h"

namespace wendrel::report {

namespace {

enum class FieldKind {
  None,
  Caption,  // caption of a label, group box, check box or button
  Edit,     // text of an edit, as it shows it
  Choice,   // selected item of a combo box, or message 15 when none is selected
  Item,     // selected item of a combo box, empty when none is selected
  Word,     // Yes/No word of a check box
  Text,     // the text itself
};

struct Field {
  FieldKind kind = FieldKind::None;
  std::string_view name;
};

constexpr Field C(std::string_view name) { return {FieldKind::Caption, name}; }
constexpr Field E(std::string_view name) { return {FieldKind::Edit, name}; }
constexpr Field Choice(std::string_view name) { return {FieldKind::Choice, name}; }
constexpr Field Item(std::string_view name) { return {FieldKind::Item, name}; }
constexpr Field Word(std::string_view name) { return {FieldKind::Word, name}; }
constexpr Field Text(std::string_view text) { return {FieldKind::Text, text}; }

enum class Kind {
  Heading,
  Value,
  TwoValue,
  ThreeValue,
  Choice,
  ChoiceValue,
  Check,
  CheckValue,
  Unit,
  Blank,
  OneBlank,
  SolarHeading,  // the column headings of the solar table
  SolarRows,     // the nine rows of the solar table
  HeatingRows,   // one heating system: its selection line and its rows in use
};

struct Line {
  Kind kind;
  std::array<Field, 4> fields{};
  int system = 0;  // HeatingRows: 0 main, 1 secondary
};

constexpr Line Heading(Field f) { return {Kind::Heading, {f}}; }
constexpr Line Value(Field f, Field v) { return {Kind::Value, {f, v}}; }
constexpr Line TwoValue(Field f, Field v1, Field v2) { return {Kind::TwoValue, {f, v1, v2}}; }
constexpr Line ThreeValue(Field f, Field v1, Field v2, Field v3) { return {Kind::ThreeValue, {f, v1, v2, v3}}; }
constexpr Line ChoiceRow(Field f, Field c) { return {Kind::Choice, {f, c}}; }
constexpr Line ChoiceValue(Field f, Field c, Field v) { return {Kind::ChoiceValue, {f, c, v}}; }
// A check box's line: its caption and its Yes/No word.
constexpr Line Check(std::string_view box) { return {Kind::Check, {C(box), Word(box)}}; }
constexpr Line CheckValue(std::string_view box, Field v) { return {Kind::CheckValue, {C(box), Word(box), v}}; }
constexpr Line Unit(Field f) { return {Kind::Unit, {f}}; }
constexpr Line kBlank{Kind::Blank};
constexpr Line kOneBlank{Kind::OneBlank};
constexpr Line HeatingRows(int system) { return {Kind::HeatingRows, {}, system}; }

constexpr Line kSection1[] = {
    ThreeValue(C("Lb0101"), C("Lb0102"), C("Lb0103"), C("Lb0104")),
    ThreeValue(C("Lb0105"), E("Ed0101"), E("Ed0102"), E("Ed0103")),
    ThreeValue(C("Lb0106"), E("Ed0104"), E("Ed0105"), E("Ed0106")),
    ThreeValue(C("Lb0107"), E("Ed0107"), E("Ed0108"), E("Ed0109")),
    ThreeValue(C("Lb0108"), E("Ed0110"), E("Ed0111"), E("Ed0112")),
    Value(C("Lb0109"), E("Ed0113")),
    Value(C("Lb0110"), E("Ed0114")),
    kBlank,
};

constexpr Line kSection2[] = {
    Value(C("Lb0201"), C("Lb0202")),
    Heading(C("Gb0201")),
    TwoValue(C("Lb0203"), E("Ed0201"), E("Ed0202")),
    TwoValue(C("Lb0205"), E("Ed0203"), E("Ed0204")),
    TwoValue(C("Lb0207"), E("Ed0205"), E("Ed0206")),
    TwoValue(C("Lb0209"), E("Ed0207"), E("Ed0208")),
    Value(C("Lb0211"), E("Ed0209")),
    Value(C("Lb0212"), E("Ed0210")),
    Heading(C("Gb0202")),
    Value(C("Lb0213"), E("Ed0211")),
    Value(C("Lb0214"), E("Ed0212")),
    ChoiceValue(C("Lb0216"), Choice("Cb0201"), E("Ed0213")),
    ChoiceValue(C("Lb0218"), Choice("Cb0202"), E("Ed0214")),
    ChoiceValue(C("Lb0220"), Choice("Cb0203"), E("Ed0215")),
    Value(C("Lb0221"), E("Ed0216")),
    Value(C("Lb0222"), E("Ed0217")),
    Value(C("Lb0223"), E("Ed0218")),
    Heading(C("Gb0203")),
    Value(C("Lb0224"), E("Ed0219")),
    Value(C("Lb0225"), E("Ed0220")),
    Value(C("Lb0226"), E("Ed0221")),
    Value(C("Lb0227"), E("Ed0222")),
    // "Ventilation type 23" comes before "Adjusted infiltration 22".
    ChoiceRow(C("Lb0229"), Choice("Cb0204")),
    Value(C("Lb0228"), E("Ed0223")),
    Value(C("Lb0230"), E("Ed0224")),
    kBlank,
};

constexpr Line kSection3[] = {
    ThreeValue(C("Lb0301"), C("Lb0302"), C("Lb0303"), C("Lb0304")),
    Heading(C("Gb0301")),
    ThreeValue(C("Lb0305"), E("Ed0301"), E("Ed0302"), E("Ed0303")),
    ThreeValue(C("Lb0306"), E("Ed0304"), E("Ed0305"), E("Ed0306")),
    ThreeValue(C("Lb0307"), E("Ed0307"), E("Ed0308"), E("Ed0309")),
    ThreeValue(C("Lb0308"), E("Ed0310"), E("Ed0311"), E("Ed0312")),
    ThreeValue(C("Lb0309"), E("Ed0313"), E("Ed0314"), E("Ed0315")),
    ThreeValue(C("Lb0310"), E("Ed0316"), E("Ed0317"), E("Ed0318")),
    ThreeValue(C("Lb0311"), E("Ed0319"), E("Ed0320"), E("Ed0321")),
    ThreeValue(C("Lb0312"), E("Ed0322"), E("Ed0323"), E("Ed0324")),
    ThreeValue(C("Lb0313"), E("Ed0325"), E("Ed0326"), E("Ed0327")),
    ThreeValue(C("Lb0314"), E("Ed0328"), E("Ed0329"), E("Ed0330")),
    Value(C("Lb0315"), E("Ed0331")),
    Value(C("Lb0316"), E("Ed0332")),
    Heading(C("Gb0302")),
    // The basis of the thermal bridges heads their row; the typed y or sum
    // of length x psi follows it.
    Heading(Choice("Cb0301")),
    Value(C("Lb0317"), E("Ed0333")),
    Value(C("Lb0326"), E("Ed0338")),
    Value(C("Lb0318"), E("Ed0334")),
    Value(C("Lb0319"), E("Ed0335")),
    Value(C("Lb0320"), E("Ed0336")),
    Value(C("Lb0321"), E("Ed0337")),
    kBlank,
};

constexpr Line kSection4[] = {
    Value(C("Lb0401"), C("Lb0402")),
    Heading(C("Gb0401")),
    Value(C("Lb0403"), E("Ed0401")),
    Value(C("Lb0404"), E("Ed0402")),
    Check("Ch0401"),
    Check("Ch0402"),
    Value(C("Lb0405"), E("Ed0403")),
    Heading(C("Gb0402")),
    Value(C("Lb0406"), E("Ed0404")),
    Check("Ch0403"),
    Value(C("Lb0407"), E("Ed0405")),
    Value(C("Lb0408"), E("Ed0406")),
    Value(C("Lb0409"), E("Ed0407")),
    Value(C("Lb0410"), E("Ed0408")),
    Value(C("Lb0411"), E("Ed0409")),
    Heading(C("Gb0403")),
    Value(C("Lb0412"), E("Ed0410")),
    Value(C("Lb0413"), E("Ed0411")),
    Value(C("Lb0414"), E("Ed0412")),
    Value(C("Lb0415"), E("Ed0413")),
    Value(C("Lb0416"), E("Ed0414")),
    Value(C("Lb0417"), E("Ed0415")),
    Value(C("Lb0418"), E("Ed0416")),
    kBlank,
};

constexpr Line kSection5[] = {
    Value(C("Lb0501"), C("Lb0512")),
    Heading(C("Gb0501")),
    Value(C("Lb0502"), E("Ed0501")),
    Value(C("Lb0503"), E("Ed0502")),
    Value(C("Lb0504"), E("Ed0503")),
    Value(C("Lb0505"), E("Ed0504")),
    Value(C("Lb0506"), E("Ed0505")),
    Value(C("Lb0507"), E("Ed0506")),
    CheckValue("Ch0501", E("Ed0507")),
    Heading(C("Lb0508")),
    // Both fields from the one combo box; box 114 beside it is not printed.
    Value(Item("Cb0501"), Choice("Cb0501")),
    Value(C("Lb0509"), E("Ed0509")),
    Value(C("Lb0510"), E("Ed0510")),
    Value(C("Lb0511"), E("Ed0511")),
    kBlank,
};

constexpr Line kSection6[] = {
    Heading(C("Gb0601")),
    {Kind::SolarHeading},
    kBlank,
    {Kind::SolarRows},
    Value(C("Lb0617"), E("Ed0655")),
    kBlank,
    Heading(C("Gb0602")),
    Value(C("Lb0618"), E("Ed0656")),
    Value(C("Lb0619"), E("Ed0657")),
    Value(C("Lb0620"), E("Ed0658")),
    Value(C("Lb0621"), E("Ed0659")),
    kBlank,
};

// Both heating systems are printed, whichever of them the page shows: the
// rows in use of each, and the secondary system only when it has one.
constexpr Line kSection7[] = {
    Heading(C("Lb0701")),
    Heading(C("Gb0701")),
    kOneBlank,
    HeatingRows(0),
    HeatingRows(1),
    kOneBlank,
    Heading(C("Gb0702")),
    Unit(C("Lb0729")),
    Value(C("Lb0718"), E("Ed0701")),
    Value(C("Lb0719"), E("Ed0702")),
    Value(C("Lb0720"), E("Ed0703")),
    Value(C("Lb0721"), E("Ed0704")),
    Value(C("Lb0725"), E("Ed0706")),
    Value(C("Lb0722"), E("Ed0707")),
    Value(C("Lb0723"), E("Ed0705")),
    Value(C("Lb0724"), E("Ed0708")),
    Value(C("Lb0726"), E("Ed0709")),
    Value(C("Lb0727"), E("Ed0710")),
    kBlank,
};

constexpr Line kSection8[] = {
    Heading(C("Lb0801")),
    Heading(C("Gb0801")),
    Value(C("Lb0802"), E("Ed0801")),
    Value(C("Lb0803"), E("Ed0802")),
    Value(C("Lb0804"), E("Ed0803")),
    kBlank,
};

constexpr Line kSection9[] = {
    Value(C("Lb0901"), C("Lb0902")),
    Heading(C("Gb0901")),
    Value(C("Lb0903"), E("Ed0901")),
    Value(C("Lb0904"), E("Ed0902")),
    kBlank,
    Heading(C("Gb0902")),
    Value(C("Lb0905"), E("Ed0903")),
    Value(C("Lb0906"), E("Ed0904")),
    kBlank,
    Heading(C("Gb0903")),
    Value(C("Lb0907"), E("Ed0905")),
    Value(C("Lb0908"), E("Ed0906")),
    // The water heater chosen heads the row of its efficiency.
    Heading(Choice("Cb0903")),
    Value(C("Lb0909"), E("Ed0907")),
    Value(C("Lb0920"), E("Ed0918")),
    Value(C("Lb0910"), E("Ed0908")),
    kBlank,
    Heading(C("Gb0904")),
    Value(C("Lb0911"), E("Ed0909")),
    Value(C("Lb0912"), E("Ed0910")),
    Value(C("Lb0913"), E("Ed0911")),
    Value(C("Lb0914"), E("Ed0912")),
    Check("Ch0901"),
    Value(C("Lb0915"), E("Ed0913")),
    // The chosen mechanical ventilation and keep-hot facility head the row
    // of the box each drives.
    Heading(Choice("Cb0901")),
    Value(C("Lb0916"), E("Ed0914")),
    Check("Ch0902"),
    Value(C("Lb0918"), E("Ed0916")),
    Heading(Choice("Cb0902")),
    Value(C("Lb0917"), E("Ed0915")),
    Value(C("Lb0919"), E("Ed0917")),
    kBlank,
};

constexpr Line kSection10[] = {
    ThreeValue(C("Lb1001"), C("Lb1002"), C("Lb1003"), C("Lb1004")),
    Heading(C("Gb1001")),
    ThreeValue(C("Lb1008"), E("Ed1001"), E("Ed1002"), E("Ed1003")),
    ThreeValue(C("Lb1009"), E("Ed1004"), E("Ed1005"), E("Ed1006")),
    kBlank,
    Heading(C("Gb1002")),
    Value(C("Lb1010"), E("Ed1007")),
    Value(C("Lb1012"), E("Ed1010")),
    TwoValue(C("Lb1011"), E("Ed1008"), E("Ed1009")),
    TwoValue(C("Lb1013"), E("Ed1011"), E("Ed1012")),
    TwoValue(C("Lb1014"), E("Ed1013"), E("Ed1014")),
    kBlank,
    Heading(C("Gb1003")),
    TwoValue(C("Lb1015"), E("Ed1015"), E("Ed1016")),
    ThreeValue(C("Lb1016"), E("Ed1017"), E("Ed1018"), E("Ed1019")),
    Value(C("Lb1017"), E("Ed1020")),
    Value(C("Lb1018"), E("Ed1021")),
    Value(C("Lb1019"), E("Ed1022")),
    kBlank,
    Heading(C("Gb1004")),
    ThreeValue(C("Lb1020"), E("Ed1023"), E("Ed1024"), E("Ed1025")),
    ThreeValue(C("Lb1021"), E("Ed1026"), E("Ed1027"), E("Ed1028")),
    Value(C("Lb1022"), E("Ed1029")),
    kBlank,
};

// The band letter beside the rating is not printed.
constexpr Line kSection11[] = {
    Heading(C("Gb1101")),
    Value(C("Lb1102"), E("Ed1101")),
    Value(C("Lb1103"), E("Ed1102")),
    Value(C("Lb1104"), E("Ed1103")),
    Value(C("Lb1105"), E("Ed1104")),
    kBlank,
};

// The column headings start with a blank and three blanks as their row
// caption; the row "Space and water heating 107" and the group "Community
// Scheme" are not printed.
constexpr Line kSection12[] = {
    Heading(C("Lb1201")),
    ThreeValue(Text(" "), C("Lb1202"), C("Lb1203"), C("Lb1204")),
    ThreeValue(Text("   "), C("Lb1205"), C("Lb1206"), C("Lb1207")),
    Heading(C("Gb1201")),
    ThreeValue(C("Lb1208"), E("Ed1201"), E("Ed1202"), E("Ed1203")),
    ThreeValue(C("Lb1209"), E("Ed1204"), E("Ed1205"), E("Ed1206")),
    ThreeValue(C("Lb1210"), E("Ed1207"), E("Ed1208"), E("Ed1209")),
    Heading(C("Gb1203")),
    ThreeValue(C("Lb1217"), E("Ed1224"), E("Ed1225"), E("Ed1226")),
    ThreeValue(C("Lb1216"), E("Ed1221"), E("Ed1222"), E("Ed1223")),
    ThreeValue(C("Lb1215"), E("Ed1218"), E("Ed1219"), E("Ed1220")),
    ThreeValue(C("Lb1214"), E("Ed1233"), E("Ed1232"), E("Ed1217")),
    Value(C("Lb1219"), E("Ed1230")),
    Heading(C("Gb1204")),
    Value(C("Lb1220"), E("Ed1231")),
    kBlank,
};

// "Collector type" is paired with box 367, the box on its row of the page;
// the chosen type follows as a sub-heading, then box 367 again under its own
// caption.
constexpr Line kSection13[] = {
    Heading(C("Lb1301")),
    Heading(C("Gb1301")),
    Check("Ch1301"),
    Value(C("Lb1302"), E("Ed1301")),
    Value(C("Lb1303"), E("Ed1302")),
    Value(C("Lb1304"), E("Ed1303")),
    Value(C("Lb1305"), E("Ed1304")),
    Value(C("Lb1306"), E("Ed1305")),
    Value(C("Lb1307"), E("Ed1306")),
    Value(C("Lb1308"), E("Ed1307")),
    Value(C("Lb1309"), E("Ed1308")),
    Heading(Choice("Cb1301")),
    Value(C("Lb1310"), E("Ed1308")),
    Value(C("Lb1311"), E("Ed1309")),
    Value(C("Lb1312"), E("Ed1310")),
    kBlank,
    Heading(C("Gb1302")),
    Value(C("Lb1313"), E("Ed1311")),
    Value(C("Lb1314"), E("Ed1312")),
    Value(C("Lb1315"), E("Ed1313")),
    Value(C("Lb1316"), E("Ed1314")),
    Value(C("Lb1317"), E("Ed1315")),
    Value(C("Lb1318"), E("Ed1316")),
    Value(C("Lb1319"), E("Ed1317")),
    kBlank,
};

constexpr std::span<const Line> kSections[kSectionCount] = {
    kSection1, kSection2, kSection3, kSection4,  kSection5,  kSection6, kSection7,
    kSection8, kSection9, kSection10, kSection11, kSection12, kSection13,
};

constexpr int kChoiceFallbackMessage = 15;

// Solar table: nine rows, label "Lb06" + (i + 8), boxes from
// solar::FirstBoxOf(i).
constexpr int kFirstSolarLabel = 8;
constexpr std::array<std::string_view, 6> kSolarColumnLabels = {"Lb0602", "Lb0603", "Lb0604",
                                                                 "Lb0605", "Lb0606", "Lb0607"};

// Heating systems: seven rows, label "Lb07" + (2 r + 2), boxes from
// heating::FirstBoxOf(s, r).

// "Lb06" and two digits.
std::string LabelName(std::string_view page_prefix, int serial) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", serial);
  return std::string(page_prefix) + digits;
}

class SectionWriter {
 public:
  SectionWriter(const ReportView& view, ReportLines& lines)
      : view_(view), lines_(lines), separator_(view.DecimalSeparator()) {}

  void Write(const Line& line) {
    const auto& f = line.fields;
    switch (line.kind) {
      case Kind::Heading: Add(HeadingLine(Text(f[0]))); break;
      case Kind::Value: Add(ValueLine(Text(f[0]), Text(f[1]))); break;
      case Kind::TwoValue: Add(TwoValueLine(Text(f[0]), Text(f[1]), Text(f[2]))); break;
      case Kind::ThreeValue: Add(ThreeValueLine(Text(f[0]), Text(f[1]), Text(f[2]), Text(f[3]))); break;
      case Kind::Choice: Add(ChoiceLine(Text(f[0]), Text(f[1]))); break;
      case Kind::ChoiceValue: Add(ChoiceValueLine(Text(f[0]), Text(f[1]), Text(f[2]))); break;
      case Kind::Check: Add(CheckLine(Text(f[0]), Text(f[1]))); break;
      case Kind::CheckValue: Add(CheckValueLine(Text(f[0]), Text(f[1]), Text(f[2]))); break;
      case Kind::Unit: Add(UnitLine(Text(f[0]))); break;
      case Kind::Blank: Add(""); break;
      case Kind::OneBlank: Add(" "); break;
      case Kind::SolarHeading: WriteSolarHeading(); break;
      case Kind::SolarRows: WriteSolarRows(); break;
      case Kind::HeatingRows: WriteHeatingRows(line.system); break;
    }
  }

 private:
  void Add(std::string line) { lines_.push_back(std::move(line)); }

  std::string Text(const Field& field) const {
    switch (field.kind) {
      case FieldKind::None: return {};
      case FieldKind::Caption: return ReportText(view_.Caption(field.name));
      case FieldKind::Edit: return ReportText(view_.EditText(field.name));
      case FieldKind::Choice: {
        const auto item = view_.SelectedItem(field.name);
        return ReportText(item ? *item : view_.Message(kChoiceFallbackMessage));
      }
      case FieldKind::Item:
        // Without a selected item (only an Opts value outside the list can
        // cause that) the field stays empty, as the combo box shows no text;
        // the choice text beside it then reads message 15.
        return ReportText(view_.SelectedItem(field.name).value_or(std::string()));
      case FieldKind::Word: {
        const std::int32_t language = view_.Data().Opts[opt::kReportYesNo];
        return std::string(view_.Checked(field.name) ? YesWord(language) : NoWord(language));
      }
      case FieldKind::Text: return std::string(field.name);
    }
    return {};
  }

  void WriteSolarHeading() {
    std::array<std::string, 6> columns;
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i] = ReportText(view_.Caption(kSolarColumnLabels[i]));
    Add(SolarHeadingRow(ReportText(view_.Caption("Lb0601")), columns));
  }

  void WriteSolarRows() {
    const Worksheet& ws = view_.Data();
    for (int i = 0; i < solar::kRows; ++i) {
      const int k = solar::FirstBoxOf(i);
      std::array<double, solar::kBoxesPerRow> values{};
      for (int j = 0; j < solar::kBoxesPerRow; ++j) values[static_cast<std::size_t>(j)] = ws.Vals[k + j];
      Add(SolarRowLine(ReportText(view_.Caption(LabelName("Lb06", i + kFirstSolarLabel))), values, separator_));
    }
  }

  void WriteHeatingRows(int system) {
    const Worksheet& ws = view_.Data();
    if (system != 0 && !HeatingSystemInUse(ws, system)) return;
    if (system != 0) Add(" ");
    Add(SelectionLine(ReportText(view_.Caption("Lb0702")),
                      ReportText(view_.Caption(system == 0 ? "Bu0701" : "Bu0702"))));
    for (const int row : heating::kAllRows) {
      if (!HeatingRowInUse(ws, system, row)) continue;
      const int b = heating::FirstBoxOf(system, row);
      const std::array<double, 3> values = {ws.Vals[b], ws.Vals[b + 1], ws.Vals[b + 2]};
      // The picked Table 4 line's description; the row's caption until one
      // is picked.
      const std::string picked = ws.ProjData[heating::DescriptionRowOf(system, row)].Text();
      const std::string caption = picked.empty() ? view_.Caption(LabelName("Lb07", 2 * row + 2)) : picked;
      Add(HeatingRowLine(ReportText(caption), values, separator_));
    }
  }

  const ReportView& view_;
  ReportLines& lines_;
  std::string separator_;
};

}  // namespace

void AppendReportSection(int section, const ReportView& view, ReportLines& lines) {
  if (section < 1 || section > kSectionCount) return;
  SectionWriter writer(view, lines);
  for (const Line& line : kSections[section - 1]) writer.Write(line);
}

}  // namespace wendrel::report
