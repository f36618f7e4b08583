#include "app/pages/help_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "app/widgets/built_control_names.h"
#include "app/widgets/event_hook.h"
#include "app/pages/rich_text_file.h"
#include "app/widgets/ui_text.h"

namespace wendrel::app {

namespace {

constexpr int kWidth = 810;
constexpr int kDesignedHeight = 698;
// The height follows the text: so much for the frame and menu, so much per
// line, never more than this.
constexpr int kHeightBase = 64;
constexpr int kHeightPerLine = 32;
constexpr int kMaxHeight = 600;
// Where the window goes, from the main window's top left corner.
constexpr int kOffsetTop = 64;
constexpr int kOffsetLeft = 63;
// The background of the help text: the gradient colour of an active
// window's caption, as the system draws it in its standard scheme.
constexpr QColor kActiveCaptionGradient{0xB9, 0xD1, 0xEA};
// The page while it is being edited.
constexpr QColor kEditingPage{0xFF, 0xFF, 0xFF};

constexpr char kHelpFolder[] = "docs/";
// Room between the text and the window's edges.
constexpr int kTextMargin = 8;

// The help keyword with the language letter in front: "E" for English
// (Opts[12] 0), "N" for Dutch (1); any other setting leaves the keyword.
QString LanguageKeyword(QString keyword, std::int32_t language) {
  if (keyword.isEmpty()) return keyword;
  if (language == 0) keyword[0] = QLatin1Char('E');
  if (language == 1) keyword[0] = QLatin1Char('N');
  return keyword;
}

// The lines of the text as the memo lists them: paragraphs, and the line
// breaks inside them.
int LineCount(const QTextDocument& document) {
  int lines = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    lines += 1 + static_cast<int>(block.text().count(QChar(QChar::LineSeparator)));
  return lines;
}

// The window's title: the page's own title, its first paragraph; the file's
// name when the page could not be read (the memo then names the path).
QString HelpPageTitle(const QString& file, bool loaded, const QTextDocument& page) {
  const QString first = page.begin().text().simplified();
  return loaded && !first.isEmpty() ? first : QFileInfo(file).completeBaseName();
}

}  // namespace

HelpWindow::HelpWindow(const WindowContext& context) : QMainWindow(&context.window), context_(context) {
  setObjectName(QStringLiteral("FHelp"));
  // Minimise, maximise and help; no close box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("Help for SAP"));
  resize(kWidth, kDesignedHeight);

  memo_ = new QTextEdit(this);
  memo_->setObjectName(QString::fromUtf16(ctl::kRm1901));
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  memo_->document()->setDocumentMargin(kTextMargin);
  memo_->setReadOnly(true);
  setCentralWidget(memo_);
  components_.Add(memo_, ComponentKind::kRichMemo);

  QAction* fonts = menuBar()->addAction(QStringLiteral("Fonts"));
  fonts->setObjectName(QString::fromUtf16(ctl::kMnHpFont));
  components_.Add(fonts, ComponentKind::kMenuItem);
  connect(fonts, &QAction::triggered, this, &HelpWindow::ChooseFont);
  QAction* back = menuBar()->addAction(QStringLiteral("BackToMain"));
  back->setObjectName(QString::fromUtf16(ctl::kMnHpQuit));
  components_.Add(back, ComponentKind::kMenuItem);
  connect(back, &QAction::triggered, this, &HelpWindow::BackToMain);
  // Between the two, though it joins the language file after them.
  edit_action_ = new QAction(QStringLiteral("Edit page"), this);
  edit_action_->setObjectName(QString::fromUtf16(ctl::kMnHpEdit));
  edit_action_->setCheckable(true);
  menuBar()->insertAction(back, edit_action_);
  components_.Add(edit_action_, ComponentKind::kMenuItem);
  connect(edit_action_, &QAction::triggered, this, [this](bool checked) { SetEditing(checked); });

  // While editing every key counts, also those that only
  // move the caret; on the read-only page no key changes anything.
  auto* keys = new EventHook(this, [this](QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress && editing_) HelpModified = true;
    return false;
  });
  keys->Watch(memo_);

  guide_ = new GuidePage(context, this);
}

void HelpWindow::LoadGuideForLanguage() { guide_->LoadGuide(); }

void HelpWindow::ShowLastGuidePage() { guide_->ShowGuideFile(); }

void HelpWindow::ShowHelp(const QString& topic) {
  HelpTopic = topic;
  show();
  raise();
  activateWindow();
  PlaceOnActivate();
}

bool HelpWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) PlaceOnActivate();
  return QMainWindow::event(event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  BackToMain();
}

void HelpWindow::PlaceOnActivate() {
  const QPoint corner = context_.window.pos();
  move(corner.x() + kOffsetLeft, corner.y() + kOffsetTop);
  ShowMode(editing_);
  if (!HelpTopic.isEmpty() && !LoadTopic()) return;
  FitHeight();
}

// The help file of the topic, loaded unless the memo holds a text typed into
// that same file: coming back to the window must not throw away what was
// typed. A text typed into another topic's file is offered for saving
// first; false when that save failed and the window keeps the old text.
bool HelpWindow::LoadTopic() {
  const QString file = context_.app_dir + QString::fromLatin1(kHelpFolder) +
                       LanguageKeyword(HelpTopic, context_.Ws().Opts[opt::kLanguage]);
  const bool typed_into_loaded = HelpModified && !loaded_file_.isEmpty();
  if (typed_into_loaded && file == loaded_file_) return true;
  if (typed_into_loaded && context_.dialogs.Ask(MesText(Msg::kSaveChanges))) {
    const fs::Status saved = SaveRichTextFile(loaded_file_, *memo_);
    if (!saved.ok) {
      context_.dialogs.Message(CannotSaveText(loaded_file_, saved.reason, context_.Ws().Opts[opt::kLanguage]));
      return false;
    }
  }
  HelpFile = file;
  const bool loaded = LoadRichTextPage(HelpFile, *memo_);
  page_title_ = HelpPageTitle(HelpFile, loaded, *memo_->document());
  loaded_file_ = HelpFile;
  HelpModified = false;
  // Another page is read-only again: editing is chosen page by page.
  ShowMode(false);
  return true;
}

bool HelpWindow::SetEditing(bool editing) {
  if (editing || !editing_) {
    ShowMode(editing);
    return editing_ == editing;
  }
  // Leaving the mode: what was typed is saved or dropped (the page as the
  // file has it comes back).
  if (HelpModified && !HelpFile.isEmpty()) {
    if (context_.dialogs.Ask(MesText(Msg::kSaveChanges))) {
      const fs::Status saved = SaveRichTextFile(HelpFile, *memo_);
      if (!saved.ok) {
        context_.dialogs.Message(CannotSaveText(HelpFile, saved.reason, context_.Ws().Opts[opt::kLanguage]));
        ShowMode(true);
        return false;
      }
    } else {
      LoadRichTextPage(HelpFile, *memo_);
    }
    HelpModified = false;
  }
  ShowMode(false);
  return true;
}

void HelpWindow::ShowMode(bool editing) {
  editing_ = editing;
  memo_->setReadOnly(!editing);
  edit_action_->setChecked(editing);
  QPalette palette = memo_->palette();
  palette.setColor(QPalette::Base, editing ? kEditingPage : kActiveCaptionGradient);
  memo_->setPalette(palette);
  if (!page_title_.isEmpty()) setWindowTitle(editing ? page_title_ + MesText(Msg::kHelpEditing) : page_title_);
}

void HelpWindow::FitHeight() {
  resize(width(), std::min(kHeightBase + kHeightPerLine * LineCount(*memo_->document()), kMaxHeight));
}

// The dialog starts with the font of the selection's first character. With
// no text selected the chosen font is for what is typed next. The dialog
// chooses no colour, so the text keeps its colours. A font change alone is
// not typing: it does not set HelpModified.
void HelpWindow::ChooseFont() {
  const QTextCursor selection = memo_->textCursor();
  QTextCursor first(memo_->document());
  first.setPosition(selection.selectionStart());
  if (selection.hasSelection()) first.movePosition(QTextCursor::NextCharacter);
  const QTextCharFormat format = first.charFormat();
  QFont initial = format.font();
  const QStringList families = format.fontFamilies().toStringList();
  if (!families.isEmpty()) initial.setFamilies(families);
  if (format.fontPointSize() <= 0) initial.setPointSizeF(memo_->document()->defaultFont().pointSizeF());

  const std::optional<QFont> chosen = context_.dialogs.PickFont(initial);
  if (!chosen) return;
  QTextCharFormat font;
  font.setFont(*chosen, QTextCharFormat::FontPropertiesAll);
  if (selection.hasSelection()) {
    QTextCursor apply = selection;
    apply.mergeCharFormat(font);
  } else {
    memo_->mergeCurrentCharFormat(font);
  }
}

// A help text that can't be saved is never dropped: the message names the
// file and the reason, and the window stays open with the text. Declining
// to save forgets the typed text: the next showing loads the file again.
// With no help file shown yet there is nothing to save into.
void HelpWindow::BackToMain() {
  if (HelpModified && !HelpFile.isEmpty()) {
    if (context_.dialogs.Ask(MesText(Msg::kSaveChanges))) {
      const fs::Status saved = SaveRichTextFile(HelpFile, *memo_);
      if (!saved.ok) {
        context_.dialogs.Message(CannotSaveText(HelpFile, saved.reason, context_.Ws().Opts[opt::kLanguage]));
        return;
      }
    } else {
      loaded_file_.clear();
    }
    HelpModified = false;
  }
  ShowMode(false);
  hide();
}

}  // namespace wendrel::app
