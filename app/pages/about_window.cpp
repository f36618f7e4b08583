/*
 * Builds and runs the About window: a banner label, a tab control with one read-only memo per
 * entry of kPages, and a menu action that hides the window. Every widget and action it creates is
 * also registered in components_. SetAbout fills the first memo with kVersionLines and each later
 * one with a text file chosen by the language option, and FillMemo gives every memo the memo
 * category's colour. The window is moved to a fixed offset from the main window each time it is
 * activated, and the banner is stretched to the window width on each resize.
 */
#include "app/pages/about_window.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/widgets/appearance.h"
#include "app/widgets/built_control_names.h"
#include "app/widgets/ui_text.h"
#include "language/lang_file_name.h"
#include "persistence/text_lines.h"
#include "settings/categories.h"

namespace wendrel::app {

namespace {

// Initial window size in pixels, applied by resize in the constructor.
constexpr int kWidth = 581;
constexpr int kHeight = 476;
constexpr int kBannerHeight = 66;
// Tab control geometry inside the central widget; its top edge at 88 sits below the 66-pixel
// banner.
constexpr QRect kPageControlBounds{8, 88, 560, 352};
// Where the window goes, from the main window's top left corner.
constexpr int kOffsetTop = 64;
constexpr int kOffsetLeft = 63;
// The memo category, whose colour the text pages take.
constexpr int kMemoCategory = 5;
// No About text is meant to be this long; a wrong file is not read whole.
constexpr std::size_t kAboutFileBytes = std::size_t{1} << 20;

// One entry per tab: sheet and memo are the object names of the tab sheet and its memo, caption is
// the tab text, file is relative to app_dir.
struct AboutPage {
  const char16_t* sheet;
  const char* caption;
  const char16_t* memo;
  const char* file;  // with the language placeholder; none for the version page
};

// Order matters: SetAbout fills memos_[0] with the version lines and reads files only from index 1
// on, so the version page must stay first; memos_ has exactly four slots for these entries.
constexpr AboutPage kPages[] = {
    {ctl::kTs180[0], "Version", ctl::kMe180[0], nullptr},
    {ctl::kTs180[1], "Licence", ctl::kMe180[1], "data/About02m.txt"},
    {ctl::kTs180[2], "Medewerkers", ctl::kMe180[2], "data/About03m.txt"},
    {ctl::kTs180[3], "About S.A.P.", ctl::kMe180[3], "data/About04m.txt"},
};
// Index into kPages, passed to setCurrentIndex, so the window opens on the fourth tab.
constexpr int kFirstShownPage = 3;  // "About S.A.P."

QFont PageFont() {
  QFont font(QStringLiteral("Calibri Light"));
  font.setPixelSize(13);
  font.setItalic(true);
  return font;
}

QFont MemoFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(15);
  return font;
}

}  // namespace

AboutWindow::AboutWindow(const WindowContext& context) : context_(context) {
  InstallFontSubstitutes();
  setObjectName(QStringLiteral("FAbout"));
  setWindowTitle(QStringLiteral("About S.A.P."));
  resize(kWidth, kHeight);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("FAboutClient"));
  central->setAutoFillBackground(true);
  setCentralWidget(central);

  banner_ = new QLabel(central);
  banner_->setObjectName(QString::fromUtf16(ctl::kIm1801));
  banner_->setPixmap(QPixmap(QStringLiteral(":/icons/banner.png")));
  banner_->setScaledContents(true);
  components_.Add(banner_, ComponentKind::kImage);

  page_control_ = new QTabWidget(central);
  page_control_->setObjectName(QStringLiteral("PageControl1"));
  page_control_->setGeometry(kPageControlBounds);
  page_control_->setFont(PageFont());
  components_.Add(page_control_, ComponentKind::kPageControl);
  // Each sheet and memo is created without a parent; addWidget and addTab reparent them into the
  // tab control.
  for (std::size_t i = 0; i < std::size(kPages); ++i) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QString::fromUtf16(kPages[i].sheet));
    components_.Add(sheet, ComponentKind::kTabSheet);
    auto* fill = new QVBoxLayout(sheet);
    fill->setContentsMargins(0, 0, 0, 0);
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(QString::fromUtf16(kPages[i].memo));
    memo->setReadOnly(true);
    memo->setFont(MemoFont());
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The version lines always fit; the texts scroll as needed.
    if (kPages[i].file == nullptr) {
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    fill->addWidget(memo);
    components_.Add(memo, ComponentKind::kMemo);
    // memos_ uses the same index as kPages; Memo(page) maps pages 1..4 onto it.
    memos_[i] = memo;
    page_control_->addTab(sheet, QString::fromLatin1(kPages[i].caption));
  }
  page_control_->setCurrentIndex(kFirstShownPage);

  QAction* back = menuBar()->addAction(QStringLiteral("BackTo main"));
  back->setObjectName(QString::fromUtf16(ctl::kMnAbBack));
  components_.Add(back, ComponentKind::kMenuItem);
  connect(back, &QAction::triggered, this, &AboutWindow::BackToMain);
}

// Page numbers are 1-based: Memo(1) is memos_[0], and Memo(0) or Memo(5) returns nullptr.
QPlainTextEdit* AboutWindow::Memo(int page) const {
  return page >= 1 && page <= static_cast<int>(memos_.size()) ? memos_[static_cast<std::size_t>(page - 1)] : nullptr;
}

// The memo category's colour option sets the base only when QColorOf gives a valid colour; the
// text colour is then worked out from whatever base the palette holds, so it also follows the
// default base.
void AboutWindow::FillMemo(QPlainTextEdit* memo, const QStringList& lines) {
  const std::uint32_t colour =
      static_cast<std::uint32_t>(context_.Ws().Opts[settings::ColourOptIndex(kMemoCategory)]);
  const QColor background = QColorOf(colour);
  QPalette palette = memo->palette();
  if (background.isValid()) palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, ReadableOn(palette.color(QPalette::Base), Qt::black));
  memo->setPalette(palette);
  // All lines become one text joined by newlines; an empty list leaves the memo empty.
  memo->setPlainText(lines.join(u'\n'));
}

// A text file that is missing or can't be read leaves its page empty.
void AboutWindow::SetAbout() {
  QStringList version;
  for (const char* line : kVersionLines) version << QString::fromLatin1(line);
  FillMemo(memos_[0], version);
  // The language option decides which variant of each file LangFileName builds.
  const std::int32_t language = context_.Ws().Opts[opt::kLanguage];
  for (std::size_t i = 1; i < std::size(kPages); ++i) {
    // app_dir is joined to the relative file with no separator, so it has to end with one for the
    // path to be valid.
    const std::string path = LangFileName((context_.app_dir + QString::fromLatin1(kPages[i].file)).toStdString(), language);
    std::vector<std::string> lines;
    TextReadLimits limits;
    limits.max_file_bytes = kAboutFileBytes;
    // Lines are read under a 1 MiB file limit and converted from UTF-8 one by one.
    ReadTextLines(path, lines, limits);
    QStringList text;
    for (const std::string& line : lines) text << FromUtf8(line);
    FillMemo(memos_[i], text);
  }
}

void AboutWindow::ShowAboutWindow() {
  show();
  raise();
  activateWindow();
  // Placing after show covers the case where no WindowActivate event follows.
  PlaceOnActivate();
}

void AboutWindow::PlaceOnActivate() {
  const QPoint corner = context_.window.pos();
  // Example: main window at (100, 50) puts this window at (163, 114).
  move(corner.x() + kOffsetLeft, corner.y() + kOffsetTop);
}

// Only hides: the window object and its filled texts remain for the next ShowAboutWindow.
void AboutWindow::BackToMain() { hide(); }

bool AboutWindow::event(QEvent* event) {
  // Every activation moves the window back, so a position the user drags it to lasts only until it
  // is activated again.
  if (event->type() == QEvent::WindowActivate) PlaceOnActivate();
  return QMainWindow::event(event);
}

void AboutWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The banner is stretched across the window.
  banner_->setGeometry(0, 0, centralWidget()->width(), kBannerHeight);
}

}  // namespace wendrel::app
