// Language files: switching, applying and the language tools.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>
#include <exception>
#include <optional>
#include <utility>

#include "app/main_window.h"
#include "app/status_bar.h"
#include "language/apply_language.h"
#include "language/lang_file.h"
#include "language/lang_file_name.h"
#include "language/messages.h"
#include "worksheet/worksheet.h"

namespace wendrel::app {

namespace {

constexpr int kLanguageFileFailedMessage = 37;
constexpr int kSaveEditedFileMessage = 12;
constexpr int kSaveGeneratedFileMessage = 16;
const QString kLanguageFilter = QStringLiteral("Sap Language files|*.lng|All files|*.*");
// The save dialog's filter list as the language tools leave it.
const QString kSaveFilterAfter = QStringLiteral("All files|*.*|Sap Language files|*.lng|");

// No caption, hint or item is meant to be longer than this; a damaged file's
// megabyte line is cut so that no control has to lay it out.
constexpr std::size_t kTextMax = 4096;

QString ControlText(const std::string& text) { return QString::fromStdString(CutUtf8(text, kTextMax)); }

// The lines as one memo text; each line at most `max_bytes` long.
QString Joined(const std::vector<std::string>& lines, std::size_t max_bytes = std::string::npos) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines)
    texts << QString::fromStdString(line.size() > max_bytes ? CutUtf8(line, max_bytes) : line);
  return texts.join(u'\n');
}

std::vector<std::string> LinesOf(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(u'\n')) lines.push_back(line.toStdString());
  // A text ending with a line break has no further line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The radio buttons of a radio group, in the order of its items.
QList<QRadioButton*> RadioItems(QObject* component) {
  if (ClassOf(component) != u"TRadioGroup") return {};
  return component->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// One component of the window as a language line changes it.
class WindowComponent final : public LanguageComponent {
 public:
  WindowComponent(QObject* component, const ComponentList& all) : component_(component), all_(all) {}

  void SetCaption(const std::string& text) override {
    const QString caption = ControlText(text);
    if (auto* label = qobject_cast<QLabel*>(component_)) {
      label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(component_)) {
      button->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(component_)) {
      group->setTitle(caption);
    } else if (auto* action = qobject_cast<QAction*>(component_)) {
      action->setText(caption);
    }
  }

  void SetHint(const std::string& text) override {
    const QString hint = ControlText(text);
    // A hint that names another control links to it and is no text for
    // the user (a combo box names the box it switches).
    const bool link = !hint.isEmpty() && all_.Find(hint) != nullptr;
    app::SetHint(component_, hint, !link);
    if (auto* widget = qobject_cast<QWidget*>(component_); widget && link) widget->setToolTip(QString());
  }

  void ClearItems() override {
    if (auto* combo = qobject_cast<QComboBox*>(component_)) combo->clear();
  }

  void AppendItem(const std::string& text) override {
    if (auto* combo = qobject_cast<QComboBox*>(component_)) combo->addItem(ControlText(text));
  }

  bool ReplaceItem(int index, const std::string& text) override {
    const QList<QRadioButton*> items = RadioItems(component_);
    if (index < 0 || index >= items.size()) return false;
    items[index]->setText(ControlText(text));
    return true;
  }

  void ItemsChanged() override {
    if (auto* combo = qobject_cast<QComboBox*>(component_)) combo->update();
  }

 private:
  QObject* component_;
  const ComponentList& all_;
};

// The main window's components as the language lines find them.
class WindowSink final : public ComponentSink {
 public:
  explicit WindowSink(const ComponentList& components) : components_(components) {}

  LanguageComponent* FindComponent(std::string_view name) override {
    QObject* component = components_.Find(FromUtf8(name));
    if (component == nullptr) return nullptr;
    current_.emplace(component, components_);
    return &*current_;
  }

 private:
  const ComponentList& components_;
  std::optional<WindowComponent> current_;
};

// What the generator writes of one component.
ComponentTexts TextsOf(QObject* component) {
  ComponentTexts texts;
  texts.name = component->objectName().toStdString();
  texts.class_name = ClassOf(component).toStdString();
  texts.hint = HintOf(component).toStdString();
  QString caption;
  if (auto* label = qobject_cast<QLabel*>(component)) {
    caption = label->text();
  } else if (auto* button = qobject_cast<QAbstractButton*>(component)) {
    caption = button->text();
  } else if (auto* group = qobject_cast<QGroupBox*>(component)) {
    caption = group->title();
  } else if (auto* action = qobject_cast<QAction*>(component)) {
    caption = action->text();
  }
  texts.caption = caption.toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(component)) {
    for (int i = 0; i < combo->count(); ++i) texts.items.push_back(combo->itemText(i).toStdString());
  }
  for (QRadioButton* item : RadioItems(component)) texts.items.push_back(item->text().toStdString());
  return texts;
}

void AppendWindowLines(const QString& window_name, const ComponentList& components,
                       std::vector<std::string>& lines) {
  const std::string window = window_name.toStdString();
  for (QObject* component : components.InOrder()) AppendComponentLines(window, TextsOf(component), lines);
}

std::int32_t Language() { return ProgramWorksheet().Opts[opt::kLanguage]; }

QString LanguageFileFor(const QString& placeholder_name) {
  return QString::fromStdString(LangFileName(placeholder_name.toStdString(), Language()));
}

}  // namespace

void TForm1::WireLanguage() {
  // The speed buttons and the Debug tools items are connected where they
  // are built; the buffer memo only shows while a file is generated.
  me0001_->setVisible(false);
}

void TForm1::AddLanguageWindow(const QString& window_name, const ComponentList* components) {
  if (components != nullptr) other_language_windows_.push_back({window_name, components});
}

bool TForm1::ApplyLanguageLines(const std::vector<std::string>& lines) {
  WindowSink sink(components_);
  // Rebuilding a combo box's items moves its selection; that is no choice
  // of the user's, so its handler must not run (SetDims restores the
  // selection from Opts afterwards).
  const bool was_refreshing = std::exchange(refreshing_, true);
  bool ok = false;
  try {
    ok = ApplyLanguage(lines, sink).ok;
  } catch (const std::exception&) {
    ok = false;  // out of memory on a monstrous file: reported like any bad file
  }
  refreshing_ = was_refreshing;
  return ok;
}

std::vector<std::string> TForm1::LanguageLines() const {
  std::vector<std::string> lines;
  AppendWindowLines(objectName(), components_, lines);
  for (const LanguageWindow& window : other_language_windows_)
    AppendWindowLines(window.name, *window.components, lines);
  return lines;
}

void TForm1::SetLang() {
  // The guide's start page and contents are loaded here first once the
  // guide is part of the program.
  const QString name = LanguageFileFor(LanguageFile);
  sb_->SetPanelText(0, name);
  bool ok = false;
  try {
    std::vector<std::string> lines;
    if (ReadLanguageFile(name.toStdString(), lines).ok) {
      // The buffer memo shows each line as far as it can matter: laying out
      // a damaged file's megabyte line would take seconds, and no text
      // taken from it is longer than kTextMax.
      me0001_->setPlainText(Joined(lines, 2 * kTextMax));
      ok = ApplyLanguageLines(lines);
    }
  } catch (const std::exception&) {
    ok = false;
  }
  me0001_->setVisible(false);
  if (!ok) dialogs_.Message(MesText(kLanguageFileFailedMessage) + name);
}

void TForm1::SpEnglishClick(QObject* button) {
  Worksheet& ws = ProgramWorksheet();
  const int language = TagOf(button);
  ws.Opts[opt::kLanguage] = language;
  // The report's Yes/No words have no control of their own: they follow
  // the interface language, so a report made after a switch reads in one
  // language (0 English words, 1 Dutch words).
  ws.Opts[opt::kReportYesNo] = language == 0 ? 0 : 1;
  SetLang();
  SetDims();
  SetAbout();
  SetProjectDims();
  me0001_->setVisible(false);
  // Modified stays as it was: the language travels in the data file, but a
  // switch alone is no change to the worksheet.
}

void TForm1::MnLnGenerateClick() {
  me0001_->clear();
  me0001_->setVisible(true);
  me0001_->raise();
  std::vector<std::string> lines = LanguageLines();
  const std::vector<std::string> messages = WriteMessageLines(MessageTable::FromProgram(), Language());
  lines.insert(lines.end(), messages.begin(), messages.end());
  me0001_->setPlainText(Joined(lines));

  const QString name = LanguageFileFor(LanguageFile);
  if (dialogs_.Ask(MesText(kSaveGeneratedFileMessage) + name) &&
      !WriteLanguageFile(name.toStdString(), lines).ok) {
    dialogs_.Message(QStringLiteral("Cannot write: ") + name);
  }
  me0001_->setVisible(false);
}

void TForm1::MnLnLoadClick() {
  auto* memo = Find<QTextEdit>(u"Me1701");
  if (memo != nullptr) {
    memo->clear();
    memo->setVisible(true);
  }
  const QString previous_filter = DlOpen.filter;
  DlOpen.initial_dir = AppDir + QStringLiteral("data");
  DlOpen.filter = kLanguageFilter;
  const std::optional<QString> chosen = dialogs_.OpenFile(DlOpen);
  DlOpen.filter = previous_filter;
  DlOpen.initial_dir = AppDir;

  if (chosen && memo != nullptr) {
    std::vector<std::string> lines;
    // An unreadable file leaves the memo empty: there is nothing to edit.
    if (ReadLanguageFile(chosen->toStdString(), lines).ok) memo->setPlainText(Joined(lines));
  }
  SetModified(0);
}

void TForm1::MnLgSaveClick() {
  auto* memo = Find<QTextEdit>(u"Me1701");
  DlSave.filter = kLanguageFilter;
  DlSave.initial_dir = AppDir + QStringLiteral("data");
  if (Modified() != 0 && dialogs_.Ask(MesText(kSaveEditedFileMessage))) {
    const std::optional<QString> chosen = dialogs_.SaveFile(DlSave);
    if (chosen && memo != nullptr &&
        !WriteLanguageFile(chosen->toStdString(), LinesOf(memo->toPlainText())).ok) {
      dialogs_.Message(QStringLiteral("Cannot write: ") + *chosen);
    }
  }
  SetModified(0);
  if (memo != nullptr) memo->setVisible(false);
  DlSave.filter = kSaveFilterAfter;
  DlSave.initial_dir = AppDir;
  // The guide memo gets back the guide page last shown once the guide is
  // part of the program.
}

}  // namespace wendrel::app
