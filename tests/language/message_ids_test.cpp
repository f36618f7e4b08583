// The English texts compiled in for the messages the program shows are the
// shipped English file's, and the held boxes each have their prompt.
#include "language/message_ids.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "language/lang_file.h"
#include "language/messages.h"
#include "worksheet/box_names.h"
#include "worksheet/box_table.h"

namespace wendrel {
namespace {

// Builds a MessageTable from a shipped language file and keeps only TArray lines. The component
// part is the message number, and the key part, the text after ";" up to any "=", is the message.
MessageTable ShippedMessages(const char* file) {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadLanguageFile(std::string(WENDREL_RESOURCE_DIR) + "/data/" + file, lines).ok) << file;
  MessageTable messages;
  for (const std::string& line : lines) {
    const LangLine parts = SplitLangLine(line);
    if (parts.class_name == "TArray") messages.Set(std::stoi(parts.component), parts.key);
  }
  return messages;
}

TEST(MessageDefaults, AreTheShippedEnglishTexts) {
  const MessageTable english = ShippedMessages("compe.lng");
  int compiled = 0;
  // Only messages with a compiled-in English text are compared. The count checked at the end stops
  // the loop from passing when no text is compiled in at all.
  for (int i = 1; i <= kMessageCount; ++i) {
    const std::string_view text = DefaultMessage(i);
    if (text.empty()) continue;
    ++compiled;
    EXPECT_EQ(english.Get(i), text) << "message " << i;
  }
  // The texts the window composes itself (50 to 67) and the held-value
  // prompts (70 to 82) all have one.
  for (int i = static_cast<int>(Msg::kInTagMode); i <= static_cast<int>(Msg::kAskTechnologyEmissionFactor); ++i) {
    if (i == 68 || i == 69) continue;  // not in use
    EXPECT_FALSE(DefaultMessage(i).empty()) << "message " << i;
  }
  EXPECT_GT(compiled, 0);
}

TEST(MessageDefaults, TheLanguageFileReplacesThemAndAnEmptyOneFallsBack) {
  // ClearMessages runs before and after, so the override neither depends on nor leaves behind any
  // earlier language setting in the shared message state.
  ClearMessages();
  EXPECT_EQ(MessageText(Msg::kRatingIs), "Rating is: ");
  // SetLanguageMessage takes the plain index, so the Msg value is cast. Afterwards MessageText
  // returns the file's text in place of the compiled default.
  SetLanguageMessage(static_cast<int>(Msg::kRatingIs), "Klasse: ");
  EXPECT_EQ(MessageText(Msg::kRatingIs), "Klasse: ");
  ClearMessages();
}

TEST(HeldValuePrompts, EachHeldBoxOfTheWorksheetPagesHasItsOwn) {
  const int held[] = {box::kDeclaredLossTemperatureFactor, box::kSecondaryHeatingCode,
                      box::kLightingEnergy, box::kEnergyProducedOrSaved,
                      box::kTechnologyEnergyPrice, box::kMainHeatingEmissionFactor,
                      box::kSecondaryHeatingEmissionFactor, box::kWaterHeatingEmissionFactor,
                      box::kPumpsFansEmissionFactor, box::kLightingEnergyForCo2,
                      box::kLightingEmissionFactor, box::kProducedOrSavedEmissionFactor,
                      box::kTechnologyEmissionFactor};
  std::set<Msg> prompts;
  for (const int b : held) {
    SCOPED_TRACE(b);
    // Every box in the list must be of kind Held in the box table and have a prompt.
    EXPECT_EQ(BoxInfoFor(b).kind, BoxKind::Held);
    const std::optional<Msg> prompt = HeldValuePrompt(b);
    ASSERT_TRUE(prompt.has_value());
    prompts.insert(*prompt);
    // The prompt names its box, in both languages.
    const std::string box_number = "(box " + std::to_string(b) + ")";
    // The English default must contain "(box N)" and the Dutch file's text "(vak N)" for the same
    // number, which ties each prompt to its box in both languages.
    EXPECT_NE(DefaultMessage(static_cast<int>(*prompt)).find(box_number), std::string_view::npos);
    EXPECT_NE(ShippedMessages("compn.lng").Get(static_cast<int>(*prompt)).find("(vak " + std::to_string(b) + ")"),
              std::string::npos);
  }
  // The set drops duplicates, so an equal size means no two held boxes share a prompt.
  EXPECT_EQ(prompts.size(), std::size(held)) << "one prompt per box";
  // Box numbers that are not held, including 0, 1 and the SAP rating box, give no prompt.
  for (const int not_held : {0, 1, box::kSapRating, 401}) EXPECT_FALSE(HeldValuePrompt(not_held).has_value());
}

}  // namespace
}  // namespace wendrel
