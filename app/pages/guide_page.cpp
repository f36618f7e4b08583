#include "app/pages/guide_page.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTreeWidget>
#include <vector>

#include "app/widgets/event_hook.h"
#include "app/pages/rich_text_file.h"
#include "app/frame/status_bar.h"
#include "app/widgets/ui_text.h"
#include "input/lookup_tree.h"
#include "language/lang_file_name.h"
#include "layout/control_names.h"

namespace wendrel::app {

namespace {

// Names with the language placeholder before the extension.
constexpr char kFirstPage[] = "sh00x.rtf";
constexpr char kContents[] = "shcontents.txt";
constexpr char kGuideFolder[] = "text/";

// An entry's absolute index, kept with its item.
constexpr int kIndexRole = Qt::UserRole;
// The status bar panel that tells of a click beside every entry.
constexpr int kNoticePanel = 1;

// The tree and the memo as designed: the tree at (4, 16), 320 x 576, Arial
// 13 pixels with items 18 high; the memo at (337, 18), 526 x 574.
constexpr QSize kTreeSize{320, 576};
constexpr int kTreeFontPixels = 13;
constexpr int kTreeItemHeight = 18;
constexpr QSize kMemoSize{526, 574};

QString LanguageName(const QString& path, std::int32_t language) {
  return FromUtf8(LangFileName(path.toStdString(), language));
}

// The page of the entry with absolute index k, with the language
// placeholder: "sh03x.rtf", "sh12x.rtf".
QString PageName(int k) {
  return (k <= 9 ? QStringLiteral("sh0") : QStringLiteral("sh")) + QString::number(k) + QStringLiteral("x.rtf");
}

}  // namespace

GuidePage::GuidePage(const WindowContext& context, QObject* parent)
    : QObject(parent),
      context_(context),
      tree_(context.Find<QTreeWidget>(ctl::kTv0001)),
      memo_(context.Find<QTextEdit>(ctl::kMe1701)) {
  if (tree_ != nullptr) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kTreeFontPixels);
    tree_->setFont(font);
    tree_->setFixedWidth(kTreeSize.width());
    tree_->setMinimumHeight(kTreeSize.height());
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setUniformRowHeights(true);
    auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) {
      // The entry is selected when the button goes down; its page comes when
      // the button is let go, also over the empty part of the tree.
      if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonRelease &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ShowGuideEntry();
      }
      // Enter does what a click does, for those who browse with the keys.
      if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
          ShowGuideEntry();
          return true;
        }
      }
      return false;
    });
    hook->Watch(tree_);
    hook->Watch(tree_->viewport());
  }
  if (memo_ != nullptr) {
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setMinimumSize(kMemoSize);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setAcceptRichText(true);
    // The guide is read, never typed into (only a language file opened
    // with the debug tools is edited in this memo).
    memo_->setReadOnly(true);
  }
}

QString GuidePage::GuideTextPath(const QString& name) const {
  return LanguageName(context_.app_dir + QString::fromLatin1(kGuideFolder) + name,
                      context_.Ws().Opts[opt::kLanguage]);
}

void GuidePage::LoadGuide() {
  if (memo_ != nullptr) {
    memo_->setReadOnly(true);
    LoadRichTextPage(GuideTextPath(QString::fromLatin1(kFirstPage)), *memo_);
  }
  LoadContents();
}

// A contents file that can't be read is no reason to stop the language
// switch: the tree then holds the one line "Cannot find: " and the path, an
// entry that leads nowhere, and the rest of the language is applied as
// usual. A file with a faulty line shows the entries before it.
void GuidePage::LoadContents() {
  if (tree_ == nullptr) return;
  const QString file = GuideTextPath(QString::fromLatin1(kContents));
  const TreeLoadResult result = LoadTreeFile(QFile::encodeName(file).toStdString());
  tree_->clear();
  if (result.error == TreeLoadError::FileUnreadable) {
    auto* item = new QTreeWidgetItem(tree_, QStringList{QStringLiteral("Cannot find: ") + file});
    item->setFlags(Qt::ItemIsEnabled);
    item->setSizeHint(0, QSize(0, kTreeItemHeight));
  }
  std::vector<QTreeWidgetItem*> items;
  items.reserve(result.tree.nodes.size());
  for (std::size_t i = 0; i < result.tree.nodes.size(); ++i) {
    const TreeNode& node = result.tree.nodes[i];
    auto* item = node.parent < 0 ? new QTreeWidgetItem(tree_)
                                 : new QTreeWidgetItem(items[static_cast<std::size_t>(node.parent)]);
    item->setText(0, FromUtf8(node.text));
    item->setData(0, kIndexRole, static_cast<int>(i));
    item->setSizeHint(0, QSize(0, kTreeItemHeight));
    items.push_back(item);
  }
  tree_->expandAll();
  tree_->setVisible(true);
}

void GuidePage::ShowGuideEntry() {
  if (tree_ == nullptr || memo_ == nullptr) return;
  const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
  const QVariant index = selected.isEmpty() ? QVariant() : selected.front()->data(0, kIndexRole);
  if (!index.isValid()) {
    context_.status_bar.SetPanelText(kNoticePanel, QStringLiteral("Out of bounds"));
    return;
  }
  context_.status_bar.SetPanelText(kNoticePanel, QString());
  const QString file = GuideTextPath(PageName(index.toInt()));
  memo_->setReadOnly(true);
  LoadRichTextPage(file, *memo_);
  GuideFile = file;
}

// Before any entry was clicked there is no guide file yet; the memo then
// gets back the first page, which is what it showed.
void GuidePage::ShowGuideFile() {
  if (memo_ == nullptr) return;
  memo_->setReadOnly(true);
  LoadRichTextPage(GuideFile.isEmpty() ? GuideTextPath(QString::fromLatin1(kFirstPage)) : GuideFile, *memo_);
}

}  // namespace wendrel::app
