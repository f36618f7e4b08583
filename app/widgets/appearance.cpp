#include "app/widgets/appearance.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QStatusBar>
#include <QWidget>
#include <cmath>
#include <optional>

#include "app/widgets/built_control_names.h"
#include "settings/colours.h"

namespace wendrel::app {

namespace {

using settings::ControlKind;

// Screen resolution the font sizes of the font file assume.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// A positive font height is a cell height, about 1.15 times the character
// height of the usual faces.
constexpr double kCellToCharacterHeight = 1.0 / 1.15;

// Where a kind of control shows its colour and its text.
struct Roles {
  QPalette::ColorRole background;
  QPalette::ColorRole text;
  QPalette::ColorRole second_text;  // the same role again when there is one only
  bool fill;                        // paints its background only when told to
};

Roles RolesOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::ComputedEdit:
    case ControlKind::Memo:
    case ControlKind::RichMemo:
    case ControlKind::TreeView:
      return {QPalette::Base, QPalette::Text, QPalette::Text, false};
    case ControlKind::ComboBox:
      return {QPalette::Button, QPalette::ButtonText, QPalette::Text, false};
    case ControlKind::CheckBox:
      return {QPalette::Window, QPalette::WindowText, QPalette::ButtonText, true};
    case ControlKind::MainWindow:
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::PageControl:
    case ControlKind::Other:
      return {QPalette::Window, QPalette::WindowText, QPalette::WindowText, true};
  }
  return {QPalette::Window, QPalette::WindowText, QPalette::WindowText, true};
}

// A computed box is a disabled edit, and its text must read as well as an
// input's: its text colour is set for the disabled state too. Other
// disabled controls keep the style's greyed text, which says "not now".
bool TextInEveryState(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::ComputedEdit;
}

void SetText(QPalette& palette, ControlKind kind, QPalette::ColorRole role, const QColor& colour) {
  if (TextInEveryState(kind)) {
    palette.setColor(role, colour);
  } else {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
  }
}

// Gives a control its background colour and, where it reads on it, the
// wanted text colour (invalid: the text colour it has).
void Colour(QWidget* widget, ControlKind kind, const QColor& background, const QColor& wanted_text = {}) {
  if (widget == nullptr || !background.isValid()) return;
  const Roles roles = RolesOf(kind);
  QPalette palette = widget->palette();
  palette.setColor(roles.background, background);
  if (kind == ControlKind::ComboBox) palette.setColor(QPalette::Base, background);
  for (const QPalette::ColorRole role : {roles.text, roles.second_text}) {
    SetText(palette, kind, role,
            ReadableOn(background, wanted_text.isValid() ? wanted_text : palette.color(QPalette::Active, role)));
  }
  widget->setPalette(palette);
  if (roles.fill) widget->setAutoFillBackground(true);
}

// Gives a control a category font with its colour.
void ApplyFont(QWidget* widget, ControlKind kind, const FontSpec& spec) {
  if (widget == nullptr) return;
  widget->setFont(QFontOf(spec));
  const QColor wanted = QColorOf(spec.colour);
  if (!wanted.isValid()) return;  // a system colour: the style's text colour
  const Roles roles = RolesOf(kind);
  QPalette palette = widget->palette();
  const QColor background = palette.color(QPalette::Active, roles.background);
  for (const QPalette::ColorRole role : {roles.text, roles.second_text}) {
    SetText(palette, kind, role, ReadableOn(background, wanted));
  }
  widget->setPalette(palette);
}

QColor Option(const Worksheet& ws, int k) { return QColorOf(static_cast<std::uint32_t>(ws.Opts[settings::ColourOptIndex(k)])); }

// The window's title "Lb0001" and start-up notice "Lb0002" keep their
// designed colours and fonts.
bool IsWindowTitle(const QObject* label) {
  const QString name = label->objectName();
  return name == QStringView(ctl::kLb0001) || name == QStringView(ctl::kLb0002);
}

// So do the page titles ("Lb0101", "Lb1601": "01" as characters 5 and 6)
// keep their fonts.
bool KeepsDesignedFont(const QObject* label) { return IsWindowTitle(label) || label->objectName().mid(4, 2) == u"01"; }

QWidget* Surface(QWidget* window) {
  if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) return main->centralWidget();
  return window;
}

}  // namespace

void InstallFontSubstitutes() {
  struct Substitute {
    const char* designed;
    const char* free;
  };
  static constexpr Substitute kSubstitutes[] = {
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
      {"Arial Narrow", "Liberation Sans Narrow"},
      {"Calibri", "Carlito"},
      {"Calibri Light", "Carlito"},
  };
  for (const Substitute& substitute : kSubstitutes) {
    const QString designed = QString::fromLatin1(substitute.designed);
    if (!QFont::substitutes(designed).contains(QString::fromLatin1(substitute.free), Qt::CaseInsensitive))
      QFont::insertSubstitution(designed, QString::fromLatin1(substitute.free));
  }
}

QColor QColorOf(std::uint32_t colour) {
  const std::optional<settings::Rgb> rgb = settings::RgbOfColour(colour);
  if (!rgb) return {};
  return QColor(rgb->red, rgb->green, rgb->blue);
}

std::uint32_t ColourValueOf(const QColor& colour) {
  return settings::ColourOfRgb({static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                                static_cast<std::uint8_t>(colour.blue())});
}

QFont QFontOf(const FontSpec& spec) {
  QFont font(QString::fromStdString(spec.name));
  // A face the system lacks falls back to one of the same kind.
  if (spec.name.find("Courier") != std::string::npos || spec.name.find("Mono") != std::string::npos)
    font.setStyleHint(QFont::TypeWriter);
  if (spec.height < 0) {
    font.setPixelSize(-spec.height);
  } else if (spec.height > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.height * kCellToCharacterHeight))));
  } else if (spec.size > 0) {
    font.setPointSize(spec.size);
  }
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setStrikeOut(spec.strike_out);
  font.setUnderline(spec.underline);
  return font;
}

FontSpec FontSpecOf(const QFont& font, const FontSpec& keep) {
  FontSpec spec;
  spec.name = font.family().toStdString();
  const int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                          : static_cast<int>(std::lround(font.pointSizeF() * kPixelsPerPoint));
  spec.size = font.pointSize() > 0 ? font.pointSize() : static_cast<int>(std::lround(pixels / kPixelsPerPoint));
  spec.height = -pixels;
  spec.orientation = keep.orientation;
  spec.colour = keep.colour;
  spec.bold = font.bold();
  spec.italic = font.italic();
  spec.strike_out = font.strikeOut();
  spec.underline = font.underline();
  return spec;
}

ControlKind CategoryKindOf(const QObject* component) {
  switch (KindOf(component)) {
    case ComponentKind::kLabel: return ControlKind::Label;
    case ComponentKind::kEdit: {
      const auto* widget = qobject_cast<const QWidget*>(component);
      return widget && !widget->isEnabled() ? ControlKind::ComputedEdit : ControlKind::Edit;
    }
    case ComponentKind::kMemo: return ControlKind::Memo;
    case ComponentKind::kRichMemo: return ControlKind::RichMemo;
    case ComponentKind::kGroupBox: return ControlKind::GroupBox;
    case ComponentKind::kCheckBox: return ControlKind::CheckBox;
    case ComponentKind::kComboBox: return ControlKind::ComboBox;
    case ComponentKind::kTreeView: return ControlKind::TreeView;
    case ComponentKind::kPageControl: return ControlKind::PageControl;
    default: return ControlKind::Other;
  }
}

QColor ReadableOn(const QColor& background, const QColor& wanted) {
  const auto rgb_of = [](const QColor& colour) {
    return settings::Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                         static_cast<std::uint8_t>(colour.blue())};
  };
  const bool dark_background = settings::IsDark(rgb_of(background));
  if (wanted.isValid() && settings::IsDark(rgb_of(wanted)) != dark_background) return wanted;
  return dark_background ? QColor(Qt::white) : QColor(Qt::black);
}

Appearance::Appearance(const ComponentList& components, QWidget& window, QStatusBar& status_bar)
    : components_(components), window_(window), status_bar_(status_bar) {}

void Appearance::AddColouredWindow(QWidget* window) {
  if (window != nullptr) coloured_windows_.push_back(window);
}

void Appearance::SetColors(const Worksheet& ws) {
  const QColor form = Option(ws, 1);
  Colour(Surface(&window_), ControlKind::MainWindow, form);
  Colour(&status_bar_, ControlKind::MainWindow, form);
  for (QWidget* window : coloured_windows_) Colour(Surface(window), ControlKind::MainWindow, form);

  for (QObject* component : components_.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    if (widget == nullptr) continue;
    const ControlKind kind = CategoryKindOf(component);
    if (kind == ControlKind::Label && IsWindowTitle(component)) continue;
    const std::optional<int> category = settings::ColourCategoryOf(kind);
    if (!category) continue;
    QColor text;
    if (const std::optional<int> font = settings::FontCategoryOf(kind); font && fonts_)
      text = QColorOf((*fonts_)[static_cast<std::size_t>(*font - 1)].colour);
    Colour(widget, kind, Option(ws, *category), text);
    if (kind == ControlKind::ComputedEdit) {
      QFont font = widget->font();
      font.setBold(true);
      font.setItalic(false);
      font.setUnderline(false);
      font.setStrikeOut(false);
      widget->setFont(font);
    }
  }
}

void Appearance::SetFonts(const std::array<FontSpec, settings::kCategoryCount>& fonts) {
  fonts_ = fonts;
  const auto font_of = [&](int k) -> const FontSpec& { return fonts[static_cast<std::size_t>(k - 1)]; };
  ApplyFont(&window_, ControlKind::MainWindow, font_of(1));
  ApplyFont(&status_bar_, ControlKind::MainWindow, font_of(1));

  for (QObject* component : components_.InOrder()) {
    auto* widget = qobject_cast<QWidget*>(component);
    if (widget == nullptr) continue;
    const ControlKind kind = CategoryKindOf(component);
    if (kind == ControlKind::Label) {
      if (KeepsDesignedFont(component)) continue;
      if (!component->property(kOptimalFillProperty).toBool()) ApplyFont(widget, kind, font_of(2));
      if (auto* label = qobject_cast<QLabel*>(widget))
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
      continue;
    }
    if (const std::optional<int> category = settings::FontCategoryOf(kind)) ApplyFont(widget, kind, font_of(*category));
  }
}

}  // namespace wendrel::app
