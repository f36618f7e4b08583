// The "Configuration" page: the settings tree Tv1601 with its five groups
// (General, Colors, Fonts, Backup, Project), the nine category colours kept
// in Opts[80] to Opts[88] and the nine category fonts kept in the font file
// data/cuFont.txt, and the layout step the start-up runs first.
//
// Handlers under the names the worksheet's documentation gives them:
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <optional>

#include "app/widgets/appearance.h"
#include "app/frame/part_slots.h"
#include "app/frame/window_context.h"
#include "input/lookup_tree.h"
#include "settings/categories.h"

class QGroupBox;
class QLabel;
class QTreeWidget;

namespace wendrel::app {

class ConfigurationPage final : public QObject, public ConfigurationPart {
 public:
  explicit ConfigurationPage(const WindowContext& context, QObject* parent = nullptr);

  // --- Start-up steps ---
  void SetLayout() override;
  void LoadSettingsTree() override;
  void SetColors() override;
  void LoadFonts() override;
  void SetFonts() override;
  bool SaveFonts() override;

  // --- Event handlers ---
  void ShowSettingsGroup();
  void ColourLabelPressed(QLabel* label, Qt::MouseButton button);
  void SwatchPressed(QWidget* swatch, Qt::MouseButton button);
  void FontLabelPressed(QLabel* label, Qt::MouseButton button);
  void SamplePressed(QLabel* sample, Qt::MouseButton button);

  // The fonts of the nine categories (CategoryFonts): slot k - 1 is the
  // font of the sample St163k.
  const std::array<FontSpec, settings::kCategoryCount>& CategoryFonts() const { return fonts_; }
  // The colour a left click on a colour label picked up; black at start.
  std::uint32_t CopiedColor = 0;
  // The category whose sample font a left click on a font label picked up;
  // the font is taken from the sample when it is set, not when picked up.
  std::optional<int> CopiedFont;

  // The window parts that take the colours too (the About window).
  Appearance& Looks() { return appearance_; }
  // The tree the settings tree shows.
  const LookupTree& SettingsTree() const { return tree_; }
  QString FontFile() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ArrangePage();
  void ShowTree(const LookupTree& tree);
  void ShowSample(int k);
  void SetSwatch(QWidget* swatch, std::uint32_t colour);
  std::uint32_t SwatchColour(const QWidget* swatch) const;
  void ColourChanged(int k, std::uint32_t colour, QWidget* swatch);
  void FontChanged();

  const WindowContext& context_;
  Appearance appearance_;
  LookupTree tree_;
  std::array<FontSpec, settings::kCategoryCount> fonts_;
  QTreeWidget* settings_tree_ = nullptr;
  std::array<QGroupBox*, 5> groups_{};
};

}  // namespace wendrel::app
