/*
 * Looks up boilers in an efficiency data file and copies the chosen one into row 4a of a heating
 * system. BoilerPickerWindow only builds the widgets; BoilerLookup owns the loaded file, the
 * search and the list contents, and drives the window through its accessors. The file is read
 * lazily by LoadChosenFile, on the first Open or the first NotFoundText that needs it, and read
 * again after UseDataFile accepts a new file. Open records which system page 7 shows, and PickRow
 * writes to that system. UpdateNotes keeps row 4a's tool tip and the window's file and problem
 * lines in step with the file in use.
 */
#include "app/worksheet_view/boiler_picker.h"

#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/frame/window_menus.h"
#include "app/widgets/event_hook.h"
#include "app/widgets/ui_text.h"
#include "app/worksheet_view/heating_product_entry.h"
#include "boilers/boiler_file.h"
#include "input/heating_product.h"
#include "layout/control_names.h"
#include "worksheet/box_names.h"

namespace wendrel::app {

namespace {

constexpr layout::ControlName kPickerButton = ctl::kBu0703;
constexpr layout::ControlName kRow4aLabel = ctl::kLb0705;
constexpr layout::ControlName kRow4aDescription = ctl::kLb0704;
// Brand, model, qualifier, GC number, years, type, SEDBUK band and efficiency, in the order
// Refresh fills the cells.
constexpr int kColumns = 8;
// The list shows at most this many boilers; the count says how many match.
constexpr std::size_t kMaxListed = 1000;
// The problems of a file named in the window, at most.
constexpr std::size_t kMaxProblemsShown = 3;
// Each cell keeps the boiler's position in the file under this role, so a row still identifies its
// boiler if the table is reordered.
constexpr int kPositionRole = Qt::UserRole + 1;

// Several messages hold a list separated by '|', for example the combo entries and the column
// headings.
QStringList Parts(Msg id) { return MesText(id).split(u'|'); }

// The filter's fuel for combo entry `index` (0: any).
std::optional<boilers::BoilerFuel> FuelOf(int index) {
  switch (index) {
    case 1: return boilers::BoilerFuel::MainsGas;
    case 2: return boilers::BoilerFuel::Lpg;
    case 3: return boilers::BoilerFuel::Oil;
    default: return std::nullopt;
  }
}

std::optional<boilers::BoilerType> TypeOf(int index) {
  // Combo entries 1 to 3 become the type values 1 to 3 directly; entry 0 ("all types") and any
  // other index give no filter.
  if (index >= 1 && index <= 3) return static_cast<boilers::BoilerType>(index);
  return std::nullopt;
}

QString TypeText(const boilers::BoilerRecord& boiler) {
  const QStringList types = Parts(Msg::kBoilerTypes);
  const int type = static_cast<int>(boiler.type);
  // The type value picks a name from the message list, counted from 1; a value outside the list
  // gives an empty name, to which the condensing mark can still be added.
  QString text = type >= 1 && type <= types.size() ? types[type - 1] : QString();
  if (boiler.condensing.value_or(false)) text += MesText(Msg::kBoilerCondensing);
  return text;
}

QString YearsText(const boilers::BoilerRecord& boiler) {
  const QString first = boiler.first_year > 0 ? QString::number(boiler.first_year) : QString();
  const QString last = boiler.current           ? MesText(Msg::kBoilerCurrent)
                       : boiler.last_year > 0   ? QString::number(boiler.last_year)
                                                : QString();
  // For example, years 1998 and 2005 give "1998–2005", and a boiler still made from 1998 gives
  // "1998–" followed by the "current" text. When neither year is known, the cell stays empty
  // rather than showing a lone dash.
  if (first.isEmpty() && last.isEmpty()) return {};
  return first + u'–' + last;
}

// The description row 4a can take: no colon, at most 127 bytes.
std::string RowName(std::string name) {
  for (char& c : name)
    if (c == ':') c = ' ';
  if (name.size() > 127) {
    // If byte 127, the first one dropped, is a UTF-8 continuation byte, the cut moves back to that
    // letter's lead byte, so the whole letter is dropped rather than split.
    std::size_t cut = 127;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 letters
    name.resize(cut);
  }
  return name;
}

}  // namespace

// Only the widgets and their places are set here; ShowTexts writes every text when the window
// opens. The object names let ShowTexts find the search label, and let tests find each widget.
BoilerPickerWindow::BoilerPickerWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BoilerPicker"));
  setModal(false);
  resize(980, 560);
  const auto named = [this](auto* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  auto* layout = new QVBoxLayout(this);
  system_ = named(new QLabel(this), "BoilerSystem");
  auto* search_label = named(new QLabel(this), "BoilerSearchLabel");
  search_ = named(new QLineEdit(this), "BoilerSearch");
  search_label->setBuddy(search_);
  search_->setClearButtonEnabled(true);
  fuel_ = named(new QComboBox(this), "BoilerFuel");
  type_ = named(new QComboBox(this), "BoilerType");
  fuel_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  type_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* filters = new QHBoxLayout;
  filters->addWidget(search_label);
  filters->addWidget(search_, 1);
  filters->addWidget(fuel_);
  filters->addWidget(type_);
  list_ = named(new QTableWidget(0, kColumns, this), "BoilerList");
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  count_ = named(new QLabel(this), "BoilerCount");
  file_ = named(new QLabel(this), "BoilerFile");
  file_->setTextFormat(Qt::PlainText);
  file_->setWordWrap(true);
  note_ = named(new QLabel(this), "BoilerNote");
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  note_->setStyleSheet(QStringLiteral("color: #b00020"));
  use_file_ = named(new QPushButton(this), "BoilerUseFile");
  fill_ = named(new QPushButton(this), "BoilerFill");
  // Enter in the search box presses "Fill row 4a".
  fill_->setDefault(true);
  close_ = named(new QPushButton(this), "BoilerClose");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(use_file_);
  buttons->addStretch(1);
  buttons->addWidget(fill_);
  buttons->addWidget(close_);
  layout->addWidget(system_);
  layout->addLayout(filters);
  layout->addWidget(list_, 1);
  layout->addWidget(count_);
  layout->addWidget(file_);
  layout->addWidget(note_);
  layout->addLayout(buttons);
}

BoilerLookup::BoilerLookup(const WindowContext& context, QObject* parent)
    : QObject(parent), context_(context) {
  ConnectMenuActions(context.components, {{MenuAction::kBoilerDatabase, [this](QAction*) { Open(); }}}, this);
  ConnectButtons(context, this, {{kPickerButton, &BoilerLookup::Open}});
  // A right-button press on row 4a's label opens the look-up and is consumed, so the label handles
  // no other right-click.
  hook_ = new EventHook(this, [this](QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      Open();
      return true;
    }
    return false;
  });
  if (auto* label = context.Find<QWidget>(kRow4aLabel)) hook_->Watch(label);
  else context.components.NoteMissing("no label " + std::string(kRow4aLabel.View()));
}

// Any value of the option other than 1 counts as the main system, 0.
int BoilerLookup::SystemShown() const { return context_.Ws().Opts[opt::kHeatingSystemShown] == 1 ? 1 : 0; }

void BoilerLookup::LoadChosenFile() {
  // Set first, so that a file that cannot be used is not read again on every Open.
  loaded_ = true;
  const std::string app_dir = QFile::encodeName(context_.app_dir).toStdString();
  choice_ = boilers::ChooseBoilerFile(app_dir);
  boilers::BoilerFile file = boilers::ReadBoilerFile(choice_.path);
  file_problems_.clear();
  // Only a remembered file falls back. All of its problems are kept, unlike the capped list below,
  // and the made-up boilers shipped beside the program are read instead.
  if (!file.usable() && choice_.remembered) {
    // The remembered file is gone or spoilt: its words, then the made-up boilers.
    for (const auto& problem : file.problems) file_problems_ += FromUtf8(boilers::ProblemText(file.path, problem)) + u'\n';
    choice_ = boilers::BoilerFileChoice{app_dir + std::string(boilers::kMadeUpBoilerFile), true, false};
    file = boilers::ReadBoilerFile(choice_.path);
  }
  std::size_t shown = 0;
  // The counter runs over every problem, but only the first kMaxProblemsShown are added.
  for (const auto& problem : file.problems)
    if (shown++ < kMaxProblemsShown) file_problems_ += FromUtf8(boilers::ProblemText(file.path, problem)) + u'\n';
  search_ = boilers::BoilerSearch(std::move(file.boilers));
}

void BoilerLookup::Open() {
  // Taken at each opening, so a later pick fills the system shown when the window was opened, even
  // if page 7 has changed since.
  system_ = SystemShown();
  if (!loaded_) LoadChosenFile();
  // The window and its connections are made once and then only hidden and shown again, which keeps
  // the search text and filters between openings.
  if (window_ == nullptr) {
    window_ = new BoilerPickerWindow(&context_.window);
    connect(window_->Search(), &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(window_->Fuel(), &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(window_->Type(), &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(window_->List(), &QTableWidget::cellDoubleClicked, this, [this](int row, int) { PickRow(row); });
    connect(window_->Fill(), &QPushButton::clicked, this, [this] { PickRow(window_->List()->currentRow()); });
    connect(window_->CloseButton(), &QPushButton::clicked, window_, &QDialog::hide);
    connect(window_->UseFile(), &QPushButton::clicked, this, [this] { UseDataFile(); });
  }
  // The texts are set again on every opening, so a language loaded meanwhile shows.
  ShowTexts();
  Refresh();
  UpdateNotes();
  window_->show();
  window_->raise();
  window_->Search()->setFocus();
}

void BoilerLookup::ShowTexts() {
  window_->setWindowTitle(MesText(Msg::kBoilerPickerTitle));
  window_->findChild<QLabel*>(QStringLiteral("BoilerSearchLabel"))->setText(MesText(Msg::kBoilerSearch));
  // Without the blockers, clear and addItems would emit currentIndexChanged and run Refresh with
  // half-filled combos. The indices are kept across the refill; before the first fill they are -1,
  // which max turns into 0 ("all").
  const QSignalBlocker fuel_block(window_->Fuel());
  const QSignalBlocker type_block(window_->Type());
  const int fuel = std::max(0, window_->Fuel()->currentIndex());
  const int type = std::max(0, window_->Type()->currentIndex());
  window_->Fuel()->clear();
  window_->Fuel()->addItems(QStringList{MesText(Msg::kBoilerAllFuels)} + Parts(Msg::kBoilerFuels));
  window_->Fuel()->setCurrentIndex(fuel);
  window_->Type()->clear();
  window_->Type()->addItems(QStringList{MesText(Msg::kBoilerAllTypes)} + Parts(Msg::kBoilerTypes));
  window_->Type()->setCurrentIndex(type);
  window_->List()->setHorizontalHeaderLabels(Parts(Msg::kBoilerHeads));
  window_->UseFile()->setText(MesText(Msg::kBoilerUseFile));
  window_->Fill()->setText(MesText(Msg::kBoilerFillRow));
  window_->CloseButton()->setText(MesText(Msg::kBoilerClose));
  window_->System()->setText(MesText(system_ == 1 ? Msg::kBoilerForSecondary : Msg::kBoilerForMain));
}

void BoilerLookup::Refresh() {
  if (window_ == nullptr) return;
  boilers::BoilerFilter filter;
  filter.fuel = FuelOf(window_->Fuel()->currentIndex());
  filter.type = TypeOf(window_->Type()->currentIndex());
  const std::string query = window_->Search()->text().toStdString();
  const std::vector<std::size_t> all = search_.Find(query, filter);
  // At most kMaxListed matches are listed, but the count line below reports every match, out of
  // the file's total.
  shown_.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), kMaxListed)));
  QTableWidget* list = window_->List();
  // Repainting is paused while up to 1000 rows of 8 cells are replaced.
  list->setUpdatesEnabled(false);
  list->clearContents();
  list->setRowCount(static_cast<int>(shown_.size()));
  const char decimal = context_.separators.decimal;
  for (int row = 0; row < static_cast<int>(shown_.size()); ++row) {
    const boilers::BoilerRecord& b = search_.boilers()[shown_[static_cast<std::size_t>(row)]];
    const QStringList cells{FromUtf8(b.brand),
                            FromUtf8(b.model),
                            FromUtf8(b.qualifier),
                            FromUtf8(b.gc_number),
                            YearsText(b),
                            TypeText(b),
                            FromUtf8(b.sedbuk_band),
                            FromUtf8(boilers::EfficiencyText(b.sedbuk_efficiency, decimal))};
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == kColumns - 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setData(kPositionRole, static_cast<qulonglong>(shown_[static_cast<std::size_t>(row)]));
      list->setItem(row, column, item);
    }
  }
  list->resizeColumnsToContents();
  list->setUpdatesEnabled(true);
  // The first match is selected, so that "Fill row 4a" works without a click.
  if (!shown_.empty()) list->selectRow(0);
  window_->Count()->setText(MesText(Msg::kBoilerMatches)
                                .arg(static_cast<qulonglong>(all.size()))
                                .arg(static_cast<qulonglong>(search_.boilers().size())));
}

QString BoilerLookup::NotFoundText(int system) {
  const Worksheet& ws = context_.Ws();
  // Only a row whose source is the boiler database and whose stored index is not 0 can be "not
  // found".
  if (EfficiencySourceOf(ws, system) != EfficiencySource::kBoilerDatabase) return {};
  const int index = ws.Opts[heating::BoilerIndexOptOf(system)];
  if (index == 0) return {};
  // Reading the file here lets the tool tip be right before the window has ever been opened.
  if (!loaded_) LoadChosenFile();
  if (search_.ByIndex(index) != nullptr) return {};
  return MesText(Msg::kBoilerNotFound).arg(FromUtf8(boilers::IndexText(index)));
}

void BoilerLookup::UpdateNotes() {
  const QString not_found = NotFoundText(SystemShown());
  // The tool tip is updated even when the window has never been opened, since it lives on the
  // page.
  if (auto* description = context_.Find<QWidget>(kRow4aDescription))
    description->setToolTip(not_found);
  if (window_ == nullptr) return;
  QString file = MesText(Msg::kBoilerFileInUse)
                     .arg(QDir::toNativeSeparators(QFile::decodeName(choice_.path.c_str())))
                     .arg(static_cast<qulonglong>(search_.boilers().size()));
  if (choice_.made_up) file += u'\n' + MesText(Msg::kBoilersMadeUp);
  window_->FileLine()->setText(file);
  QString note = file_problems_.trimmed();
  // The "not found" text goes above the file problems; the red note is hidden when both are empty.
  if (!not_found.isEmpty()) note = note.isEmpty() ? not_found : not_found + u'\n' + note;
  window_->Note()->setText(note);
  window_->Note()->setVisible(!note.isEmpty());
}

bool BoilerLookup::UseDataFile() {
  file_dialog_.title = MesText(Msg::kBoilerUseFile);
  file_dialog_.filter = MesText(Msg::kBoilerFileDialog);
  // The dialog state persists between uses; only the first use starts in the program's folder.
  if (file_dialog_.initial_dir.isEmpty()) file_dialog_.initial_dir = context_.app_dir;
  const std::optional<QString> chosen = context_.dialogs.OpenFile(file_dialog_);
  if (!chosen) return false;
  const std::string path = QFile::encodeName(*chosen).toStdString();
  boilers::BoilerFile file = boilers::ReadBoilerFile(path);
  // An unusable file is refused with all of its problems, and the remembered choice and the loaded
  // boilers stay as they were.
  if (!file.usable()) {
    QString why = MesText(Msg::kBoilerFileRefused);
    for (const auto& problem : file.problems) why += u'\n' + FromUtf8(boilers::ProblemText(file.path, problem));
    context_.dialogs.Message(why);
    return false;
  }
  const std::string app_dir = QFile::encodeName(context_.app_dir).toStdString();
  boilers::RememberBoilerFile(app_dir, path);
  // Clearing the flag makes LoadChosenFile go through the choice again rather than keep the
  // boilers already loaded.
  loaded_ = false;
  LoadChosenFile();
  if (window_ != nullptr) {
    Refresh();
    UpdateNotes();
  }
  return true;
}

bool BoilerLookup::PickRow(int row) {
  // Guards the table signals: currentRow is -1 with no selection, and shown_ only holds the rows
  // of the last Refresh.
  if (window_ == nullptr || row < 0 || row >= static_cast<int>(shown_.size())) return false;
  const boilers::BoilerRecord& boiler = search_.boilers()[shown_[static_cast<std::size_t>(row)]];
  const HeatingProduct product{RowName(boilers::BoilerDescription(boiler, context_.separators.decimal)),
                               boiler.sedbuk_efficiency, 1, 1};
  Worksheet& ws = context_.Ws();
  // The boiler's type and index are stored before the fill, so that they and the efficiency row
  // change together in one step.
  const int type_opt = heating::BoilerTypeOptOf(system_);
  const int index_opt = heating::BoilerIndexOptOf(system_);
  const std::int32_t old_type = ws.Opts[type_opt];
  const std::int32_t old_index = ws.Opts[index_opt];
  ws.Opts[type_opt] = boilers::BoilerTypeCode(boiler);
  ws.Opts[index_opt] = boiler.index;
  // If the fill is refused, both options get their previous values back, leaving the worksheet as
  // it was.
  if (!FillEfficiencyFromProduct(context_, system_, product, EfficiencySource::kBoilerDatabase)) {
    ws.Opts[type_opt] = old_type;
    ws.Opts[index_opt] = old_index;
    return false;
  }
  // After a pick, the row holds a boiler that the file has, so any "not found" note is cleared.
  UpdateNotes();
  window_->hide();
  return true;
}

}  // namespace wendrel::app
