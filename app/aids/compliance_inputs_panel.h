// The page "Inputs" of the compliance window: what the Regulations
// Compliance Report needs and the worksheet pages lack. On the left the
// summer overheating check (climate region, windows in summer with the
// storeys and cross-ventilation, blinds or curtains and how long they are
// closed, summer overshading, the overhang of each orientation row of page 6,
// thermal mass); on the right the stage, box 35's kind, the "Other" element's
// kind, approved construction details, the yes/no services and the dwelling
// type of the plot.
//
// Choices are lists with the summer table's names in the interface language
// (the first item "not entered" or "not stated", what an older data file
// holds); numbers are typed with the regional decimal mark and checked as
// the worksheet's boxes are. Every change is one change of the document, so
// Edit > Undo takes it back and the report follows. F1 opens the page's help.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/frame/window_context.h"
#include "language/message_ids.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QGroupBox;

namespace wendrel::app {

// The help page of the inputs (the language letter in front is replaced by
// the interface language's).
inline constexpr char kComplianceInputsHelp[] = "E_160_Compliance inputs.rtf";

class ComplianceInputsPanel final : public QWidget {
 public:
  // `help` shows a help page (the help window's ShowHelp).
  ComplianceInputsPanel(const WindowContext& context, std::function<void(const QString&)> help, QWidget* parent);

  // The controls as the worksheet holds them; the captions and list items
  // again when the interface language changed since the last time.
  void Fill();

  // The list or edit of an Opts slot; nullptr for a slot the panel lacks.
  QComboBox* Choice(int opt_index) const;
  QLineEdit* Number(int opt_index) const;
  QLineEdit* DwellingType() const { return dwelling_type_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Items { Region, Opening, Storeys, Cross, Blinds, Overshading, Width, Mass, Stage, AirBasis, OtherKind,
                     YesNo };
  struct ChoiceRow {
    int opt = 0;
    Items items = Items::YesNo;
    QComboBox* combo = nullptr;
    std::vector<int> values;  // the slot's value of each item
  };
  struct NumberRow {
    int opt = 0;
    Msg caption = Msg::kCwRegion;
    double scale = 1;  // the slot holds value × scale
    int decimals = 0;
    double low = 0, high = 0;
    QLineEdit* edit = nullptr;
  };
  struct Caption {
    QLabel* label = nullptr;
    std::function<QString()> text;
  };

  QComboBox* AddChoice(int opt, Items items);
  QLineEdit* AddNumber(int opt, Msg caption, double scale, int decimals, double low, double high);
  QLabel* AddCaption(std::function<QString()> text);
  void SetItems(ChoiceRow& row, bool dutch);
  void ChoiceChosen(const ChoiceRow& row, int index);
  void NumberTyped(NumberRow& row);
  void DwellingTypeTyped();
  QString NumberText(const NumberRow& row) const;
  bool Dutch() const;

  const WindowContext& context_;
  std::function<void(const QString&)> help_;
  std::vector<ChoiceRow> choices_;
  std::vector<NumberRow> numbers_;
  std::vector<Caption> captions_;
  std::vector<QGroupBox*> groups_;
  QLineEdit* dwelling_type_ = nullptr;
  int shown_language_ = -1;  // the language the captions and items are in
};

}  // namespace wendrel::app
