#include "app/language/language_switch.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextEdit>
#include <QToolButton>
#include <exception>
#include <memory>
#include <vector>

#include "app/worksheet_view/held_values.h"
#include "app/language/language_components.h"
#include "app/frame/part_slots.h"
#include "app/pages/project_page.h"
#include "app/frame/status_bar.h"
#include "app/widgets/ui_text.h"
#include "app/frame/window_menus.h"
#include "app/worksheet_view/worksheet_display.h"
#include "language/lang_file.h"
#include "language/lang_file_name.h"
#include "language/messages.h"
#include "layout/control_names.h"

namespace wendrel::app {

namespace {

const QString kLanguageFilter = QStringLiteral("Sap Language files|*.lng|All files|*.*");
// The save dialog's filter list as the language tools leave it.
const QString kSaveFilterAfter = QStringLiteral("All files|*.*|Sap Language files|*.lng|");

// The lines as one memo text; each line at most `max_bytes` long.
QString Joined(const std::vector<std::string>& lines, std::size_t max_bytes = std::string::npos) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines)
    texts << FromUtf8(line.size() > max_bytes ? CutUtf8(line, max_bytes) : line);
  return texts.join(u'\n');
}

std::vector<std::string> LinesOf(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(u'\n')) lines.push_back(line.toStdString());
  // A text ending with a line break has no further line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

LanguageSwitch::LanguageSwitch(const WindowContext& context, WorksheetDisplay& display, ProjectPage& project,
                               PartSlots& part_slots, QPlainTextEdit& buffer_memo, QObject* parent)
    : QObject(parent),
      context_(context),
      display_(display),
      project_(project),
      part_slots_(part_slots),
      buffer_memo_(buffer_memo) {
  english_button_ = context.Find<QToolButton>(u"SpEnglish");
  dutch_button_ = context.Find<QToolButton>(u"SpDutch");
  // Grouped speed buttons: the one of the language in use shows pressed.
  for (QToolButton* button : {english_button_, dutch_button_}) {
    if (button == nullptr) continue;
    button->setCheckable(true);
    button->setAutoExclusive(true);
    connect(button, &QToolButton::clicked, this, [this, button] { SwitchLanguage(button); });
  }
  ShowActiveLanguage();
  ConnectMenuActions(context.components, {{MenuAction::kGenerateLanguage, [this](QAction*) { GenerateLanguageFile(); }}},
                     this);
  // The buffer memo only shows while a file is generated.
  buffer_memo_.setVisible(false);
}

QString LanguageSwitch::CurrentLanguageFile() const {
  return FromUtf8(LangFileName(LanguageFile.toStdString(), context_.Ws().Opts[opt::kLanguage]));
}

void LanguageSwitch::AddLanguageWindow(const QString& window_name, const ComponentList* components) {
  if (components != nullptr) windows_.push_back({window_name, components});
}

bool LanguageSwitch::ApplyLanguageLines(const std::vector<std::string>& lines) {
  std::vector<const ComponentList*> windows{&context_.components};
  for (const LanguageWindow& window : windows_) windows.push_back(window.components);
  const std::unique_ptr<ComponentSink> sink = MakeComponentSink(std::move(windows));
  // Rebuilding a combo box's items moves its selection; that is no choice
  // of the user's, so the worksheet's combo boxes keep their signals to
  // themselves meanwhile (ShowWorksheet restores the selection from Opts
  // afterwards).
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  for (QObject* component : context_.components.InOrder())
    if (qobject_cast<QComboBox*>(component) != nullptr) quiet.push_back(std::make_unique<QSignalBlocker>(component));
  bool ok = false;
  try {
    ok = ApplyLanguage(lines, *sink).ok;
  } catch (const std::exception&) {
    ok = false;  // out of memory on a monstrous file: reported like any bad file
  }
  return ok;
}

std::vector<std::string> LanguageSwitch::LanguageLines() const {
  std::vector<std::string> lines;
  AppendWindowLines(context_.window.objectName(), context_.components, lines);
  for (const LanguageWindow& window : windows_) AppendWindowLines(window.name, *window.components, lines);
  return lines;
}

void LanguageSwitch::SetLang() {
  part_slots_.help->LoadGuideForLanguage();
  const QString name = CurrentLanguageFile();
  context_.status_bar.SetPanelText(0, name);
  bool ok = false;
  try {
    std::vector<std::string> lines;
    if (ReadLanguageFile(name.toStdString(), lines).ok) {
      // The buffer memo shows each line as far as it can matter: laying out
      // a damaged file's megabyte line would take seconds, and no text
      // taken from it is longer than kLanguageTextMax.
      buffer_memo_.setPlainText(Joined(lines, 2 * kLanguageTextMax));
      ok = ApplyLanguageLines(lines);
    }
  } catch (const std::exception&) {
    ok = false;
  }
  buffer_memo_.setVisible(false);
  const std::int32_t language = context_.Ws().Opts[opt::kLanguage];
  RefreshComposedHints(context_.components, language);
  qt_translations_.Use(language);  // without Qt's translations its dialog parts stay English
  ShowActiveLanguage();
  if (!ok) context_.dialogs.Message(MesText(Msg::kLanguageFileUnreadable) + name);
}

void LanguageSwitch::ShowActiveLanguage() {
  // Pressing one releases the other (an exclusive button can't be released
  // by itself).
  QToolButton* active = context_.Ws().Opts[opt::kLanguage] == 0 ? english_button_ : dutch_button_;
  if (active != nullptr) active->setChecked(true);
}

void LanguageSwitch::SwitchLanguage(QObject* button) {
  Worksheet& ws = context_.Ws();
  const int language = TagOf(button);
  ws.Opts[opt::kLanguage] = language;
  // The report's Yes/No words have no control of their own: they follow
  // the interface language, so a report made after a switch reads in one
  // language (0 English words, 1 Dutch words).
  ws.Opts[opt::kReportYesNo] = language == 0 ? 0 : 1;
  SetLang();
  display_.ShowWorksheet();
  part_slots_.configuration->LoadSettingsTree();
  part_slots_.about->SetAbout();
  project_.SetProjectDims();
  buffer_memo_.setVisible(false);
  // Modified stays as it was: the language travels in the data file, but a
  // switch alone is no change to the worksheet.
}

void LanguageSwitch::GenerateLanguageFile() {
  buffer_memo_.clear();
  buffer_memo_.setVisible(true);
  buffer_memo_.raise();
  std::vector<std::string> lines = LanguageLines();
  const std::vector<std::string> messages =
      WriteMessageLines(MessageTable::FromProgram(), context_.Ws().Opts[opt::kLanguage]);
  lines.insert(lines.end(), messages.begin(), messages.end());
  buffer_memo_.setPlainText(Joined(lines));

  const QString name = CurrentLanguageFile();
  if (context_.dialogs.Ask(MesText(Msg::kSaveGeneratedLanguageFile) + name) &&
      !WriteLanguageFile(name.toStdString(), lines).ok) {
    context_.dialogs.Message(MesText(Msg::kCannotWrite) + name);
  }
  buffer_memo_.setVisible(false);
}

// --- Editing a language file in the guide memo -------------------------------

LanguageFileEditor::LanguageFileEditor(const WindowContext& context, PartSlots& part_slots, QObject* parent)
    : QObject(parent), context_(context), part_slots_(part_slots) {
  if (auto* memo = context.Find<QTextEdit>(ctl::kMe1701)) {
    connect(memo, &QTextEdit::textChanged, this, [this] {
      if (!loading_) MemoModified = true;
    });
  }
  ConnectMenuActions(context.components,
                     {{MenuAction::kLoadLanguage, [this](QAction*) { LoadForEditing(); }},
                      {MenuAction::kSaveLanguage, [this](QAction*) { SaveEdited(); }}},
                     this);
}

void LanguageFileEditor::LoadForEditing() {
  auto* memo = context_.Find<QTextEdit>(ctl::kMe1701);
  loading_ = true;
  if (memo != nullptr) {
    memo->clear();
    memo->setReadOnly(false);  // the guide's memo, read-only while it shows the guide
    memo->setVisible(true);
  }
  FileDialogState& dialog = context_.open_dialog;
  const QString previous_filter = dialog.filter;
  dialog.initial_dir = context_.app_dir + QStringLiteral("data");
  dialog.filter = kLanguageFilter;
  const std::optional<QString> chosen = context_.dialogs.OpenFile(dialog);
  dialog.filter = previous_filter;
  dialog.initial_dir = context_.app_dir;

  if (chosen && memo != nullptr) {
    std::vector<std::string> lines;
    // An unreadable file leaves the memo empty: there is nothing to edit.
    if (ReadLanguageFile(chosen->toStdString(), lines).ok) memo->setPlainText(Joined(lines));
  }
  loading_ = false;
  MemoModified = false;
}

void LanguageFileEditor::SaveEdited() {
  auto* memo = context_.Find<QTextEdit>(ctl::kMe1701);
  FileDialogState& dialog = context_.save_dialog;
  dialog.filter = kLanguageFilter;
  dialog.initial_dir = context_.app_dir + QStringLiteral("data");
  if (MemoModified && context_.dialogs.Ask(MesText(Msg::kSaveChanges))) {
    const std::optional<QString> chosen = context_.dialogs.SaveFile(dialog);
    if (chosen && memo != nullptr && !WriteLanguageFile(chosen->toStdString(), LinesOf(memo->toPlainText())).ok) {
      context_.dialogs.Message(MesText(Msg::kCannotWrite) + *chosen);
    }
  }
  MemoModified = false;
  if (memo != nullptr) {
    loading_ = true;
    memo->setVisible(false);
    loading_ = false;
  }
  dialog.filter = kSaveFilterAfter;
  dialog.initial_dir = context_.app_dir;
  part_slots_.help->ShowLastGuidePage();
}

}  // namespace wendrel::app
