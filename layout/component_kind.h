// What a component of the window is, and the one mapping between a kind and
// the class name the layout file and the language files write for it
// ("TEdit", "TComboBox", ...). Plain C++: the layout parser, the language
// files, the report and the window all go by the kind, never by the class
// name's text.
#pragma once

#include <optional>
#include <string_view>

namespace wendrel::layout {

enum class ComponentKind {
  kNone,  // not a component
  kLabel,
  kStaticText,
  kEdit,
  kDirectoryEdit,
  kMemo,
  kRichMemo,
  kComboBox,
  kCheckBox,
  kGroupBox,
  kRadioGroup,
  kButton,
  kSpeedButton,
  kStringGrid,
  kTreeView,
  kShape,
  kChart,
  kImage,
  kTabSheet,
  kPageControl,
  kStatusBar,
  kTimer,
  kMainMenu,
  kPopupMenu,
  kMenuItem,
  kMessageArray,  // no control: a message line of a language file ("WnD.0012:TArray;...")
};

struct ComponentClass {
  ComponentKind kind;
  std::string_view class_name;
  bool control_line = false;  // a control line of the layout file may name it
};

inline constexpr ComponentClass kComponentClasses[] = {
    {ComponentKind::kLabel, "TLabel", true},
    {ComponentKind::kStaticText, "TStaticText", true},
    {ComponentKind::kEdit, "TEdit", true},
    {ComponentKind::kDirectoryEdit, "TDirectoryEdit", true},
    {ComponentKind::kMemo, "TMemo", true},
    {ComponentKind::kRichMemo, "TRichMemo", true},
    {ComponentKind::kComboBox, "TComboBox", true},
    {ComponentKind::kCheckBox, "TCheckBox", true},
    {ComponentKind::kGroupBox, "TGroupBox", true},
    {ComponentKind::kRadioGroup, "TRadioGroup", true},
    {ComponentKind::kButton, "TButton", true},
    {ComponentKind::kSpeedButton, "TSpeedButton", true},
    {ComponentKind::kStringGrid, "TStringGrid", true},
    {ComponentKind::kTreeView, "TTreeView", true},
    {ComponentKind::kShape, "TShape", true},
    {ComponentKind::kChart, "TChart", true},
    {ComponentKind::kImage, "TImage"},
    {ComponentKind::kTabSheet, "TTabSheet"},
    {ComponentKind::kPageControl, "TPageControl"},
    {ComponentKind::kStatusBar, "TStatusBar"},
    {ComponentKind::kTimer, "TTimer"},
    {ComponentKind::kMainMenu, "TMainMenu"},
    {ComponentKind::kPopupMenu, "TPopupMenu"},
    {ComponentKind::kMenuItem, "TMenuItem"},
    {ComponentKind::kMessageArray, "TArray"},
};

// "TEdit" is kEdit, ...; compared exactly, as the language files write it.
// None for a class the program does not know.
constexpr std::optional<ComponentKind> KindOfClass(std::string_view class_name) {
  for (const ComponentClass& c : kComponentClasses)
    if (c.class_name == class_name) return c.kind;
  return std::nullopt;
}

// The kind of a class name, kNone for an unknown one.
constexpr ComponentKind KindOfClassOrNone(std::string_view class_name) {
  return KindOfClass(class_name).value_or(ComponentKind::kNone);
}

// The class name of a kind; empty for kNone.
constexpr std::string_view ClassNameOf(ComponentKind kind) {
  for (const ComponentClass& c : kComponentClasses)
    if (c.kind == kind) return c.class_name;
  return {};
}

// A class a control line of the layout file may name ("TEdit", not "TMenuItem").
constexpr bool IsControlLineClass(std::string_view class_name) {
  for (const ComponentClass& c : kComponentClasses)
    if (c.class_name == class_name) return c.control_line;
  return false;
}

}  // namespace wendrel::layout
