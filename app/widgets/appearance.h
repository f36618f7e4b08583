// How the nine category colours and fonts of the "Configuration" page reach
// the window: SetColors and SetFonts walk the components by exact class (the
// language files' class names), so a control looks like the others of its
// kind, and text always stays readable on the colour behind it.
#pragma once

#include <QColor>
#include <QFont>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/widgets/components.h"
#include "persistence/font_file.h"
#include "settings/categories.h"
#include "worksheet/worksheet.h"

class QStatusBar;
class QWidget;

namespace wendrel::app {

// The designed face names ("Arial", "Courier New", "Arial Narrow",
// "Calibri", "Calibri Light") are rarely on a Linux system. Metric-compatible
// free fonts stand in for them, so texts keep their designed widths; any
// other name the system lacks falls back to the nearest font without a word.
void InstallFontSubstitutes();

// A colour value ($00BBGGRR) as Qt's colour; an invalid colour for the
// system colour codes, which name no fixed colour.
QColor QColorOf(std::uint32_t colour);
std::uint32_t ColourValueOf(const QColor& colour);

// A category font as a widget font. The height decides the size when it is
// set (negative: the character height in pixels); the orientation is kept
// with the font but a widget text is never turned.
QFont QFontOf(const FontSpec& spec);
// The font the font dialog chose, as a category font: its colour and
// orientation are those of `keep` (the dialog chooses neither).
FontSpec FontSpecOf(const QFont& font, const FontSpec& keep);

// The kind of a component for colours and fonts, by its kind (an edit that
// is disabled shows a computed box).
settings::ControlKind CategoryKindOf(const QObject* component);

// Text on a background: the wanted colour when it stands out from the
// background, otherwise black on light and white on dark backgrounds.
QColor ReadableOn(const QColor& background, const QColor& wanted);

class Appearance {
 public:
  Appearance(const ComponentList& components, QWidget& window, QStatusBar& status_bar);

  // A further window that takes the colour of category 1 (the About
  // window); it must outlive this object.
  void AddColouredWindow(QWidget* window);

  // SetColors: the colours Opts[80] to Opts[88] of the worksheet.
  void SetColors(const Worksheet& ws);
  // SetFonts: the category fonts, slot k - 1 for category k.
  void SetFonts(const std::array<FontSpec, settings::kCategoryCount>& fonts);

  // The property that keeps a label's own font through SetFonts.
  static constexpr const char* kOptimalFillProperty = "OptimalFill";

 private:
  const ComponentList& components_;
  QWidget& window_;
  QStatusBar& status_bar_;
  std::vector<QWidget*> coloured_windows_;
  // The category fonts last applied: their colours are the text colours
  // wanted on any background.
  std::optional<std::array<FontSpec, settings::kCategoryCount>> fonts_;
};

}  // namespace wendrel::app
