// Every modal interaction of the window goes through this one interface:
// questions, messages, the shared open and save dialogs, the colour and the
// font dialog. The program shows Qt dialogs; the tests answer from a script.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace wendrel::app {

// The state of a shared file dialog (DlOpen, DlSave). Each use sets what it
// needs and leaves the rest as the previous use left it.
struct FileDialogState {
  QString title;
  QString filter;       // "Sap Data Files|*.dbl|All files|*.*"
  QString initial_dir;  // start folder
  QString file_name;    // the file last chosen
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A confirmation with the buttons Yes and No; true only for Yes.
  virtual bool Ask(const QString& text) = 0;
  virtual void Message(const QString& text) = 0;
  // On OK the chosen file is returned and kept in dialog.file_name.
  virtual std::optional<QString> OpenFile(FileDialogState& dialog) = 0;
  virtual std::optional<QString> SaveFile(FileDialogState& dialog) = 0;
  virtual std::optional<QColor> PickColour(const QColor& initial) = 0;
  virtual std::optional<QFont> PickFont(const QFont& initial) = 0;
};

// "Name|*.ext|Other|*.*" as Qt writes it: "Name (*.ext);;Other (*.*)".
QString QtFileFilter(const QString& pipe_filter);

class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  bool Ask(const QString& text) override;
  void Message(const QString& text) override;
  std::optional<QString> OpenFile(FileDialogState& dialog) override;
  std::optional<QString> SaveFile(FileDialogState& dialog) override;
  std::optional<QColor> PickColour(const QColor& initial) override;
  std::optional<QFont> PickFont(const QFont& initial) override;

 private:
  QWidget* parent_;
};

}  // namespace wendrel::app
