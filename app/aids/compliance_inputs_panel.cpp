/*
 * Edits the inputs of the summer overheating check and the other inputs of the compliance report,
 * each combo box or line edit bound to one worksheet option; the dwelling type is bound to a
 * project text row. As rows are built they are registered in captions_, choices_ and numbers_.
 * Fill then reads the worksheet into the widgets with their signals blocked, and rebuilds
 * captions, group titles and list items only when the language option changes. User edits go back
 * through document.SetOpt or document.Change, and only when the stored value differs. Numbers are
 * stored as integers scaled by each row's factor, and 0 means not entered.
 */
#include "app/aids/compliance_inputs_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "app/widgets/ui_text.h"
#include "compliance/compliance_inputs.h"
#include "compliance/compliance_text.h"
#include "compliance/summer_overheating.h"
#include "compliance/summer_table.h"
#include "input/number_input.h"

namespace wendrel::app {

namespace {

using compliance::Text;
namespace so = compliance::summer_opt;
namespace slot = compliance::slot;

QString Say(Text id) { return FromUtf8(compliance::TextOf(id)); }

// The items of a list message ("a|b|c"), valued 1, 2, 3 after the first.
QStringList Parts(Msg id) { return MesText(id).split(u'|'); }

QString Label(std::string_view key, bool dutch) {
  return FromUtf8(compliance::BuiltInSummerTable().Label(key, dutch));
}

// KeyOf("orientation_", 2) gives "orientation_2", the key looked up in the built-in summer table.
QString KeyOf(const char* prefix, int value) {
  return QString::fromLatin1(prefix) + QString::number(value);
}

}  // namespace

ComplianceInputsPanel::ComplianceInputsPanel(const WindowContext& context, std::function<void(const QString&)> help,
                                             QWidget* parent)
    : QWidget(parent), context_(context), help_(std::move(help)) {
  setObjectName(QStringLiteral("ComplianceInputs"));
  auto* columns = new QHBoxLayout(this);

  // The summer overheating check.
  auto* summer = new QGroupBox(this);
  summer->setObjectName(QStringLiteral("ComplianceSummerGroup"));
  groups_.push_back(summer);
  auto* summer_form = new QFormLayout(summer);
  summer_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // Each caption goes through AddCaption, so its text function runs again on a change of language.
  const auto row = [this](QFormLayout* form, std::function<QString()> caption, QWidget* field) {
    form->addRow(AddCaption(std::move(caption)), field);
  };
  row(summer_form, [] { return MesText(Msg::kCwRegion); }, AddChoice(so::kRegion, Items::Region));
  row(summer_form, [] { return MesText(Msg::kCwOpening); }, AddChoice(so::kWindowOpening, Items::Opening));
  row(summer_form, [] { return MesText(Msg::kCwTypedAirChange); },
      AddNumber(so::kTypedAirChange, Msg::kCwTypedAirChange, compliance::kHundredths, 2, 0, 50));
  row(summer_form, [] { return MesText(Msg::kCwStoreys); }, AddChoice(so::kStoreys, Items::Storeys));
  row(summer_form, [] { return MesText(Msg::kCwCross); }, AddChoice(so::kCrossVentilation, Items::Cross));
  row(summer_form, [] { return MesText(Msg::kCwBlinds); }, AddChoice(so::kBlinds, Items::Blinds));
  row(summer_form, [] { return MesText(Msg::kCwBlindsClosed); },
      AddNumber(so::kBlindsClosedPercent, Msg::kCwBlindsClosed, 1, 0, 0, 100));
  row(summer_form, [] { return MesText(Msg::kCwOvershading); }, AddChoice(so::kOvershading, Items::Overshading));
  row(summer_form, [] { return MesText(Msg::kCwMass); }, AddChoice(so::kThermalMass, Items::Mass));
  row(summer_form, [] { return MesText(Msg::kCwTypedTmp); },
      AddNumber(so::kTypedTmp, Msg::kCwTypedTmp, compliance::kTenths, 1, 0, 1000));

  // The overhangs, one row per orientation of page 6 (the rooflights row is
  // never shaded by one).
  auto* overhangs = new QGroupBox(summer);
  overhangs->setObjectName(QStringLiteral("ComplianceOverhangs"));
  groups_.push_back(overhangs);
  auto* grid = new QGridLayout(overhangs);
  grid->addWidget(AddCaption([] { return MesText(Msg::kCwOverhangRatio); }), 0, 1);
  grid->addWidget(AddCaption([] { return MesText(Msg::kCwOverhangWidth); }), 0, 2);
  // The overhang options are consecutive, kFirstOverhangRatio + r and kFirstOverhangWidth + r, one
  // pair per row r.
  for (int r = 0; r < compliance::kWindowRows - 1; ++r) {
    // r is captured by value, so each label reads its own orientation in the current language at
    // every Fill.
    grid->addWidget(AddCaption([this, r] { return Label(KeyOf("orientation_", r).toStdString(), Dutch()); }), r + 1,
                    0);
    grid->addWidget(AddNumber(so::kFirstOverhangRatio + r, Msg::kCwOverhangRatio, compliance::kHundredths, 2, 0, 10),
                    r + 1, 1);
    grid->addWidget(AddChoice(so::kFirstOverhangWidth + r, Items::Width), r + 1, 2);
  }
  grid->setColumnStretch(2, 1);
  summer_form->addRow(overhangs);

  // The report's other inputs.
  auto* services = new QGroupBox(this);
  services->setObjectName(QStringLiteral("ComplianceServicesGroup"));
  groups_.push_back(services);
  auto* services_form = new QFormLayout(services);
  services_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  row(services_form, [] { return MesText(Msg::kCwStage); }, AddChoice(slot::kStage, Items::Stage));
  // The dwelling type is no option, so it is kept outside choices_ and numbers_ and handled by
  // DwellingTypeTyped. kProjTextMax limits its length.
  dwelling_type_ = new QLineEdit(services);
  dwelling_type_->setObjectName(QStringLiteral("ComplianceDwellingType"));
  dwelling_type_->setMaxLength(kProjTextMax);
  connect(dwelling_type_, &QLineEdit::editingFinished, this, [this] { DwellingTypeTyped(); });
  row(services_form, [] { return MesText(Msg::kCwDwellingType); }, dwelling_type_);
  row(services_form, [] { return MesText(Msg::kCwAirBasis); }, AddChoice(slot::kAirPermeabilityBasis, Items::AirBasis));
  row(services_form, [] { return MesText(Msg::kCwOtherKind); }, AddChoice(slot::kOtherElementKind, Items::OtherKind));
  row(services_form, [] { return MesText(Msg::kCwApprovedDetails); },
      AddChoice(slot::kApprovedDetails, Items::YesNo));
  row(services_form, [] { return MesText(Msg::kCwMainIsBoiler); }, AddChoice(slot::kMainIsBoiler, Items::YesNo));
  // The seven yes/no service controls share Items::YesNo and take their captions from the
  // compliance texts.
  const std::pair<int, Text> yes_no[] = {
      {slot::kProgrammer, Text::kProgrammer},
      {slot::kRoomThermostat, Text::kRoomThermostat},
      {slot::kTrvs, Text::kTrvs},
      {slot::kBoilerInterlock, Text::kBoilerInterlock},
      {slot::kWaterTiming, Text::kWaterTiming},
      {slot::kCylinderThermostat, Text::kCylinderThermostat},
      {slot::kPrimaryPipeworkInsulated, Text::kPrimaryPipework}};
  for (const auto& item : yes_no) {
    const Text caption = item.second;
    row(services_form, [caption] { return Say(caption); }, AddChoice(item.first, Items::YesNo));
  }
  auto* note = AddCaption([] { return MesText(Msg::kCwInputsNote); });
  note->setWordWrap(true);
  services_form->addRow(note);

  columns->addWidget(summer, 3);
  columns->addWidget(services, 2, Qt::AlignTop);
  // Called last, because it needs every caption, choice and number row registered.
  Fill();
}

// Any non-zero language option counts as Dutch.
bool ComplianceInputsPanel::Dutch() const { return context_.Ws().Opts[opt::kLanguage] != 0; }

QLabel* ComplianceInputsPanel::AddCaption(std::function<QString()> text) {
  auto* label = new QLabel(this);
  captions_.push_back({label, std::move(text)});
  return label;
}

QComboBox* ComplianceInputsPanel::AddChoice(int opt, Items items) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(QStringLiteral("ComplianceOpt%1").arg(opt));
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(20);
  // values stays empty until SetItems fills it in step with the combo's items.
  choices_.push_back({opt, items, combo, {}});
  const std::size_t index = choices_.size() - 1;
  // The row is captured by index, not by reference: choices_ grows as rows are added, and a
  // reallocation would leave references dangling.
  connect(combo, &QComboBox::activated, this, [this, index](int item) { ChoiceChosen(choices_[index], item); });
  return combo;
}

QLineEdit* ComplianceInputsPanel::AddNumber(int opt, Msg caption, double scale, int decimals, double low, double high) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("ComplianceOpt%1").arg(opt));
  edit->setAlignment(Qt::AlignRight);
  edit->setMaximumWidth(90);
  numbers_.push_back({opt, caption, scale, decimals, low, high, edit});
  const std::size_t index = numbers_.size() - 1;
  // Captured by index for the same reason as the choices: numbers_ may reallocate while the panel
  // is built.
  connect(edit, &QLineEdit::editingFinished, this, [this, index] { NumberTyped(numbers_[index]); });
  return edit;
}

QComboBox* ComplianceInputsPanel::Choice(int opt_index) const {
  // Returns the first row with this option, or nullptr when no control sets it.
  for (const ChoiceRow& row : choices_)
    if (row.opt == opt_index) return row.combo;
  return nullptr;
}

QLineEdit* ComplianceInputsPanel::Number(int opt_index) const {
  for (const NumberRow& row : numbers_)
    if (row.opt == opt_index) return row.edit;
  return nullptr;
}

void ComplianceInputsPanel::SetItems(ChoiceRow& row, bool dutch) {
  // Builds value and text pairs, so combo item i stands for values[i]. Region values are the
  // table's region codes, after 0 for not entered.
  std::vector<std::pair<int, QString>> items;
  const QString not_entered = MesText(Msg::kSummerNotEntered);
  const QString not_stated = Say(Text::kNotStated);
  const auto labels = [&](const char* prefix, int first, int last) {
    for (int v = first; v <= last; ++v) items.emplace_back(v, Label(KeyOf(prefix, v).toStdString(), dutch));
  };
  // List messages become values 1, 2, 3…, after 0 for "not stated".
  const auto parts = [&](Msg id) {
    items.emplace_back(0, not_stated);
    const QStringList texts = Parts(id);
    for (qsizetype i = 0; i < texts.size(); ++i) items.emplace_back(static_cast<int>(i) + 1, texts[i]);
  };
  switch (row.items) {
    case Items::Region:
      items.emplace_back(0, not_entered);
      for (const compliance::ClimateRegion& region : compliance::BuiltInSummerTable().regions)
        items.emplace_back(region.code, FromUtf8(dutch ? region.name_nl : region.name_en));
      break;
    case Items::Opening: items.emplace_back(0, not_entered); labels("opening_", 1, 5); break;
    case Items::Storeys: items.emplace_back(0, MesText(Msg::kCwStoreysWorksheet)); labels("storeys_", 1, 2); break;
    case Items::Cross: items.emplace_back(0, not_entered); labels("cross_", 1, 2); break;
    // Blinds has no "not entered" item: its eleven items carry the values 0 to 10.
    case Items::Blinds: labels("blinds_", 0, 10); break;
    case Items::Overshading: items.emplace_back(0, not_entered); labels("overshading_", 1, 4); break;
    case Items::Width: items.emplace_back(0, not_entered); labels("width_", 1, 2); break;
    case Items::Mass: items.emplace_back(0, not_entered); labels("mass_", 1, 4); break;
    case Items::Stage: parts(Msg::kCwStageItems); break;
    case Items::AirBasis: parts(Msg::kCwAirBasisItems); break;
    case Items::OtherKind: parts(Msg::kCwOtherKindItems); break;
    case Items::YesNo:
      items = {{0, not_stated}, {1, Say(Text::kYes)}, {2, Say(Text::kNo)}};
      break;
  }
  // Signals are blocked so that clearing and refilling the list does not report index changes.
  const QSignalBlocker quiet(row.combo);
  row.combo->clear();
  row.values.clear();
  for (const auto& [value, text] : items) {
    row.combo->addItem(text);
    row.values.push_back(value);
  }
}

QString ComplianceInputsPanel::NumberText(const NumberRow& row) const {
  const std::int32_t stored = context_.Ws().Opts[row.opt];
  // A stored 0 shows as an empty field.
  if (stored == 0) return {};
  // With scale 1 and no decimals, as for the share of blinds closed, a stored 40 shows as "40".
  return FromUtf8(compliance::Number(stored / row.scale, row.decimals, context_.separators.decimal));
}

void ComplianceInputsPanel::Fill() {
  const Worksheet& ws = context_.Ws();
  const int language = ws.Opts[opt::kLanguage];
  // Texts and items are rebuilt only when the language option changed since the last Fill. groups_
  // holds summer, overhangs and services, in the order they were pushed.
  if (language != shown_language_) {
    shown_language_ = language;
    const bool dutch = Dutch();
    for (const Caption& caption : captions_) caption.label->setText(caption.text());
    groups_[0]->setTitle(MesText(Msg::kCwSummerGroup));
    groups_[1]->setTitle(MesText(Msg::kCwOverhangs));
    groups_[2]->setTitle(MesText(Msg::kCwServicesGroup));
    for (ChoiceRow& row : choices_) SetItems(row, dutch);
  }
  for (const ChoiceRow& row : choices_) {
    const std::int32_t stored = ws.Opts[row.opt];
    int item = 0;  // a value no item has (a damaged file) shows as not entered, as the check reads it
    for (std::size_t i = 0; i < row.values.size(); ++i)
      if (row.values[i] == stored) item = static_cast<int>(i);
    // The index is set only when it differs, with signals blocked, so showing the worksheet writes
    // nothing back.
    if (row.combo->currentIndex() != item) {
      const QSignalBlocker quiet(row.combo);
      row.combo->setCurrentIndex(item);
    }
  }
  for (const NumberRow& row : numbers_) {
    const QString text = NumberText(row);
    if (row.edit->text() != text) {
      const QSignalBlocker quiet(row.edit);
      row.edit->setText(text);
    }
  }
  const QString type = FromUtf8(ws.ProjData[compliance::kDwellingTypeRow].Text());
  if (dwelling_type_->text() != type) {
    const QSignalBlocker quiet(dwelling_type_);
    dwelling_type_->setText(type);
  }
}

void ComplianceInputsPanel::ChoiceChosen(const ChoiceRow& row, int index) {
  // An index outside the list is ignored. Choosing the item already stored changes nothing in the
  // document.
  if (index < 0 || index >= static_cast<int>(row.values.size())) return;
  const std::int32_t value = row.values[static_cast<std::size_t>(index)];
  if (context_.Ws().Opts[row.opt] == value) return;
  context_.document.SetOpt(row.opt, value);
}

void ComplianceInputsPanel::NumberTyped(NumberRow& row) {
  const QString typed = row.edit->text().trimmed();
  // A field left with the text already shown for the stored value, such as one tabbed through
  // untouched, does nothing.
  if (typed == NumberText(row)) return;
  std::int32_t value = 0;
  // An empty field stores 0, which reads back as not entered.
  if (!typed.isEmpty()) {
    const std::optional<double> number = ParseBoxNumber(typed.toStdString(), context_.separators);
    // An entry that cannot be read is reported and the field is reset to the stored value.
    if (!number) {
      context_.dialogs.Message(QStringLiteral("\"") + typed + QStringLiteral("\"") + MesText(Msg::kNotANumber) +
                               MesText(row.caption) + MesText(Msg::kLeftAsItWas));
      row.edit->setText(NumberText(row));
      return;
    }
    // The typed value is checked before scaling. For the share of blinds closed, with range 0 to
    // 100, 150 is refused with the bounds in the message.
    if (*number < row.low || *number > row.high) {
      const char decimal = context_.separators.decimal;
      context_.dialogs.Message(MesText(Msg::kCwOutOfRange)
                                   .arg(MesText(row.caption),
                                        FromUtf8(compliance::Number(row.low, row.decimals, decimal)),
                                        FromUtf8(compliance::Number(row.high, row.decimals, decimal))));
      row.edit->setText(NumberText(row));
      return;
    }
    // Rounded to the nearest stored unit: 37.6 with scale 1 is stored as 38.
    value = static_cast<std::int32_t>(std::lround(*number * row.scale));
  }
  // An equal value is not written, but the field is reset to its canonical form; "40.0" with scale
  // 1 becomes "40".
  if (context_.Ws().Opts[row.opt] == value) {
    row.edit->setText(NumberText(row));
    return;
  }
  context_.document.SetOpt(row.opt, value);
}

void ComplianceInputsPanel::DwellingTypeTyped() {
  const std::string typed = dwelling_type_->text().trimmed().toStdString();
  // The callback returns false when the trimmed text already equals the stored one, and true after
  // it sets the new text.
  context_.document.Change([&typed](Worksheet& ws) {
    if (ws.ProjData[compliance::kDwellingTypeRow].Text() == typed) return false;
    ws.ProjData[compliance::kDwellingTypeRow].SetText(typed);
    return true;
  });
}

void ComplianceInputsPanel::keyPressEvent(QKeyEvent* event) {
  // F1 opens the panel's help topic when a help callback was given. Other keys, and F1 without a
  // callback, go to QWidget.
  if (event->key() == Qt::Key_F1 && help_) {
    help_(QString::fromLatin1(kComplianceInputsHelp));
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace wendrel::app
