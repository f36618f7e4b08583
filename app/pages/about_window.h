// The About window "FAbout": a banner, then four pages: the version, the
// licence, the contributors and what the program does, the last three read
// from data/About02m.txt to data/About04m.txt in the interface language.
// Created with the main window, shown modelessly from Help > About Wendrel,
// hidden (never destroyed) by its "BackTo main" item.
#pragma once

#include <QMainWindow>
#include <array>

#include "app/widgets/components.h"
#include "app/frame/part_slots.h"
#include "app/frame/window_context.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace wendrel::app {

// The three version lines, exactly as the Version page shows them.
inline constexpr std::array<const char*, 3> kVersionLines = {
    " Version:   11.01.1 ",
    " Build:     140523",
    " Rel. Date: 2014 05 23",
};

class AboutWindow final : public QMainWindow, public AboutPart {
  Q_OBJECT

 public:
  explicit AboutWindow(const WindowContext& context);

  void SetAbout() override;
  void ShowAboutWindow() override;
  // Places the window just below and right of the main window's corner.
  void PlaceOnActivate();
  void BackToMain();

  // The window's own components, for the language file.
  const ComponentList& Components() const { return components_; }
  const ComponentList* LanguageComponents() const override { return &components_; }
  QTabWidget* PageControl1() const { return page_control_; }
  QPlainTextEdit* Memo(int page) const;  // Me1801 for page 1 .. Me1804 for page 4

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillMemo(QPlainTextEdit* memo, const QStringList& lines);

  const WindowContext& context_;
  ComponentList components_;
  QLabel* banner_ = nullptr;  // Im1801
  QTabWidget* page_control_ = nullptr;
  std::array<QPlainTextEdit*, 4> memos_{};
};

}  // namespace wendrel::app
