/*
 * Ties the worksheet's U-value rows to a construction calculator. A row button, a lookup request
 * for a U box, or a right-click on the Other row's U edit leads to Open. Open runs the dialog over
 * the shipped and user construction libraries, keeps the result in the document per element, and
 * writes the rounded U into the row's box. The constructions travel with the data file:
 * DataFileRead loads them from the file that goes with it, and DataFileWritten saves them without
 * writing over a file that was read with faults. Refresh runs on every document event and marks a
 * button "≠" where the kept construction's U differs from the typed one.
 */
#include "app/aids/u_value_calculator.h"

#include "layout/control_names.h"

#include <QFile>
#include <QMouseEvent>
#include <QToolButton>
#include <cmath>

#include "app/aids/u_value_dialog.h"
#include "app/widgets/event_hook.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/lookup_tables.h"
#include "construction/construction_file.h"
#include "construction/file_words.h"
#include "input/table_language.h"
#include "worksheet/box_names.h"

namespace wendrel::app {

namespace {

using construction::Construction;
using construction::Element;

// The buttons beside the rows, in the order of construction::kElements.
constexpr std::array<layout::ControlName, 10> kButtons{ctl::kBu0380, ctl::kBu0381, ctl::kBu0382, ctl::kBu0383,
                                                       ctl::kBu0384, ctl::kBu0385, ctl::kBu0386, ctl::kBu0387,
                                                       ctl::kBu0388, ctl::kBu0389};

// Doors, both window rows and rooflights take a whole-window U typed from a table, not a
// worked-out construction.
bool TakesWholeWindowU(Element element) {
  return element == Element::kDoors || element == Element::kWindows1 || element == Element::kWindows2 ||
         element == Element::kRooflights;
}

// Goes through QFile's local file-name encoding, since the construction functions take std::string
// paths.
std::string Path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The U-value edit of a row: the edit whose tag is the row's U box.
QWidget* UEditOf(const WindowContext& context, Element element) {
  const int box = construction::RowBoxes(element).u;
  for (QObject* component : context.components.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    // Only edits whose names start with "Ed03" count, so another control tagged with the same box
    // is passed over. The first match wins.
    if (widget != nullptr && widget->objectName().startsWith(u"Ed03") && TagOf(widget) == box)
      return widget;
  }
  return nullptr;
}

}  // namespace

UValueCalculator::UValueCalculator(const WindowContext& context, LookupTables& lookups, QString user_folder,
                                   QObject* parent)
    : QObject(parent), context_(context), lookups_(lookups), user_folder_(std::move(user_folder)) {
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    auto* button = context.Find<QToolButton>(kButtons[i]);
    buttons_[i] = button;
    // A missing button is noted and its slot left null; Refresh skips null slots.
    if (button == nullptr) {
      context.components.NoteMissing("no button " + std::string(kButtons[i].View()));
      continue;
    }
    const Element element = construction::kElements[i];
    connect(button, &QToolButton::clicked, this, [this, element] { Open(element); });
  }
  // The lookup tables can ask for the calculator by U box; OpenForBox ignores a box that belongs
  // to no row.
  lookups_.CalculateU = [this](int box) { OpenForBox(box); };
  // The Other row has no table: a right-click opens the calculator.
  if (QWidget* other = UEditOf(context, Element::kOther)) {
    auto* hook = new EventHook(this, [this](QObject*, QEvent* event) {
      // Only right-button presses are consumed; every other event passes through.
      if (event->type() != QEvent::MouseButtonPress) return false;
      if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
      Open(Element::kOther);
      return true;
    });
    hook->Watch(other);
  }
  // Every document event refreshes the buttons' marks and tips.
  context.document.Listen([this](const DocumentEvent&) { Refresh(); });
}

QString UValueCalculator::UserLibrary() const {
  return FromUtf8(construction::UserFile(Path(user_folder_), construction::kUserConstructions));
}

Construction UValueCalculator::Start(Element element) const {
  // The first construction kept for the element is reopened as it stands.
  for (const Construction& c : context_.document.Constructions)
    if (c.element == element) return c;
  Construction c;
  c.element = element;
  c.name = construction::ElementName(element);
  // A new ground floor starts from the worksheet's floor figures. Any other element starts
  // layered, with its default heat flow.
  if (element == Element::kGroundFloor) {
    c.floor = true;
    c.floor_input = construction::FloorFromWorksheet(context_.Ws());
  } else {
    c.layered.heat_flow = construction::DefaultHeatFlow(element);
  }
  return c;
}

bool UValueCalculator::OpenForBox(int box) {
  for (Element element : construction::kElements)
    if (construction::RowBoxes(element).u == box) return Open(element);
  return false;
}

bool UValueCalculator::Open(Element element) {
  // The calculator stays shut for these rows. The U edit gets its table as on a right-click, and
  // false says no U was set.
  if (TakesWholeWindowU(element)) {
    // The whole-window U stays typed: the table of typical values.
    if (QWidget* edit = UEditOf(context_, element)) lookups_.UValueBoxClicked(edit, Qt::RightButton);
    return false;
  }
  const std::int32_t language = context_.Ws().Opts[opt::kLanguage];
  const std::string app_dir = Path(context_.app_dir);
  // The shipped library in the worksheet's language comes first, with the user's own constructions
  // appended after it.
  std::vector<Construction> library =
      construction::ReadConstructions(
          app_dir + TableForLanguage(app_dir, construction::kShippedConstructions, language), false)
          .constructions;
  const QString user_library = UserLibrary();
  // An empty user-library path leaves the shipped library alone.
  if (!user_library.isEmpty()) {
    std::vector<Construction> own = construction::ReadConstructions(Path(user_library), false).constructions;
    library.insert(library.end(), own.begin(), own.end());
  }
  Construction start = Start(element);
  if (start.floor) {
    // Opened again: the floor's figures as the worksheet has them now, the
    // rest as kept; its U is worked out afresh.
    start.floor_input = construction::FloorFromWorksheet(context_.Ws(), start.floor_input);
  }
  UValueDialog dialog(context_.dialogs, context_.save_dialog, context_.separators, start,
                      construction::ReadMaterialsInUse(app_dir, Path(user_folder_), language), std::move(library),
                      user_library, &context_.window);
  // A cancelled dialog returns false and stores nothing.
  if (!context_.dialogs.RunDialog(dialog)) return false;
  const std::optional<double> u = dialog.U();
  // A dialog that gives no U leaves the document untouched.
  if (!u) return false;
  Construction kept = dialog.Current();
  // The element is set back to the row's, whatever the dialog's construction holds.
  kept.element = element;
  bool replaced = false;
  // Every kept construction of this element is replaced; an element with none gets the new one
  // appended once.
  for (Construction& c : context_.document.Constructions) {
    if (c.element == element) {
      c = kept;
      replaced = true;
    }
  }
  if (!replaced) context_.document.Constructions.push_back(kept);
  // To the box's three decimals, as the worksheet shows it.
  const double rounded = std::round(*u * 1000.0) / 1000.0;
  const int box = construction::RowBoxes(element).u;
  // When the box already holds the rounded value, it is not set again. The document is marked
  // modified and the buttons refreshed directly. Otherwise SetBox stores the new value.
  if (context_.Ws().Vals[box] == rounded) {
    context_.document.MarkModified();  // only the construction is new
    Refresh();
  } else {
    context_.document.SetBox(box, rounded);
  }
  return true;
}

void UValueCalculator::DataFileRead(const QString& data_file, bool fresh) {
  // Cleared first, so a fresh worksheet or an unreadable file never keeps the previous file's
  // constructions.
  context_.document.Constructions.clear();
  read_whole_ = true;
  // The path is remembered even for a fresh worksheet, so DataFileWritten can compare against it.
  read_from_ = FromUtf8(construction::ConstructionsPathFor(Path(data_file)));
  if (!fresh) {
    const construction::ConstructionsFile file = construction::ReadConstructions(Path(read_from_), true);
    context_.document.Constructions = file.constructions;
    // Whatever could be read is kept. Whole() decides whether a later save may write over this
    // path.
    read_whole_ = file.Whole();
    if (!file.Whole()) {
      QString why = FromUtf8(file.unreadable);
      // The first line fault, when there is one, replaces the general reason.
      if (!file.faults.empty()) why = FromUtf8(construction::LineFaultText(Path(read_from_), file.faults.front()));
      context_.dialogs.Message(MesText(Msg::kUvConstructionsUnread) + why);
    }
  }
  Refresh();
}

bool UValueCalculator::DataFileWritten(const QString& data_file) {
  const QString path = FromUtf8(construction::ConstructionsPathFor(Path(data_file)));
  // A file read with faults keeps what it holds: never written over.
  if (!read_whole_ && path == read_from_) return true;
  const FileResult written = construction::SaveDwellingConstructions(Path(data_file), context_.document.Constructions);
  if (!written.ok) {
    context_.dialogs.Message(MesText(Msg::kUvCannotSaveConstructions) + path + QStringLiteral(": ") +
                             FromUtf8(written.reason));
    return false;
  }
  // After a successful write the file counts as whole, so later saves may write over it.
  read_from_ = path;
  read_whole_ = true;
  return true;
}

void UValueCalculator::Refresh() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    QToolButton* button = buttons_[i];
    if (button == nullptr) continue;
    const Element element = construction::kElements[i];
    const Construction* kept = nullptr;
    // Every kept construction is scanned, so the last one kept for the element is the one
    // described.
    for (const Construction& c : context_.document.Constructions)
      if (c.element == element) kept = &c;
    QString tip = MesText(Msg::kUvCalculate);
    bool differs = false;
    if (kept != nullptr) {
      const construction::ConstructionResult result = construction::WorkOut(*kept);
      const QString name = FromUtf8(kept->name);
      // A construction that gives no U is named in the tip without a figure, and its button stays
      // plain.
      if (result.u) {
        QString u = FromUtf8(construction::Fixed(*result.u, 3, context_.separators.decimal));
        differs = construction::TypedUDiffers(context_.Ws(), element, *result.u);
        tip = (differs ? MesText(Msg::kUvRowDiffers) : MesText(Msg::kUvRowConstruction))
                  .replace(QStringLiteral("%1"), name)
                  .replace(QStringLiteral("%2"), u);
        // The differing message carries the U through %2, while the matching one gets the U
        // appended here.
        if (!differs) tip += QStringLiteral(": ") + u;
      } else {
        tip = MesText(Msg::kUvRowConstruction).replace(QStringLiteral("%1"), name);
      }
    }
    button->setText(differs ? QStringLiteral("≠") : QStringLiteral("…"));
    // The property carries the same flag as the "≠" mark, for anything that reads the button's
    // properties.
    button->setProperty("uValueDiffers", differs);
    button->setStyleSheet(differs ? QStringLiteral("color: #c00000; font-weight: bold;") : QString());
    button->setToolTip(tip);
  }
}

}  // namespace wendrel::app
