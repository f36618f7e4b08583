// The worksheet report: a header, the thirteen worksheet sections and a
// footer, as plain-text lines read from what the window shows (ReportView).
// Sections run 1 to 10, then 12, 13 and 11: the SAP rating comes last, just
// before the footer. The report has 262 lines plus one for each project row
// printed in the header, so at most 283.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "construction/construction.h"
#include "report/report_view.h"

namespace wendrel::report {

using ReportLines = std::vector<std::string>;

constexpr int kSectionCount = 13;
constexpr std::array<int, kSectionCount> kSectionOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 11};
constexpr std::size_t kFixedLineCount = 266;
constexpr std::size_t kMaxLineCount = 287;

// ProjData row 1 (the heading line), the date line, a blank line, one line
// "caption blank text" for every project row 2..22 whose label's Tag is 0,
// and a blank line.
void AppendReportHeader(const ReportView& view, ReportLines& lines);
// "End of report for: " and ProjData row 2, the date line, a blank line.
void AppendReportFooter(const ReportView& view, ReportLines& lines);
// The lines of worksheet section 1..13; any other number appends nothing.
void AppendReportSection(int section, const ReportView& view, ReportLines& lines);

// The whole report.
ReportLines BuildReport(const ReportView& view);

// After the designed report, when the dwelling has constructions: a blank
// line, then each element's construction with its working
// (construction::ConstructionsReport), numbers with `decimal_mark`. Appends
// nothing without constructions.
void AppendConstructionsSection(const std::vector<construction::Construction>& constructions, const Worksheet& ws,
                                char decimal_mark, ReportLines& lines);

}  // namespace wendrel::report
