// The worksheet guide on the first page ("SAP 9.8"): the contents tree
// Tv0001 on the left and the guide memo Me1701 with the page of the clicked
// entry on the right, both in the interface language. The guide is read-only:
// typing changes nothing (the memo is editable only while it holds a language
// file opened with Debug tools > Load Lang File).
//
// The guide page of the entry whose absolute index is k (its place among all
// entries top to bottom, counting the children of collapsed entries, from 0)
// is text/sh0k?.rtf for k up to 9 and text/shk?.rtf from 10, where ? is the
// language letter; the first page text/sh00?.rtf is also shown when the
// guide is loaded.
#pragma once

#include <QObject>
#include <QString>

#include "app/frame/window_context.h"

class QTextEdit;
class QTreeWidget;

namespace wendrel::app {

class GuidePage final : public QObject {
 public:
  GuidePage(const WindowContext& context, QObject* parent);

  // The guide steps of SetLang: the first page, then the contents tree with
  // every entry expanded, then the tree is shown.
  void LoadGuide();
  // A click on the contents tree: the page of the selected entry.
  void ShowGuideEntry();
  // The guide page last loaded from the contents tree (Save Lang File loads
  // it again after the memo held a language file).
  void ShowGuideFile();

  // The full path of the guide page last loaded from the contents tree.
  QString GuideFile;

 private:
  QString GuideTextPath(const QString& name) const;
  void LoadContents();

  const WindowContext& context_;
  QTreeWidget* tree_ = nullptr;  // Tv0001
  QTextEdit* memo_ = nullptr;    // Me1701
};

}  // namespace wendrel::app
