// Dialogs for the tests: every question, message and file, colour or font
// dialog must have been announced by the test, in order, with its answer.
// Anything else fails the test; what was shown is kept for checks.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrinter>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QPrinter>

#include "app/frame/dialogs.h"

namespace wendrel::testing_gui {

enum class DialogKind { Question, SaveQuestion, Message, OpenFile, SaveFile, Colour, Font, Text, Choice, Print, Window };

struct ShownDialog {
  DialogKind kind;
  QString text;  // question or message text, or the file dialog's title
};

class ScriptedDialogs final : public app::Dialogs {
 public:
  void ExpectQuestion(bool answer_yes) { script_.push_back({DialogKind::Question, answer_yes, false, {}}); }
  // The question about unsaved changes, answered Save, Don't save or Cancel.
  void ExpectSaveChanges(app::SaveChoice answer) {
    script_.push_back({DialogKind::SaveQuestion, answer == app::SaveChoice::kSave, false,
                       QString::number(static_cast<int>(answer))});
  }
  void ExpectMessage() { script_.push_back({DialogKind::Message, true, false, {}}); }
  // An empty answer cancels the dialog.
  void ExpectOpenFile(const QString& answer) {
    script_.push_back({DialogKind::OpenFile, true, !answer.isEmpty(), answer});
  }
  void ExpectSaveFile(const QString& answer) {
    script_.push_back({DialogKind::SaveFile, true, !answer.isEmpty(), answer});
  }

  // A colour or font dialog answered with `answer` (nothing: Cancel).
  void ExpectColour(const std::optional<QColor>& answer) {
    Step step{DialogKind::Colour, true, answer.has_value(), {}};
    step.colour = answer.value_or(QColor());
    script_.push_back(step);
  }
  void ExpectFont(const std::optional<QFont>& answer) {
    Step step{DialogKind::Font, true, answer.has_value(), {}};
    step.font = answer.value_or(QFont());
    script_.push_back(step);
  }
  // The colour the last colour dialog started at, and the colours it offered.
  const QColor& LastInitialColour() const { return last_initial_colour_; }
  const QList<QColor>& LastOfferedColours() const { return last_offered_colours_; }

  // A text dialog answered with `answer` (nothing: Cancel).
  void ExpectText(const std::optional<QString>& answer) {
    script_.push_back({DialogKind::Text, true, answer.has_value(), answer.value_or(QString())});
  }
  // A choice answered with item `answer` (nothing: Cancel).
  void ExpectChoice(std::optional<int> answer) {
    script_.push_back({DialogKind::Choice, true, answer.has_value(), QString::number(answer.value_or(-1))});
  }
  // The print dialog: printed to the PDF file `answer` in place of a
  // printer, or, for an empty answer, cancelled.
  void ExpectPrint(const QString& answer) {
    script_.push_back({DialogKind::Print, true, !answer.isEmpty(), answer});
  }
  // A dialog of the window's own (RunDialog): `script` fills its fields and
  // says whether it is accepted.
  void ExpectDialog(std::function<bool(QDialog&)> script) {
    Step step{DialogKind::Window, true, true, {}};
    step.script = std::move(script);
    script_.push_back(std::move(step));
  }
  bool RunDialog(QDialog& dialog) override {
    const Step step = Next(DialogKind::Window, dialog.windowTitle());
    return step.script ? step.script(dialog) : false;
  }
  // What the last text dialog offered, and the last choice's items and
  // preselected item.
  const QString& LastInitialText() const { return last_initial_; }
  const QStringList& LastItems() const { return last_items_; }
  int LastCurrentItem() const { return last_current_; }

  const std::vector<ShownDialog>& Shown() const { return shown_; }
  // Fails the test when an announced dialog never came.
  void VerifyAllShown() const {
    EXPECT_TRUE(script_.empty()) << script_.size() << " announced dialog(s) never shown";
  }

  bool Ask(const QString& text) override { return Next(DialogKind::Question, text).yes; }
  app::SaveChoice AskSaveChanges(const QString& text) override {
    const Step step = Next(DialogKind::SaveQuestion, text);
    // An unexpected question is cancelled: nothing is given up.
    if (step.file.isEmpty()) return app::SaveChoice::kCancel;
    return static_cast<app::SaveChoice>(step.file.toInt());
  }
  void Message(const QString& text) override { Next(DialogKind::Message, text); }
  std::optional<QString> OpenFile(app::FileDialogState& dialog) override {
    last_file_dialog_ = dialog;
    return FileAnswer(Next(DialogKind::OpenFile, dialog.title), dialog);
  }
  std::optional<QString> SaveFile(app::FileDialogState& dialog) override {
    last_file_dialog_ = dialog;
    return FileAnswer(Next(DialogKind::SaveFile, dialog.title), dialog);
  }
  // The settings of the last file dialog as it was shown.
  const app::FileDialogState& LastFileDialog() const { return last_file_dialog_; }
  std::optional<QColor> PickColour(const QColor& initial, const QList<QColor>& offered) override {
    last_initial_colour_ = initial;
    last_offered_colours_ = offered;
    const Step step = Next(DialogKind::Colour, {});
    if (!step.has_file) return std::nullopt;
    return step.colour;
  }
  std::optional<QFont> PickFont(const QFont&) override {
    const Step step = Next(DialogKind::Font, {});
    if (!step.has_file) return std::nullopt;
    return step.font;
  }
  std::optional<QString> AskText(const QString& prompt, const QString& initial) override {
    last_initial_ = initial;
    const Step step = Next(DialogKind::Text, prompt);
    if (!step.has_file) return std::nullopt;
    return step.file;
  }
  bool Print(QPrinter& printer, const QString& title) override {
    const Step step = Next(DialogKind::Print, title);
    if (!step.has_file) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(step.file);
    return true;
  }
  std::optional<int> Choose(const QString& prompt, const QStringList& items, int current) override {
    last_items_ = items;
    last_current_ = current;
    const Step step = Next(DialogKind::Choice, prompt);
    if (!step.has_file) return std::nullopt;
    return step.file.toInt();
  }

 private:
  struct Step {
    DialogKind kind;
    bool yes;
    bool has_file;  // also: a text, choice, colour or font was answered
    QString file;   // also: the text, the chosen item's index or the SaveChoice
    QColor colour = {};
    QFont font = {};
    std::function<bool(QDialog&)> script = {};
  };

  Step Next(DialogKind kind, const QString& text) {
    shown_.push_back({kind, text});
    if (script_.empty() || script_.front().kind != kind) {
      ADD_FAILURE() << "unexpected dialog: \"" << text.toStdString() << "\"";
      return {kind, false, false, QString()};  // cancel / No
    }
    Step step = script_.front();
    script_.pop_front();
    return step;
  }

  static std::optional<QString> FileAnswer(const Step& step, app::FileDialogState& dialog) {
    if (!step.has_file) return std::nullopt;
    dialog.file_name = step.file;
    return step.file;
  }

  std::deque<Step> script_;
  std::vector<ShownDialog> shown_;
  app::FileDialogState last_file_dialog_;
  QString last_initial_;
  QColor last_initial_colour_;
  QList<QColor> last_offered_colours_;
  QStringList last_items_;
  int last_current_ = -1;
};

}  // namespace wendrel::testing_gui
