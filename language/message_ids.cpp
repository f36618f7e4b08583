#include "language/message_ids.h"

#include <array>
#include <utility>

#include "language/messages.h"

namespace wendrel {

namespace {
// The texts of the shipped English language file.
constexpr std::array<std::pair<Msg, std::string_view>, 18> kEnglish{{
    {Msg::kCannotSaveOrShow, "Cannot save or show: "},
    {Msg::kSaveDimensionsFirst, "The dimensions list has changed. Save it first?"},
    {Msg::kBadDimensionsLine, "Bad dimensions line "},
    {Msg::kCannotRead, "Cannot read the file: "},
    {Msg::kEraseValues, "Erase the current value(s)? This cannot be undone."},
    {Msg::kQuitQuestion, "Quit the program?"},
    {Msg::kSaveChanges, "Save the changes?"},
    {Msg::kOpenDataFileTitle, "Open a worksheet data file"},
    {Msg::kSelectSettingsGroup, "Select one of the groups of settings"},
    {Msg::kNotSelected, "(not selected)"},
    {Msg::kSaveGeneratedLanguageFile, "Save the generated language file as: "},
    {Msg::kNoTable, "There is no table for this box"},
    {Msg::kTableUnreadable, " cannot be read or is not a valid table"},
    {Msg::kSavedWhenYouQuit, ": the data are saved when you quit the program"},
    {Msg::kLanguageFileUnreadable, "Cannot read the language file: "},
    {Msg::kMainSystem, "Main system"},
    {Msg::kSecondarySystem, "Secondary system"},
    {Msg::kClearDimensions, "Clear the dimensions list?"},
}};
}  // namespace

std::string_view DefaultMessage(int index) {
  for (const auto& [id, text] : kEnglish)
    if (static_cast<int>(id) == index) return text;
  return {};
}

std::string MessageText(Msg id) {
  const int index = static_cast<int>(id);
  const std::string& text = Mes(index);
  return text.empty() ? std::string(DefaultMessage(index)) : text;
}

}  // namespace wendrel
