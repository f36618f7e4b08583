/*
 * Builds the dialog for one construction and keeps its working current. The constructor builds
 * either the ground-floor form or the layer table, depending on whether the starting construction
 * is a floor. Every field, combo and cell change calls Recalculate. Recalculate reads the fields
 * back into a Construction through Current, runs WorkOut, shows the working lines and enables OK
 * only when a U came out. The filling_ flag silences Recalculate while Show, AddLayer or
 * ChooseMaterial write several fields, so that one recalculation follows the whole fill. Numbers
 * are shown with the window's decimal separator and read back with either a comma or a point.
 */
#include "app/aids/u_value_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "app/frame/dialogs.h"
#include "app/pages/report_pdf.h"
#include "app/widgets/ui_text.h"
#include "construction/file_words.h"
#include "construction/working_text.h"

namespace wendrel::app {

namespace {

using construction::Construction;
using construction::Layer;
using construction::LayerKind;

// The columns of the layers' table.
enum Column { kKind, kThickness, kMaterial, kLambda, kFraction, kBridgeMaterial, kBridgeLambda, kOpenings, kColumns };
// The kinds of the first column, in the order of their texts.
enum KindItem { kLayerItem, kBridgedItem, kAirUnventilated, kAirSlightly, kAirWell };

// A message text holds its combo items or labels separated by '|', and this splits them into a
// list.
QStringList Items(Msg id) { return MesText(id).split(u'|'); }

// Gives the index of the kind combo's item for a layer. Bridged and homogeneous layers map
// directly, while an air layer picks its item by its ventilation. A ventilation outside the three
// cases falls back to the unventilated item.
int KindItemOf(const Layer& layer) {
  switch (layer.kind) {
    case LayerKind::kHomogeneous: return kLayerItem;
    case LayerKind::kBridged: return kBridgedItem;
    case LayerKind::kAir: break;
  }
  switch (layer.ventilation) {
    case construction::AirVentilation::kUnventilated: return kAirUnventilated;
    case construction::AirVentilation::kSlightly: return kAirSlightly;
    case construction::AirVentilation::kWell: return kAirWell;
  }
  return kAirUnventilated;
}

}  // namespace

// The element and the floor flag come from `start` and never change afterwards. The floor flag
// decides which form is built, and Show only fills a construction of the same sort.
UValueDialog::UValueDialog(Dialogs& dialogs, FileDialogState& save_dialog, NumberSeparators separators,
                           const Construction& start, construction::MaterialsInUse materials,
                           std::vector<Construction> library, QString user_library, QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      save_dialog_(save_dialog),
      separators_(separators),
      element_(start.element),
      floor_(start.floor),
      materials_(std::move(materials)),
      library_(std::move(library)),
      user_library_(std::move(user_library)) {
  setObjectName(QStringLiteral("UValueDialog"));
  setWindowTitle(MesText(Msg::kUvDialogTitle).replace(QStringLiteral("%1"),
                                                       FromUtf8(construction::ElementName(element_))));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("UvName"));
  top->addRow(MesText(Msg::kUvName), name_);
  layout->addLayout(top);
  connect(name_, &QLineEdit::textChanged, this, [this] { Recalculate(); });

  // Each edit and combo made here recalculates on change. Recalculate itself returns early while
  // filling_ is set.
  const auto edit = [this](const char* name) {
    auto* line = new QLineEdit(this);
    line->setObjectName(QString::fromLatin1(name));
    connect(line, &QLineEdit::textChanged, this, [this] { Recalculate(); });
    return line;
  };
  const auto combo = [this](const char* name, const QStringList& items) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
    return box;
  };

  if (floor_) {
    auto* form = new QFormLayout;
    // The two label lists are joined into twelve labels: the kind, six edits, soil, edge, and
    // three edge edits. label() gives an empty text past the end instead of indexing out of range.
    const QStringList labels = Items(Msg::kUvFloorLabels) + Items(Msg::kUvFloorLabels2);
    const auto label = [&labels](int i) { return i < labels.size() ? labels[i] : QString(); };
    floor_kind_ = combo("UvFloorKind", Items(Msg::kUvFloorKinds));
    form->addRow(label(0), floor_kind_);
    const char* names[] = {"UvArea", "UvPerimeter", "UvWall", "UvInsulation", "UvInsulationLambda", "UvFinishes"};
    // The order of floor_edits_ must match values[] in Show and v[] in Current. The first six are
    // read as indices 0 to 5, and the three edge edits that follow soil and edge become indices 6
    // to 8.
    for (int i = 0; i < 6; ++i) {
      floor_edits_.push_back(edit(names[i]));
      form->addRow(label(i + 1), floor_edits_.back());
    }
    soil_ = combo("UvSoil", Items(Msg::kUvSoils));
    form->addRow(label(7), soil_);
    edge_ = combo("UvEdge", Items(Msg::kUvEdgeKinds));
    form->addRow(label(8), edge_);
    const char* edge_names[] = {"UvEdgeLength", "UvEdgeMm", "UvEdgeLambda"};
    for (int i = 0; i < 3; ++i) {
      floor_edits_.push_back(edit(edge_names[i]));
      form->addRow(label(9 + i), floor_edits_.back());
    }
    layout->addLayout(form);
  } else {
    auto* flow = new QFormLayout;
    heat_flow_ = combo("UvHeatFlow", Items(Msg::kUvHeatFlows));
    flow->addRow(MesText(Msg::kUvHeatFlowLabel), heat_flow_);
    layout->addLayout(flow);
    layers_ = new QTableWidget(0, kColumns, this);
    layers_->setObjectName(QStringLiteral("UvLayers"));
    layers_->setHorizontalHeaderLabels(Items(Msg::kUvLayerColumns));
    layers_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layers_->horizontalHeader()->setSectionResizeMode(kMaterial, QHeaderView::Stretch);
    layers_->horizontalHeader()->setSectionResizeMode(kBridgeMaterial, QHeaderView::Stretch);
    layers_->setMinimumSize(880, 200);
    // itemChanged also fires for every setItem that AddLayer and ChooseMaterial make. filling_
    // keeps those calls from recalculating mid-row.
    connect(layers_, &QTableWidget::itemChanged, this, [this] { Recalculate(); });
    layout->addWidget(layers_);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, Msg text) {
      auto* b = new QPushButton(MesText(text), this);
      b->setObjectName(QString::fromLatin1(name));
      // Without this, the button would be an auto-default push button, and Enter could press it
      // instead of OK.
      b->setAutoDefault(false);
      buttons->addWidget(b);
      return b;
    };
    connect(button("UvAddLayer", Msg::kUvAddLayer), &QPushButton::clicked, this, [this] {
      Layer layer;
      // A new layer is 100 mm thick, and every other field keeps Layer's defaults.
      layer.thickness_mm = 100;
      AddLayer(layer);
    });
    connect(button("UvRemoveLayer", Msg::kUvRemoveLayer), &QPushButton::clicked, this, [this] {
      // With no current row nothing is removed, but the working is still recalculated.
      if (layers_->currentRow() >= 0) layers_->removeRow(layers_->currentRow());
      Recalculate();
    });
    connect(button("UvMaterial", Msg::kUvChooseMaterial), &QPushButton::clicked, this, &UValueDialog::ChooseMaterial);
    buttons->addStretch();
    layout->addLayout(buttons);
  }

  auto* working_label = new QLabel(MesText(Msg::kUvWorking), this);
  layout->addWidget(working_label);
  working_ = new QPlainTextEdit(this);
  working_->setObjectName(QStringLiteral("UvWorking"));
  working_->setReadOnly(true);
  working_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  working_->setMinimumHeight(220);
  layout->addWidget(working_);

  // ok_ is kept so that Recalculate can switch it on and off with the U.
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = box->button(QDialogButtonBox::Ok);
  ok_->setObjectName(QStringLiteral("UvOk"));
  const auto extra = [this, box](const char* name, Msg text) {
    auto* b = box->addButton(MesText(text), QDialogButtonBox::ActionRole);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  connect(extra("UvStartFrom", Msg::kUvFromLibrary), &QPushButton::clicked, this, &UValueDialog::StartFrom);
  connect(extra("UvAddToLibrary", Msg::kUvAddToLibrary), &QPushButton::clicked, this, &UValueDialog::AddToLibrary);
  connect(extra("UvPrint", Msg::kUvPrint), &QPushButton::clicked, this, &UValueDialog::Print);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
  // Called last, once working_ and ok_ exist, because it ends in a recalculation that uses both.
  Show(start);
}

QString UValueDialog::Number(double value) const {
  QString text = FromUtf8(construction::FormatNumber(value));
  if (separators_.decimal != '.') text.replace(u'.', QChar::fromLatin1(separators_.decimal));
  return text;
}

// A comma is turned into a point first, so "0,035" and "0.035" both read as 0.035, whatever the
// window's separator is.
std::optional<double> UValueDialog::ReadNumber(const QString& text) const {
  QString plain = text.trimmed();
  plain.replace(u',', u'.');
  return construction::ParseNumber(plain.toStdString());
}

void UValueDialog::AddLayer(const Layer& layer) {
  // std::exchange saves the caller's flag. When Show calls this, filling_ stays on after the
  // restore, and the Recalculate at the end does nothing until Show clears it.
  const bool filling = std::exchange(filling_, true);
  const int row = layers_->rowCount();
  layers_->insertRow(row);
  // The kind is a combo placed in the cell rather than an item, so its changes arrive through its
  // own signal.
  auto* kind = new QComboBox(layers_);
  kind->addItems(Items(Msg::kUvLayerKinds));
  kind->setCurrentIndex(KindItemOf(layer));
  connect(kind, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
  layers_->setCellWidget(row, kKind, kind);
  const auto set = [this, row](int column, const QString& text) {
    layers_->setItem(row, column, new QTableWidgetItem(text));
  };
  // Columns that the layer's kind does not use stay empty. An air layer has no λ, only a bridged
  // layer has a fraction and second material, and only a slightly ventilated air layer has
  // openings.
  const bool air = layer.kind == LayerKind::kAir;
  const bool bridged = layer.kind == LayerKind::kBridged;
  set(kThickness, Number(layer.thickness_mm));
  set(kMaterial, FromUtf8(layer.name));
  set(kLambda, air ? QString() : Number(layer.lambda));
  set(kFraction, bridged ? Number(layer.fraction) : QString());
  set(kBridgeMaterial, bridged ? FromUtf8(layer.bridge_name) : QString());
  set(kBridgeLambda, bridged ? Number(layer.bridge_lambda) : QString());
  set(kOpenings, layer.ventilation == construction::AirVentilation::kSlightly ? Number(layer.openings_mm2_per_m)
                                                                               : QString());
  filling_ = filling;
  Recalculate();
}

void UValueDialog::Show(const Construction& c) {
  filling_ = true;
  name_->setText(FromUtf8(c.name));
  // A construction of the other sort (a floor in a layered dialog, or the reverse) only sets the
  // name. The rest of the form keeps what it holds.
  if (floor_ && c.floor) {
    const construction::FloorInput& f = c.floor_input;
    // Index 0 is a slab and 1 is suspended timber, which is the same mapping Current reads back.
    floor_kind_->setCurrentIndex(f.kind == construction::FloorKind::kSlab ? 0 : 1);
    const double values[] = {f.area,         f.perimeter, f.wall_thickness, f.insulation_mm, f.insulation_lambda,
                             f.other_r,      f.edge_length_m, f.edge_mm,    f.edge_lambda};
    for (std::size_t i = 0; i < floor_edits_.size(); ++i) floor_edits_[i]->setText(Number(values[i]));
    // The enum value is used as the combo index, so the items of kUvSoils and kUvEdgeKinds must
    // follow the enum order.
    soil_->setCurrentIndex(static_cast<int>(f.soil));
    edge_->setCurrentIndex(static_cast<int>(f.edge));
  } else if (!floor_ && !c.floor) {
    heat_flow_->setCurrentIndex(static_cast<int>(c.layered.heat_flow));
    layers_->setRowCount(0);
    for (const Layer& layer : c.layered.layers) AddLayer(layer);
    filling_ = true;
  }
  // All fields are in place, so one recalculation covers the whole fill.
  filling_ = false;
  Recalculate();
}

Construction UValueDialog::Current() const {
  Construction c;
  c.name = name_->text().trimmed().toStdString();
  c.element = element_;
  c.floor = floor_;
  // A figure that can't be read is NaN: WorkOut names it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (floor_) {
    construction::FloorInput& f = c.floor_input;
    std::vector<double> v;
    // A blank floor field counts as 0, and text that cannot be read counts as NaN. For example, an
    // empty insulation field gives 0 mm, while "abc" gives NaN, which WorkOut reports.
    for (QLineEdit* e : floor_edits_) v.push_back(e->text().trimmed().isEmpty() ? 0 : ReadNumber(e->text()).value_or(nan));
    f.kind = floor_kind_->currentIndex() == 1 ? construction::FloorKind::kSuspendedTimber : construction::FloorKind::kSlab;
    f.area = v[0];
    f.perimeter = v[1];
    f.wall_thickness = v[2];
    f.insulation_mm = v[3];
    f.insulation_lambda = v[4];
    f.other_r = v[5];
    // max(0, …) guards against currentIndex() being -1 when the combo has no selection.
    f.soil = static_cast<construction::Soil>(std::max(0, soil_->currentIndex()));
    f.edge = static_cast<construction::EdgeInsulation>(std::max(0, edge_->currentIndex()));
    f.edge_length_m = v[6];
    f.edge_mm = v[7];
    f.edge_lambda = v[8];
    return c;
  }
  c.layered.heat_flow = static_cast<construction::HeatFlow>(std::max(0, heat_flow_->currentIndex()));
  for (int row = 0; row < layers_->rowCount(); ++row) {
    const auto text = [this, row](int column) {
      const QTableWidgetItem* item = layers_->item(row, column);
      return item == nullptr ? QString() : item->text();
    };
    const auto number = [&](int column) { return ReadNumber(text(column)).value_or(nan); };
    Layer layer;
    const auto* kind = qobject_cast<const QComboBox*>(layers_->cellWidget(row, kKind));
    // A row without a kind combo is taken as an ordinary one-material layer.
    const int item = kind == nullptr ? 0 : kind->currentIndex();
    layer.thickness_mm = number(kThickness);
    layer.name = text(kMaterial).trimmed().toStdString();
    // Only the columns that belong to the row's kind are read. Text left in the other columns is
    // ignored.
    if (item == kLayerItem || item == kBridgedItem) {
      layer.kind = item == kLayerItem ? LayerKind::kHomogeneous : LayerKind::kBridged;
      layer.lambda = number(kLambda);
      if (item == kBridgedItem) {
        layer.fraction = number(kFraction);
        // The two fractions of a bridged layer add up to 1. For example, 0.88 for the first
        // material gives 0.12 for the bridge.
        layer.bridge_fraction = 1 - layer.fraction;
        layer.bridge_name = text(kBridgeMaterial).trimmed().toStdString();
        layer.bridge_lambda = number(kBridgeLambda);
      }
    } else {
      layer.kind = LayerKind::kAir;
      layer.ventilation = item == kAirUnventilated ? construction::AirVentilation::kUnventilated
                          : item == kAirSlightly   ? construction::AirVentilation::kSlightly
                                                   : construction::AirVentilation::kWell;
      if (item == kAirSlightly) layer.openings_mm2_per_m = number(kOpenings);
    }
    c.layered.layers.push_back(layer);
  }
  return c;
}

std::optional<double> UValueDialog::U() const { return u_; }

// Returns the text exactly as the working pane shows it, which is what Print writes.
QStringList UValueDialog::WorkingLines() const { return working_->toPlainText().split(u'\n'); }

void UValueDialog::Recalculate() {
  // During construction, adding combo items fires currentIndexChanged before working_ and ok_
  // exist. This test keeps those early calls out.
  if (filling_ || working_ == nullptr) return;
  const Construction c = Current();
  const construction::ConstructionResult result = construction::WorkOut(c);
  u_ = result.u;
  QStringList lines;
  for (const std::string& line : construction::WorkingLines(c, result, separators_.decimal))
    lines.append(FromUtf8(line));
  working_->setPlainText(lines.join(u'\n'));
  // While any input has a fault, WorkOut gives no U, OK stays off, and the working shows the
  // reason.
  ok_->setEnabled(u_.has_value());
}

void UValueDialog::ChooseMaterial() {
  const int row = layers_->currentRow();
  if (row < 0) return;
  const std::vector<construction::Material>& all = materials_.table.materials;
  QStringList items;
  for (const construction::Material& m : all)
    items.append(FromUtf8(m.name) + QStringLiteral(" (") + Number(m.lambda) + QStringLiteral(" W/mK, ") +
                 FromUtf8(m.source) + u')');
  const std::optional<int> chosen = dialogs_.Choose(MesText(Msg::kUvChooseMaterialPrompt), items, -1);
  // Cancelling or an index outside the list leaves the row untouched.
  if (!chosen || *chosen < 0 || *chosen >= items.size()) return;
  const std::size_t index = static_cast<std::size_t>(*chosen);
  const construction::Material& m = all[index];
  // The second material of a bridged layer when its columns are current.
  const bool second = layers_->currentColumn() >= kFraction;
  // filling_ makes the name and λ land together before the single recalculation that follows.
  filling_ = true;
  layers_->setItem(row, second ? kBridgeMaterial : kMaterial, new QTableWidgetItem(FromUtf8(m.name)));
  layers_->setItem(row, second ? kBridgeLambda : kLambda, new QTableWidgetItem(Number(m.lambda)));
  filling_ = false;
  Recalculate();
}

// Only library constructions of the dialog's sort are offered, either floor or layered. offered
// maps the chosen list index back into library_.
void UValueDialog::StartFrom() {
  std::vector<const Construction*> offered;
  QStringList items;
  for (const Construction& c : library_) {
    if (c.floor != floor_) continue;
    offered.push_back(&c);
    items.append(FromUtf8(c.name));
  }
  const std::optional<int> chosen = dialogs_.Choose(MesText(Msg::kUvChooseStart), items, -1);
  if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(offered.size())) return;
  Show(*offered[static_cast<std::size_t>(*chosen)]);
}

// Without a user library file there is nowhere to write, so only a message is shown.
void UValueDialog::AddToLibrary() {
  if (user_library_.isEmpty()) {
    dialogs_.Message(MesText(Msg::kUvNoUserFolder));
    return;
  }
  Construction c = Current();
  // The kept construction is tied to no element row, and an unnamed one takes the element's name.
  c.element = construction::Element::kNone;
  if (c.name.empty()) c.name = construction::ElementName(element_);
  const construction::LibraryWrite written = construction::AddToLibrary(user_library_.toStdString(), c);
  if (!written.ok) {
    dialogs_.Message(MesText(Msg::kCannotWrite) + user_library_ + QStringLiteral(": ") + FromUtf8(written.reason));
    return;
  }
  // Appending it here makes "Start from…" offer it at once for the rest of this dialog's life.
  library_.push_back(c);
  dialogs_.Message(MesText(Msg::kUvAddedToLibrary) + FromUtf8(c.name));
}

void UValueDialog::Print() {
  // The save dialog state is shared, so its title and PDF filter are set again before each use.
  save_dialog_.title = MesText(Msg::kUvPrintTitle);
  save_dialog_.filter = QStringLiteral("PDF|*.pdf");
  save_dialog_.filter_index = 1;
  const std::optional<QString> path = dialogs_.SaveFile(save_dialog_);
  if (!path) return;
  // The PDF holds the working lines as shown, in the same fixed-width font as the pane.
  const PdfWriteResult written =
      WriteReportPdf(*path, WorkingLines(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
  if (!written.ok) dialogs_.Message(MesText(Msg::kCannotWrite) + *path + QStringLiteral(": ") + FromUtf8(written.reason));
}

}  // namespace wendrel::app
