// The thirteen worksheet sections of the report as tables: every line in the
// order it is appended, with the controls its fields are read from. Sections
// 6 and 7 also hold the report's two number tables, which format Vals
// themselves.
#include <array>
#include <span>

#include "input/heating_product.h"
#include "layout/control_names.h"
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
    ThreeValue(C(ctl::kLb0101), C(ctl::kLb0102), C(ctl::kLb0103), C(ctl::kLb0104)),
    ThreeValue(C(ctl::kLb0105), E(ctl::kEd0101), E(ctl::kEd0102), E(ctl::kEd0103)),
    ThreeValue(C(ctl::kLb0106), E(ctl::kEd0104), E(ctl::kEd0105), E(ctl::kEd0106)),
    ThreeValue(C(ctl::kLb0107), E(ctl::kEd0107), E(ctl::kEd0108), E(ctl::kEd0109)),
    ThreeValue(C(ctl::kLb0108), E(ctl::kEd0110), E(ctl::kEd0111), E(ctl::kEd0112)),
    Value(C(ctl::kLb0109), E(ctl::kEd0113)),
    Value(C(ctl::kLb0110), E(ctl::kEd0114)),
    kBlank,
};

constexpr Line kSection2[] = {
    Value(C(ctl::kLb0201), C(ctl::kLb0202)),
    Heading(C(ctl::kGb0201)),
    TwoValue(C(ctl::kLb0203), E(ctl::kEd0201), E(ctl::kEd0202)),
    TwoValue(C(ctl::kLb0205), E(ctl::kEd0203), E(ctl::kEd0204)),
    TwoValue(C(ctl::kLb0207), E(ctl::kEd0205), E(ctl::kEd0206)),
    TwoValue(C(ctl::kLb0209), E(ctl::kEd0207), E(ctl::kEd0208)),
    Value(C(ctl::kLb0211), E(ctl::kEd0209)),
    Value(C(ctl::kLb0212), E(ctl::kEd0210)),
    Heading(C(ctl::kGb0202)),
    Value(C(ctl::kLb0213), E(ctl::kEd0211)),
    Value(C(ctl::kLb0214), E(ctl::kEd0212)),
    ChoiceValue(C(ctl::kLb0216), Choice(ctl::kCb0201), E(ctl::kEd0213)),
    ChoiceValue(C(ctl::kLb0218), Choice(ctl::kCb0202), E(ctl::kEd0214)),
    ChoiceValue(C(ctl::kLb0220), Choice(ctl::kCb0203), E(ctl::kEd0215)),
    Value(C(ctl::kLb0221), E(ctl::kEd0216)),
    Value(C(ctl::kLb0222), E(ctl::kEd0217)),
    Value(C(ctl::kLb0223), E(ctl::kEd0218)),
    Heading(C(ctl::kGb0203)),
    Value(C(ctl::kLb0224), E(ctl::kEd0219)),
    Value(C(ctl::kLb0225), E(ctl::kEd0220)),
    Value(C(ctl::kLb0226), E(ctl::kEd0221)),
    Value(C(ctl::kLb0227), E(ctl::kEd0222)),
    // "Ventilation type 23" comes before "Adjusted infiltration 22".
    ChoiceRow(C(ctl::kLb0229), Choice(ctl::kCb0204)),
    Value(C(ctl::kLb0228), E(ctl::kEd0223)),
    Value(C(ctl::kLb0230), E(ctl::kEd0224)),
    kBlank,
};

constexpr Line kSection3[] = {
    ThreeValue(C(ctl::kLb0301), C(ctl::kLb0302), C(ctl::kLb0303), C(ctl::kLb0304)),
    Heading(C(ctl::kGb0301)),
    ThreeValue(C(ctl::kLb0305), E(ctl::kEd0301), E(ctl::kEd0302), E(ctl::kEd0303)),
    ThreeValue(C(ctl::kLb0306), E(ctl::kEd0304), E(ctl::kEd0305), E(ctl::kEd0306)),
    ThreeValue(C(ctl::kLb0307), E(ctl::kEd0307), E(ctl::kEd0308), E(ctl::kEd0309)),
    ThreeValue(C(ctl::kLb0308), E(ctl::kEd0310), E(ctl::kEd0311), E(ctl::kEd0312)),
    ThreeValue(C(ctl::kLb0309), E(ctl::kEd0313), E(ctl::kEd0314), E(ctl::kEd0315)),
    ThreeValue(C(ctl::kLb0310), E(ctl::kEd0316), E(ctl::kEd0317), E(ctl::kEd0318)),
    ThreeValue(C(ctl::kLb0311), E(ctl::kEd0319), E(ctl::kEd0320), E(ctl::kEd0321)),
    ThreeValue(C(ctl::kLb0312), E(ctl::kEd0322), E(ctl::kEd0323), E(ctl::kEd0324)),
    ThreeValue(C(ctl::kLb0313), E(ctl::kEd0325), E(ctl::kEd0326), E(ctl::kEd0327)),
    ThreeValue(C(ctl::kLb0314), E(ctl::kEd0328), E(ctl::kEd0329), E(ctl::kEd0330)),
    Value(C(ctl::kLb0315), E(ctl::kEd0331)),
    Value(C(ctl::kLb0316), E(ctl::kEd0332)),
    Heading(C(ctl::kGb0302)),
    // The basis of the thermal bridges heads their row; the typed y or sum
    // of length x psi follows it.
    Heading(Choice(ctl::kCb0301)),
    Value(C(ctl::kLb0317), E(ctl::kEd0333)),
    Value(C(ctl::kLb0326), E(ctl::kEd0338)),
    Value(C(ctl::kLb0318), E(ctl::kEd0334)),
    Value(C(ctl::kLb0319), E(ctl::kEd0335)),
    Value(C(ctl::kLb0320), E(ctl::kEd0336)),
    Value(C(ctl::kLb0321), E(ctl::kEd0337)),
    kBlank,
};

constexpr Line kSection4[] = {
    Value(C(ctl::kLb0401), C(ctl::kLb0402)),
    Heading(C(ctl::kGb0401)),
    Value(C(ctl::kLb0403), E(ctl::kEd0401)),
    Value(C(ctl::kLb0404), E(ctl::kEd0402)),
    Check(ctl::kCh0401),
    Check(ctl::kCh0402),
    Value(C(ctl::kLb0405), E(ctl::kEd0403)),
    Heading(C(ctl::kGb0402)),
    Value(C(ctl::kLb0406), E(ctl::kEd0404)),
    Check(ctl::kCh0403),
    Value(C(ctl::kLb0407), E(ctl::kEd0405)),
    Value(C(ctl::kLb0408), E(ctl::kEd0406)),
    Value(C(ctl::kLb0409), E(ctl::kEd0407)),
    Value(C(ctl::kLb0410), E(ctl::kEd0408)),
    Value(C(ctl::kLb0411), E(ctl::kEd0409)),
    Heading(C(ctl::kGb0403)),
    Value(C(ctl::kLb0412), E(ctl::kEd0410)),
    Value(C(ctl::kLb0413), E(ctl::kEd0411)),
    Value(C(ctl::kLb0414), E(ctl::kEd0412)),
    Value(C(ctl::kLb0415), E(ctl::kEd0413)),
    Value(C(ctl::kLb0416), E(ctl::kEd0414)),
    Value(C(ctl::kLb0417), E(ctl::kEd0415)),
    Value(C(ctl::kLb0418), E(ctl::kEd0416)),
    kBlank,
};

constexpr Line kSection5[] = {
    Value(C(ctl::kLb0501), C(ctl::kLb0512)),
    Heading(C(ctl::kGb0501)),
    Value(C(ctl::kLb0502), E(ctl::kEd0501)),
    Value(C(ctl::kLb0503), E(ctl::kEd0502)),
    Value(C(ctl::kLb0504), E(ctl::kEd0503)),
    Value(C(ctl::kLb0505), E(ctl::kEd0504)),
    Value(C(ctl::kLb0506), E(ctl::kEd0505)),
    Value(C(ctl::kLb0507), E(ctl::kEd0506)),
    CheckValue(ctl::kCh0501, E(ctl::kEd0507)),
    Heading(C(ctl::kLb0508)),
    // Both fields from the one combo box; box 114 beside it is not printed.
    Value(Item(ctl::kCb0501), Choice(ctl::kCb0501)),
    Value(C(ctl::kLb0509), E(ctl::kEd0509)),
    Value(C(ctl::kLb0510), E(ctl::kEd0510)),
    Value(C(ctl::kLb0511), E(ctl::kEd0511)),
    kBlank,
};

constexpr Line kSection6[] = {
    Heading(C(ctl::kGb0601)),
    {Kind::SolarHeading},
    kBlank,
    {Kind::SolarRows},
    Value(C(ctl::kLb0617), E(ctl::kEd0655)),
    kBlank,
    Heading(C(ctl::kGb0602)),
    Value(C(ctl::kLb0618), E(ctl::kEd0656)),
    Value(C(ctl::kLb0619), E(ctl::kEd0657)),
    Value(C(ctl::kLb0620), E(ctl::kEd0658)),
    Value(C(ctl::kLb0621), E(ctl::kEd0659)),
    kBlank,
};

// Both heating systems are printed, whichever of them the page shows: the
// rows in use of each, and the secondary system only when it has one.
constexpr Line kSection7[] = {
    Heading(C(ctl::kLb0701)),
    Heading(C(ctl::kGb0701)),
    kOneBlank,
    HeatingRows(0),
    HeatingRows(1),
    kOneBlank,
    Heading(C(ctl::kGb0702)),
    Unit(C(ctl::kLb0729)),
    Value(C(ctl::kLb0718), E(ctl::kEd0701)),
    Value(C(ctl::kLb0719), E(ctl::kEd0702)),
    Value(C(ctl::kLb0720), E(ctl::kEd0703)),
    Value(C(ctl::kLb0721), E(ctl::kEd0704)),
    Value(C(ctl::kLb0725), E(ctl::kEd0706)),
    Value(C(ctl::kLb0722), E(ctl::kEd0707)),
    Value(C(ctl::kLb0723), E(ctl::kEd0705)),
    Value(C(ctl::kLb0724), E(ctl::kEd0708)),
    Value(C(ctl::kLb0726), E(ctl::kEd0709)),
    Value(C(ctl::kLb0727), E(ctl::kEd0710)),
    kBlank,
};

constexpr Line kSection8[] = {
    Heading(C(ctl::kLb0801)),
    Heading(C(ctl::kGb0801)),
    Value(C(ctl::kLb0802), E(ctl::kEd0801)),
    Value(C(ctl::kLb0803), E(ctl::kEd0802)),
    Value(C(ctl::kLb0804), E(ctl::kEd0803)),
    kBlank,
};

constexpr Line kSection9[] = {
    Value(C(ctl::kLb0901), C(ctl::kLb0902)),
    Heading(C(ctl::kGb0901)),
    Value(C(ctl::kLb0903), E(ctl::kEd0901)),
    Value(C(ctl::kLb0904), E(ctl::kEd0902)),
    kBlank,
    Heading(C(ctl::kGb0902)),
    Value(C(ctl::kLb0905), E(ctl::kEd0903)),
    Value(C(ctl::kLb0906), E(ctl::kEd0904)),
    kBlank,
    Heading(C(ctl::kGb0903)),
    Value(C(ctl::kLb0907), E(ctl::kEd0905)),
    Value(C(ctl::kLb0908), E(ctl::kEd0906)),
    // The water heater chosen heads the row of its efficiency.
    Heading(Choice(ctl::kCb0903)),
    Value(C(ctl::kLb0909), E(ctl::kEd0907)),
    Value(C(ctl::kLb0920), E(ctl::kEd0918)),
    Value(C(ctl::kLb0910), E(ctl::kEd0908)),
    kBlank,
    Heading(C(ctl::kGb0904)),
    Value(C(ctl::kLb0911), E(ctl::kEd0909)),
    Value(C(ctl::kLb0912), E(ctl::kEd0910)),
    Value(C(ctl::kLb0913), E(ctl::kEd0911)),
    Value(C(ctl::kLb0914), E(ctl::kEd0912)),
    Check(ctl::kCh0901),
    Value(C(ctl::kLb0915), E(ctl::kEd0913)),
    // The chosen mechanical ventilation and keep-hot facility head the row
    // of the box each drives.
    Heading(Choice(ctl::kCb0901)),
    Value(C(ctl::kLb0916), E(ctl::kEd0914)),
    Check(ctl::kCh0902),
    Value(C(ctl::kLb0918), E(ctl::kEd0916)),
    Heading(Choice(ctl::kCb0902)),
    Value(C(ctl::kLb0917), E(ctl::kEd0915)),
    Value(C(ctl::kLb0919), E(ctl::kEd0917)),
    kBlank,
};

constexpr Line kSection10[] = {
    ThreeValue(C(ctl::kLb1001), C(ctl::kLb1002), C(ctl::kLb1003), C(ctl::kLb1004)),
    Heading(C(ctl::kGb1001)),
    ThreeValue(C(ctl::kLb1008), E(ctl::kEd1001), E(ctl::kEd1002), E(ctl::kEd1003)),
    ThreeValue(C(ctl::kLb1009), E(ctl::kEd1004), E(ctl::kEd1005), E(ctl::kEd1006)),
    kBlank,
    Heading(C(ctl::kGb1002)),
    Value(C(ctl::kLb1010), E(ctl::kEd1007)),
    Value(C(ctl::kLb1012), E(ctl::kEd1010)),
    TwoValue(C(ctl::kLb1011), E(ctl::kEd1008), E(ctl::kEd1009)),
    TwoValue(C(ctl::kLb1013), E(ctl::kEd1011), E(ctl::kEd1012)),
    TwoValue(C(ctl::kLb1014), E(ctl::kEd1013), E(ctl::kEd1014)),
    kBlank,
    Heading(C(ctl::kGb1003)),
    TwoValue(C(ctl::kLb1015), E(ctl::kEd1015), E(ctl::kEd1016)),
    ThreeValue(C(ctl::kLb1016), E(ctl::kEd1017), E(ctl::kEd1018), E(ctl::kEd1019)),
    Value(C(ctl::kLb1017), E(ctl::kEd1020)),
    Value(C(ctl::kLb1018), E(ctl::kEd1021)),
    Value(C(ctl::kLb1019), E(ctl::kEd1022)),
    kBlank,
    Heading(C(ctl::kGb1004)),
    ThreeValue(C(ctl::kLb1020), E(ctl::kEd1023), E(ctl::kEd1024), E(ctl::kEd1025)),
    ThreeValue(C(ctl::kLb1021), E(ctl::kEd1026), E(ctl::kEd1027), E(ctl::kEd1028)),
    Value(C(ctl::kLb1022), E(ctl::kEd1029)),
    kBlank,
};

// The band letter beside the rating is not printed.
constexpr Line kSection11[] = {
    Heading(C(ctl::kGb1101)),
    Value(C(ctl::kLb1102), E(ctl::kEd1101)),
    Value(C(ctl::kLb1103), E(ctl::kEd1102)),
    Value(C(ctl::kLb1104), E(ctl::kEd1103)),
    Value(C(ctl::kLb1105), E(ctl::kEd1104)),
    kBlank,
};

// The column headings start with a blank and three blanks as their row
// caption; the row "Space and water heating 107" and the group "Community
// Scheme" are not printed.
constexpr Line kSection12[] = {
    Heading(C(ctl::kLb1201)),
    ThreeValue(Text(" "), C(ctl::kLb1202), C(ctl::kLb1203), C(ctl::kLb1204)),
    ThreeValue(Text("   "), C(ctl::kLb1205), C(ctl::kLb1206), C(ctl::kLb1207)),
    Heading(C(ctl::kGb1201)),
    ThreeValue(C(ctl::kLb1208), E(ctl::kEd1201), E(ctl::kEd1202), E(ctl::kEd1203)),
    ThreeValue(C(ctl::kLb1209), E(ctl::kEd1204), E(ctl::kEd1205), E(ctl::kEd1206)),
    ThreeValue(C(ctl::kLb1210), E(ctl::kEd1207), E(ctl::kEd1208), E(ctl::kEd1209)),
    Heading(C(ctl::kGb1203)),
    ThreeValue(C(ctl::kLb1217), E(ctl::kEd1224), E(ctl::kEd1225), E(ctl::kEd1226)),
    ThreeValue(C(ctl::kLb1216), E(ctl::kEd1221), E(ctl::kEd1222), E(ctl::kEd1223)),
    ThreeValue(C(ctl::kLb1215), E(ctl::kEd1218), E(ctl::kEd1219), E(ctl::kEd1220)),
    ThreeValue(C(ctl::kLb1214), E(ctl::kEd1233), E(ctl::kEd1232), E(ctl::kEd1217)),
    Value(C(ctl::kLb1219), E(ctl::kEd1230)),
    Heading(C(ctl::kGb1204)),
    Value(C(ctl::kLb1220), E(ctl::kEd1231)),
    kBlank,
};

// "Collector type" is paired with box 367, the box on its row of the page;
// the chosen type follows as a sub-heading, then box 367 again under its own
// caption.
constexpr Line kSection13[] = {
    Heading(C(ctl::kLb1301)),
    Heading(C(ctl::kGb1301)),
    Check(ctl::kCh1301),
    Value(C(ctl::kLb1302), E(ctl::kEd1301)),
    Value(C(ctl::kLb1303), E(ctl::kEd1302)),
    Value(C(ctl::kLb1304), E(ctl::kEd1303)),
    Value(C(ctl::kLb1305), E(ctl::kEd1304)),
    Value(C(ctl::kLb1306), E(ctl::kEd1305)),
    Value(C(ctl::kLb1307), E(ctl::kEd1306)),
    Value(C(ctl::kLb1308), E(ctl::kEd1307)),
    Value(C(ctl::kLb1309), E(ctl::kEd1308)),
    Heading(Choice(ctl::kCb1301)),
    Value(C(ctl::kLb1310), E(ctl::kEd1308)),
    Value(C(ctl::kLb1311), E(ctl::kEd1309)),
    Value(C(ctl::kLb1312), E(ctl::kEd1310)),
    kBlank,
    Heading(C(ctl::kGb1302)),
    Value(C(ctl::kLb1313), E(ctl::kEd1311)),
    Value(C(ctl::kLb1314), E(ctl::kEd1312)),
    Value(C(ctl::kLb1315), E(ctl::kEd1313)),
    Value(C(ctl::kLb1316), E(ctl::kEd1314)),
    Value(C(ctl::kLb1317), E(ctl::kEd1315)),
    Value(C(ctl::kLb1318), E(ctl::kEd1316)),
    Value(C(ctl::kLb1319), E(ctl::kEd1317)),
    kBlank,
};

constexpr std::span<const Line> kSections[kSectionCount] = {
    kSection1, kSection2, kSection3, kSection4,  kSection5,  kSection6, kSection7,
    kSection8, kSection9, kSection10, kSection11, kSection12, kSection13,
};

constexpr int kChoiceFallbackMessage = 15;

// Solar table: nine rows, each a label and the boxes from
// solar::FirstBoxOf(i).
constexpr std::array<layout::ControlName, solar::kRows> kSolarRowLabels = {
    ctl::kLb0608, ctl::kLb0609, ctl::kLb0610, ctl::kLb0611, ctl::kLb0612,
    ctl::kLb0613, ctl::kLb0614, ctl::kLb0615, ctl::kLb0616};
constexpr std::array<std::string_view, 6> kSolarColumnLabels = {ctl::kLb0602, ctl::kLb0603, ctl::kLb0604,
                                                                 ctl::kLb0605, ctl::kLb0606, ctl::kLb0607};

// Heating systems: the labels of the seven rows 1..7, boxes from
// heating::FirstBoxOf(s, r).
constexpr std::array<layout::ControlName, heating::kRows> kHeatingRowLabels = {
    ctl::kLb0704, ctl::kLb0706, ctl::kLb0708, ctl::kLb0710, ctl::kLb0712, ctl::kLb0714, ctl::kLb0716};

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
    Add(SolarHeadingRow(ReportText(view_.Caption(ctl::kLb0601)), columns));
  }

  void WriteSolarRows() {
    const Worksheet& ws = view_.Data();
    for (int i = 0; i < solar::kRows; ++i) {
      const int k = solar::FirstBoxOf(i);
      std::array<double, solar::kBoxesPerRow> values{};
      for (int j = 0; j < solar::kBoxesPerRow; ++j) values[static_cast<std::size_t>(j)] = ws.Vals[k + j];
      Add(SolarRowLine(ReportText(view_.Caption(kSolarRowLabels[static_cast<std::size_t>(i)])), values, separator_));
    }
  }

  void WriteHeatingRows(int system) {
    const Worksheet& ws = view_.Data();
    if (system != 0 && !HeatingSystemInUse(ws, system)) return;
    if (system != 0) Add(" ");
    Add(SelectionLine(ReportText(view_.Caption(ctl::kLb0702)),
                      ReportText(view_.Caption(system == 0 ? ctl::kBu0701 : ctl::kBu0702))));
    for (const int row : heating::kAllRows) {
      if (!HeatingRowInUse(ws, system, row)) continue;
      const int b = heating::FirstBoxOf(system, row);
      const std::array<double, 3> values = {ws.Vals[b], ws.Vals[b + 1], ws.Vals[b + 2]};
      // The picked Table 4 line's description; the row's caption until one
      // is picked.
      const std::string picked = ws.ProjData[heating::DescriptionRowOf(system, row)].Text();
      const std::string caption = picked.empty() ? view_.Caption(kHeatingRowLabels[static_cast<std::size_t>(row - 1)]) : picked;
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
