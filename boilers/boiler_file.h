// The boiler efficiency data file of SAP 2005 (BRE's "Boiler Efficiency
// Data File", the SEDBUK database), read for its gas and oil boilers.
//
// The file is text, one record a line, fields separated by commas without
// quoting. A line starting with '#' is a comment. A line starting with '$'
// opens a table: "$TABLE,FORMAT,REVISION,YYYY,MM,DD" ("$001,..." is the
// file's own control line), and "$999" ends the file. Of the tables only
// Table 103, the gas and oil boilers, is read, in its format 206: 40 fields
// a record, of which these are used (numbered from 1):
//
//    1 index number          8 first year        13 main type (1 regular, 2 combi, 3 CPSU)
//    3 manufacturer          9 last year or      14 condensing (1 no, 2 yes)
//    4 brand                   "current"         17, 18 output range, kW
//    5 model                10 fuel (1 mains     19 SEDBUK band letter
//    6 model qualifier         gas, 2 LPG,       21 SEDBUK efficiency, %
//    7 GC number               4 oil)
//
// A line that can't be used (too few or too many fields, a field that must
// be a number and isn't, an index seen before) is reported with its line
// number and left out; the rest still count. A file without Table 103 is
// not a boiler data file; one without "$999" may have been cut short. The
// file is only read, never written. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "boilers/boiler_record.h"
#include "language/message_ids.h"

namespace wendrel::boilers {

// The table and format read, and the number of fields of its records.
inline constexpr int kBoilerTable = 103;
inline constexpr int kBoilerTableFormat = 206;
inline constexpr int kBoilerFieldCount = 40;
// The later product characteristics data file keeps its gas and oil boilers
// in a table of this number, in a format this reader does not read.
inline constexpr int kProductDataBoilerTable = 104;

enum class BoilerFault {
  Unreadable,         // the file could not be read at all (`text` says why)
  NotBoilerFile,      // no Table 103 in the file
  ProductDataFile,    // a product characteristics data file: its boiler table is another format
  UnknownFormat,      // Table 103 in a format other than 206 (`text`: the control line); its lines are skipped
  FieldCount,         // a record without exactly 40 fields (`text`: how many it has)
  BadField,           // a field that must be a number (or a band letter) and is not (`text`: field and value)
  DuplicateIndex,     // an index number met before (`text`: the index and the earlier line)
  NoEndLine,          // the file ends without "$999": it may be cut short
  NoBoilers,          // nothing usable in the file
};

struct BoilerProblem {
  BoilerFault fault = BoilerFault::NotBoilerFile;
  int line = 0;          // from 1; 0 for the file as a whole
  int field = 0;         // BadField: the field's number, from 1
  int earlier_line = 0;  // DuplicateIndex: the line where the index was first used
  std::string text;      // the detail (UTF-8): the reason, the control line, the count, the value or the index
};

struct BoilerFile {
  std::string path;                    // as given
  std::vector<BoilerRecord> boilers;   // in the file's order
  std::vector<BoilerProblem> problems; // in the order met
  std::string revision;                // Table 103's control line ("$103,206,344,2015,12,16"), empty if none

  // Whether any boiler was read: false for an unreadable file, a file that is
  // not a boiler data file, or one without a usable record.
  bool usable() const { return !boilers.empty(); }
};

// The boilers of the lines of a file named `path` (for the problems). The
// lines are as persistence's ReadTextLines gives them (CR LF or LF already
// taken off). Text that is not UTF-8 is read as Windows-1252, as the
// published file is written, so every name comes out as UTF-8.
BoilerFile ParseBoilerLines(const std::vector<std::string>& lines, const std::string& path);

// Reads the file at `path` and parses it; a file that can't be read gives one
// Unreadable problem.
BoilerFile ReadBoilerFile(const std::string& path);

// The message that names a fault.
Msg FaultMessage(BoilerFault fault);

// "FILE:LINE: message" (or "FILE: message" for the file as a whole), with the
// message in the language the message table holds (English built in).
std::string ProblemText(const std::string& path, const BoilerProblem& problem);

}  // namespace wendrel::boilers
