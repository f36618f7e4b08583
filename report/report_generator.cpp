#include "report/report_generator.h"

#include <cstdio>

#include "construction/working_text.h"
#include "report/report_lines.h"

namespace wendrel::report {

namespace {

constexpr int kHeadingRow = 1;
constexpr int kProjectNameRow = 2;
constexpr int kFirstProjectRow = 2;
constexpr int kLastProjectRow = 22;

// "Lb14" or "Ed14" and the two digits of the row.
std::string ProjectControlName(const char* prefix, int row) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%02d", prefix, row);
  return name;
}

}  // namespace

void AppendReportHeader(const ReportView& view, ReportLines& lines) {
  lines.push_back(ReportText(view.Data().ProjData[kHeadingRow].Text()));
  lines.push_back("Date:      " + ReportText(view.DateTimeText()));
  lines.emplace_back();
  for (int row = kFirstProjectRow; row <= kLastProjectRow; ++row) {
    const std::string label = ProjectControlName("Lb14", row);
    // A greyed label (Tag 1) leaves its row out; the edit's text is printed,
    // not the stored row.
    if (view.Tag(label) != 0) continue;
    lines.push_back(ReportText(view.Caption(label)) + " " +
                    ReportText(view.EditText(ProjectControlName("Ed14", row))));
  }
  lines.emplace_back();
}

void AppendReportFooter(const ReportView& view, ReportLines& lines) {
  lines.push_back("End of report for: " + ReportText(view.Data().ProjData[kProjectNameRow].Text()));
  lines.push_back(ReportText(view.DateTimeText()));
  lines.emplace_back();
}

ReportLines BuildReport(const ReportView& view) {
  ReportLines lines;
  lines.reserve(kMaxLineCount);
  AppendReportHeader(view, lines);
  for (const int section : kSectionOrder) AppendReportSection(section, view, lines);
  AppendReportFooter(view, lines);
  return lines;
}

void AppendConstructionsSection(const std::vector<construction::Construction>& constructions, const Worksheet& ws,
                                char decimal_mark, ReportLines& lines) {
  const std::vector<std::string> section = construction::ConstructionsReport(constructions, ws, decimal_mark);
  if (section.empty()) return;
  lines.emplace_back();
  for (const std::string& line : section) lines.push_back(ReportText(line));
}

}  // namespace wendrel::report
