// Every modal interaction of the window goes through this one interface:
// questions, messages, the shared open and save dialogs, the colour, the
// font and the print dialog. The program shows Qt dialogs; the tests answer from a script.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QDialog;
class QWidget;

namespace wendrel::app {

// The state of a shared file dialog (DlOpen, DlSave). Each use sets what it
// needs and leaves the rest as the previous use left it.
struct FileDialogState {
  QString title;
  QString filter;       // "Sap Data Files|*.dbl|All files|*.*"
  QString initial_dir;  // start folder
  QString file_name;    // the file last chosen
  int filter_index = 1;  // the filter entry shown first, counted from 1
};

// The folder a file dialog of the assessment starts in: the folder of the
// data file in use, or `fallback` (the program's folder) while that folder
// does not exist.
QString DataFileFolder(const QString& data_file, const QString& fallback);

// The answer to "Save the changes to <file>?": its three buttons.
enum class SaveChoice { kSave, kDontSave, kCancel };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A confirmation with the buttons Yes and No; true only for Yes.
  virtual bool Ask(const QString& text) = 0;
  // The question about unsaved changes, with Save, Don't save and Cancel
  // (Qt's standard buttons, in Qt's own translation); Cancel also when the
  // box is closed.
  virtual SaveChoice AskSaveChanges(const QString& text) = 0;
  virtual void Message(const QString& text) = 0;
  // On OK the chosen file is returned and kept in dialog.file_name.
  virtual std::optional<QString> OpenFile(FileDialogState& dialog) = 0;
  virtual std::optional<QString> SaveFile(FileDialogState& dialog) = 0;
  // The colour dialog, starting at `initial`, offering `offered` beside its
  // own colours.
  virtual std::optional<QColor> PickColour(const QColor& initial, const QList<QColor>& offered) = 0;
  virtual std::optional<QFont> PickFont(const QFont& initial) = 0;
  // A one-line text, offered with `initial`; nothing on Cancel.
  virtual std::optional<QString> AskText(const QString& prompt, const QString& initial) = 0;
  // One of `items` (its index), offered with item `current` (-1: none);
  // nothing on Cancel.
  virtual std::optional<int> Choose(const QString& prompt, const QStringList& items, int current) = 0;
  // Several one-line texts in one dialog titled `title`, one per label,
  // offered with `initial`; nothing on Cancel. By default one AskText per
  // field, "title: label" as its prompt (so a script answers field by field).
  virtual std::optional<QStringList> AskValues(const QString& title, const QStringList& labels,
                                               const QStringList& initial);
  // A folder, starting at dialog.initial_dir; nothing on Cancel. By default
  // the folder of a file chosen with OpenFile (so a script answers it with a
  // file in that folder).
  virtual std::optional<QString> ChooseFolder(FileDialogState& dialog);
  // The print dialog titled `title` for `printer` (the printer, the pages,
  // the copies); true when the user prints, false on Cancel. By default
  // cancelled: nothing is printed unasked.
  virtual bool Print(QPrinter& printer, const QString& title);
  // A dialog of the window's own (the U-value calculator), shown modal;
  // true when it was accepted. A script fills its fields and accepts it.
  virtual bool RunDialog(QDialog& dialog);
};

// "Name|*.ext|Other|*.*" as Qt writes it: "Name (*.ext);;Other (*.*)".
QString QtFileFilter(const QString& pipe_filter);

class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  bool Ask(const QString& text) override;
  SaveChoice AskSaveChanges(const QString& text) override;
  void Message(const QString& text) override;
  std::optional<QString> OpenFile(FileDialogState& dialog) override;
  std::optional<QString> SaveFile(FileDialogState& dialog) override;
  std::optional<QColor> PickColour(const QColor& initial, const QList<QColor>& offered) override;
  std::optional<QFont> PickFont(const QFont& initial) override;
  std::optional<QString> AskText(const QString& prompt, const QString& initial) override;
  std::optional<int> Choose(const QString& prompt, const QStringList& items, int current) override;
  std::optional<QStringList> AskValues(const QString& title, const QStringList& labels,
                                       const QStringList& initial) override;
  std::optional<QString> ChooseFolder(FileDialogState& dialog) override;
  bool Print(QPrinter& printer, const QString& title) override;

 private:
  QWidget* parent_;
};

// For a window nobody answers (rendering the pages, a program a test
// kills): questions get No, the question about unsaved changes Cancel (so
// nothing is given up unasked), dialogs are cancelled, messages go to
// standard error.
class UnattendedDialogs final : public Dialogs {
 public:
  bool Ask(const QString& text) override;
  SaveChoice AskSaveChanges(const QString& text) override;
  void Message(const QString& text) override;
  std::optional<QString> OpenFile(FileDialogState&) override { return std::nullopt; }
  std::optional<QString> SaveFile(FileDialogState&) override { return std::nullopt; }
  std::optional<QColor> PickColour(const QColor&, const QList<QColor>&) override { return std::nullopt; }
  std::optional<QFont> PickFont(const QFont&) override { return std::nullopt; }
  std::optional<QString> AskText(const QString&, const QString&) override { return std::nullopt; }
  std::optional<int> Choose(const QString&, const QStringList&, int) override { return std::nullopt; }
  bool RunDialog(QDialog&) override { return false; }
};

}  // namespace wendrel::app
