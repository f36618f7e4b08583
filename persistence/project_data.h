// The project rows of an assessment as a text file, and the mask of project
// rows left out of the report.
//
// A project text file holds rows 1 to 22 of ProjData, one per line: line 1 is
// the report's heading line, lines 2 to 22 the 21 fields of the "Project"
// page. Lines are read with CR LF, LF or CR ends and written with CR LF; their
// bytes are the row's text as it is, cut to 127 bytes on a UTF-8 character
// boundary.
#pragma once

#include <cstdint>
#include <string>

#include "persistence/data_file.h"
#include "worksheet/worksheet.h"

namespace wendrel {

constexpr int kProjectFileRows = 22;   // rows 1..22 travel in the project file
constexpr int kFirstProjectField = 2;  // rows 2..22 are the fields of the page
constexpr int kLastProjectField = 22;
constexpr int kProjectFieldCount = kLastProjectField - kFirstProjectField + 1;

struct ProjectFileResult : FileResult {
  bool missing = false;  // the file does not exist
};

// The start-up read (after every load of the data file): rows 1..22 := lines
// 1..22 of the file, a line the file lacks giving an empty row.
// A missing or unreadable file gives empty rows 1..22 (the heading line
// included), so the start-up always completes and the page shows empty
// fields; the result says what happened so the window can show it. Rows
// 23..100 are never touched.
ProjectFileResult LoadProjectRows(const std::string& path, Worksheet& ws);

// The page's "Load": rows 2..22 := lines 2..22 of the file (a line the file
// lacks gives an empty row); line 1 is not used and row 1 keeps its text. A
// missing or unreadable file changes nothing.
ProjectFileResult LoadProjectFields(const std::string& path, Worksheet& ws);

// Writes rows 1..22 as 22 lines with CR LF, replacing the file in one step.
FileResult SaveProjectRows(const std::string& path, const Worksheet& ws);

// The name a file is kept under by the page's "Save": the extension (the text
// after the last point of the file name) replaced by "bak", or ".bak"
// appended when the name has no point.
std::string BackupPath(const std::string& path);

// The page's "Save" to a chosen file. An existing file is first kept as its
// ".bak" copy, but an existing ".bak" is never replaced: then (or when the
// copy fails for another reason) the file is overwritten without a new
// backup, and that is no failure. So saving twice to proj.txt keeps the
// proj.bak of the first save. The result is that of writing the rows.
FileResult SaveProjectFileWithBackup(const std::string& path, const Worksheet& ws);

// --- The project row mask -------------------------------------------------
// A 21-bit mask in Opts[opt::kProjectRowMask]: bit 22 - n set means that the
// label of row n (2..22) is grey and the row is left out of the report.

// The bit of row n (2..22); 0 for any other row.
std::uint32_t ProjectRowBit(int row);
std::int32_t ProjectRowMask(const Worksheet& ws);
void SetProjectRowMask(Worksheet& ws, std::int32_t mask);
// Whether row n is left out: its bit is set in the mask.
bool ProjectRowHidden(std::int32_t mask, int row);
// The mask with the bit of row n set or cleared (other bits kept).
std::int32_t WithProjectRowHidden(std::int32_t mask, int row, bool hidden);
// The mask as 8 upper-case hexadecimal digits, as panel 1 of the status bar
// shows it: row 2 alone gives "00100000", row 22 alone "00000001".
std::string ProjectRowMaskHex(std::int32_t mask);

}  // namespace wendrel
