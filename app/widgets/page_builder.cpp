/*
 * Turns the layout description into Qt widgets and registers each one in the ComponentList.
 * BuildPages runs one Builder over all pages. Each page becomes a scroll area holding a column of
 * sections, and each section is a grid of controls, placed row by row. BuildPage first sets the
 * current page caption and worksheet number, which BuildSection, AlignmentFor, BuildEdit and
 * Register then read, so pages must be built one after another. Problems such as an unhandled kind
 * or a reused name are collected rather than stopping the build, and are returned once every page
 * exists.
 */
#include "app/widgets/page_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/widgets/energy_chart.h"
#include "app/widgets/ui_text.h"

namespace wendrel::app {
namespace {

// Layout strings are UTF-8.
QString Q(const std::string& text) { return FromUtf8(text); }

// Characters a worksheet box is wide: the 8 of a padded value and room for
// longer ones.
constexpr int kBoxChars = 11;
constexpr int kBoxPadding = 14;  // frame and inner margins of an edit
constexpr int kGroupInset = 12;  // from a group box's edge to its rows
// The heating grid's fixed size; BuildGrid derives its height from the row count.
constexpr int kHeatingGridRows = 8;
constexpr int kHeatingGridColumns = 3;

class Builder {
 public:
  Builder(ComponentList& components, const PageFonts& fonts) : components_(components), fonts_(fonts) {}

  // The scroll area registers with an empty Control, so Register keeps the object name set just
  // above and skips the duplicate check, while Add still indexes the area under that name.
  QWidget* BuildPage(const layout::Page& page) {
    page_caption_ = Q(page.caption);
    worksheet_page_ = WorksheetPageNumber(page_caption_);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(Q(page.name));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    Register(scroll, ComponentKind::kTabSheet, layout::Control{});

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    for (const layout::Section& section : page.sections) column->addWidget(BuildSection(section));
    // The stretch after the last section keeps the sections at the top of a tall page.
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
  }

  std::vector<std::string> TakeErrors() { return std::move(errors_); }

 private:
  // The worksheet pages are captioned "1" to "13"; 0 for any other page.
  static int WorksheetPageNumber(const QString& caption) {
    // For example, "7" gives 7, while "14" or "Project" gives 0.
    bool ok = false;
    const int n = caption.toInt(&ok);
    return ok && n >= 1 && n <= 13 ? n : 0;
  }

  QWidget* BuildSection(const layout::Section& section) {
    QWidget* frame = nullptr;
    // Only a section whose group has a name gets a visible group box; otherwise the rows sit in a
    // plain widget.
    if (!section.group.name.empty()) {
      auto* group = new QGroupBox(Q(section.group.caption));
      Register(group, ComponentKind::kGroupBox, section.group);
      frame = group;
    } else {
      frame = new QWidget;
    }
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    // Rows straight on the page get the margins of a group box's rows, so
    // their column captions stand over the values of the groups below.
    if (section.group.name.empty()) grid->setContentsMargins(kGroupInset, 0, kGroupInset, 0);
    int grid_row = 0;
    for (const layout::Row& row : section.rows) {
      int next_column = 0;
      for (const layout::Control& control : row.controls) {
        // A control with no explicit column follows the previous control's span. For example, a
        // control at column 1 with span 2 puts the next unplaced control at column 3.
        const int column = control.column >= 0 ? control.column : next_column;
        const int span = std::max(1, control.column_span);
        QWidget* widget = BuildControl(control);
        grid->addWidget(widget, grid_row, column, 1, span, AlignmentFor(control));
        // The widget is hidden only after it is added, so its grid cell still exists.
        if (!control.visible) widget->setVisible(false);
        next_column = column + span;
      }
      ++grid_row;
    }
    // Column widths are set after the loop because columnCount is known only once every row has
    // been added.
    if (worksheet_page_ != 0) {
      // Row captions take the spare width; the value columns keep the
      // width of a box, so they line up from group to group.
      grid->setColumnStretch(0, 1);
      for (int column = 1; column < grid->columnCount(); ++column)
        grid->setColumnMinimumWidth(column, BoxWidth());
    } else {
      // Elsewhere the texts and lists to the right take it.
      grid->setColumnStretch(grid->columnCount() - 1, 1);
    }
    return frame;
  }

  // The checks run in order, so the "unit" style wins over the kind. Edits are right-aligned only
  // on worksheet pages.
  Qt::Alignment AlignmentFor(const layout::Control& control) const {
    const std::optional<ComponentKind> kind = KindOfClass(control.class_name);
    if (control.style == "unit") return Qt::AlignHCenter | Qt::AlignBottom;
    if (kind == ComponentKind::kEdit && worksheet_page_ != 0) return Qt::AlignRight | Qt::AlignVCenter;
    if (kind == ComponentKind::kButton || kind == ComponentKind::kSpeedButton || kind == ComponentKind::kComboBox ||
        kind == ComponentKind::kCheckBox)
      return Qt::AlignLeft | Qt::AlignVCenter;
    return {};  // fills its cell
  }

  // The width of kBoxChars zeros in the box font, plus the frame padding. Both the edits and the
  // value-column minimums use it, so they match.
  int BoxWidth() const {
    return QFontMetrics(fonts_.box).horizontalAdvance(QString(kBoxChars, u'0')) + kBoxPadding;
  }

  // An unrecognised class name becomes a plain label with no error entry. A recognised kind that
  // BuildWidget has no case for is recorded in the errors and shown as a label as well.
  QWidget* BuildControl(const layout::Control& c) {
    const std::optional<ComponentKind> known = KindOfClass(c.class_name);
    ComponentKind kind = known.value_or(ComponentKind::kLabel);
    QWidget* widget = BuildWidget(c, kind);
    if (widget == nullptr) {
      errors_.push_back(c.name + ": unknown class \"" + c.class_name + "\", shown as a label");
      kind = ComponentKind::kLabel;
      widget = new QLabel(Q(c.caption));
    }
    // Style and enabled state are applied before Register, which depends on neither.
    ApplyStyle(widget, c.style);
    widget->setEnabled(c.enabled);
    Register(widget, kind, c);
    return widget;
  }

  // The widget of a control of that kind; nullptr for a kind that the
  // layout's pages do not hold.
  QWidget* BuildWidget(const layout::Control& c, ComponentKind kind) {
    switch (kind) {
      case ComponentKind::kLabel: return new QLabel(Q(c.caption));
      case ComponentKind::kStaticText: {
        auto* label = new QLabel(Q(c.caption));
        label->setFrameShape(QFrame::StyledPanel);
        return label;
      }
      case ComponentKind::kEdit:
      case ComponentKind::kDirectoryEdit: return BuildEdit(c);
      case ComponentKind::kMemo: {
        auto* memo = new QPlainTextEdit;
        for (const std::string& line : c.items) memo->appendPlainText(Q(line));
        return memo;
      }
      case ComponentKind::kRichMemo: return new QTextEdit;
      case ComponentKind::kComboBox: {
        auto* combo = new QComboBox;
        for (const std::string& item : c.items) combo->addItem(Q(item));
        // The index of -1 leaves no item chosen, so the caption shows as placeholder text.
        combo->setPlaceholderText(Q(c.caption));  // shown while no item is chosen
        combo->setCurrentIndex(-1);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return combo;
      }
      case ComponentKind::kCheckBox: return new QCheckBox(Q(c.caption));
      case ComponentKind::kGroupBox: return new QGroupBox(Q(c.caption));
      case ComponentKind::kRadioGroup: return BuildRadioGroup(c);
      case ComponentKind::kButton: return new QPushButton(Q(c.caption));
      case ComponentKind::kSpeedButton: {
        auto* button = new QToolButton;
        button->setText(Q(c.caption));
        return button;
      }
      case ComponentKind::kStringGrid: return BuildGrid();
      case ComponentKind::kTreeView: {
        auto* tree = new QTreeWidget;
        tree->setHeaderHidden(true);
        return tree;
      }
      case ComponentKind::kShape: {
        auto* shape = new QFrame;
        shape->setFrameShape(QFrame::Box);
        shape->setAutoFillBackground(true);
        shape->setFixedSize(40, 18);
        return shape;
      }
      case ComponentKind::kChart: {
        QStringList labels;
        for (const std::string& item : c.items) labels.append(Q(item));
        // The items name the bars and the caption becomes the value axis's title.
        return new EnergyChart(BreakdownPartsOf(c.chart), Q(c.caption), labels);
      }
      default: return nullptr;
    }
  }

  QWidget* BuildEdit(const layout::Control& c) {
    auto* edit = new QLineEdit;
    // Every edit stores its decimals. Worksheet edits take the box font, right alignment and the
    // shared box width; edits on other pages start with their caption as text.
    SetDecimals(edit, c.decimals);
    if (worksheet_page_ != 0) {
      edit->setFont(fonts_.box);
      edit->setAlignment(Qt::AlignRight);
      edit->setFixedWidth(BoxWidth());
    } else {
      edit->setText(Q(c.caption));
    }
    return edit;
  }

  QWidget* BuildRadioGroup(const layout::Control& c) {
    auto* group = new QGroupBox(Q(c.caption));
    auto* column = new QVBoxLayout(group);
    for (const std::string& item : c.items) column->addWidget(new QRadioButton(Q(item)));
    return group;
  }

  static QWidget* BuildGrid() {
    auto* grid = new QTableWidget(kHeatingGridRows, kHeatingGridColumns);
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setDefaultSectionSize(22);
    // With rows 22 pixels high, the fixed height is 22 × 8 + 4 = 180 pixels.
    grid->setFixedHeight(22 * kHeatingGridRows + 4);
    grid->setMinimumWidth(300);
    return grid;
  }

  // An empty style returns early; an unknown style sets the widget's font back unchanged. "title"
  // scales the point size by 1.3, so 9 pt becomes 11.7 pt.
  static void ApplyStyle(QWidget* widget, const std::string& style) {
    if (style.empty()) return;
    QFont font = widget->font();
    if (style == "title") {
      font.setBold(true);
      font.setPointSizeF(font.pointSizeF() * 1.3);
    } else if (style == "heading") {
      font.setBold(true);
    } else if (style == "unit") {
      font.setItalic(true);
    } else if (style == "note") {
      font.setItalic(true);
      QPalette palette = widget->palette();
      palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
      widget->setPalette(palette);
    }
    widget->setFont(font);
  }

  void Register(QObject* component, ComponentKind kind, const layout::Control& c) {
    if (!c.name.empty()) component->setObjectName(Q(c.name));
    // The check runs before Add, so a component never finds itself. The second holder of a name is
    // still added to the order, but Find keeps returning the first.
    if (!c.name.empty() && components_.Find(Q(c.name)) != nullptr)
      errors_.push_back(c.name + ": name used twice; the first keeps it");
    SetTag(component, c.tag);
    SetHint(component, Q(c.hint));
    SetHelpKeyword(component, Q(c.help_keyword));
    SetPopupMenu(component, Q(c.popup_menu));
    SetPage(component, page_caption_, worksheet_page_);
    // The optional properties are written only when the layout gives them, so the getters return
    // their empty defaults otherwise.
    if (!c.lookup.empty()) SetLookup(component, Q(c.lookup));
    if (!c.held.empty()) SetHeldBoxes(component, c.held);
    if (!c.switches.empty()) SetSwitches(component, Q(c.switches));
    if (c.autohide) SetAutoHide(component, true);
    components_.Add(component, kind);
  }

  ComponentList& components_;
  const PageFonts& fonts_;
  QString page_caption_;
  int worksheet_page_ = 0;  // 1..13, 0 for the other pages
  std::vector<std::string> errors_;
};

}  // namespace

// A 12-pixel fixed-pitch face. The TypeWriter hint lets a system without Courier New choose
// another monospace font, so the digits in the boxes still line up.
QFont BoxFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(12);
  return font;
}

std::vector<std::string> BuildPages(const layout::WindowLayout& layout, QTabWidget& pages,
                                    ComponentList& components, const PageFonts& fonts) {
  // One Builder serves every page, so errors from all pages arrive together in one list, in page
  // order.
  Builder builder(components, fonts);
  for (const layout::Page& page : layout.pages) pages.addTab(builder.BuildPage(page), Q(page.caption));
  return builder.TakeErrors();
}

}  // namespace wendrel::app
