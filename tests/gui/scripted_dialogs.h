// Dialogs for the tests: every question, message and file, colour or font
// dialog must have been announced by the test, in order, with its answer.
// Anything else fails the test; what was shown is kept for checks.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

#include "app/dialogs.h"

namespace wendrel::testing_gui {

enum class DialogKind { Question, Message, OpenFile, SaveFile, Colour, Font };

struct ShownDialog {
  DialogKind kind;
  QString text;  // question or message text, or the file dialog's title
};

class ScriptedDialogs final : public app::Dialogs {
 public:
  void ExpectQuestion(bool answer_yes) { script_.push_back({DialogKind::Question, answer_yes, false, {}}); }
  void ExpectMessage() { script_.push_back({DialogKind::Message, true, false, {}}); }
  // An empty answer cancels the dialog.
  void ExpectOpenFile(const QString& answer) {
    script_.push_back({DialogKind::OpenFile, true, !answer.isEmpty(), answer});
  }
  void ExpectSaveFile(const QString& answer) {
    script_.push_back({DialogKind::SaveFile, true, !answer.isEmpty(), answer});
  }

  const std::vector<ShownDialog>& Shown() const { return shown_; }
  // Fails the test when an announced dialog never came.
  void VerifyAllShown() const {
    EXPECT_TRUE(script_.empty()) << script_.size() << " announced dialog(s) never shown";
  }

  bool Ask(const QString& text) override { return Next(DialogKind::Question, text).yes; }
  void Message(const QString& text) override { Next(DialogKind::Message, text); }
  std::optional<QString> OpenFile(app::FileDialogState& dialog) override {
    return FileAnswer(Next(DialogKind::OpenFile, dialog.title), dialog);
  }
  std::optional<QString> SaveFile(app::FileDialogState& dialog) override {
    return FileAnswer(Next(DialogKind::SaveFile, dialog.title), dialog);
  }
  std::optional<QColor> PickColour(const QColor&) override {
    Next(DialogKind::Colour, {});
    return std::nullopt;
  }
  std::optional<QFont> PickFont(const QFont&) override {
    Next(DialogKind::Font, {});
    return std::nullopt;
  }

 private:
  struct Step {
    DialogKind kind;
    bool yes;
    bool has_file;
    QString file;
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
};

}  // namespace wendrel::testing_gui
