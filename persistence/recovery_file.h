// The recovery copy: a few seconds after every accepted change the window
// writes the worksheet to data/recovery.dbl in its application folder (never
// over the data file), with data/recovery.txt naming the data file it belongs
// to and when it was written. A clean quit, Save As or a save removes both;
// finding them at the next start means the program did not end cleanly, and
// the user is offered the unsaved changes back.
#pragma once

#include <optional>
#include <string>

#include "persistence/data_file.h"
#include "worksheet/worksheet.h"

namespace wendrel {

// The two files, relative to the application folder.
inline constexpr char kRecoveryData[] = "data/recovery.dbl";
inline constexpr char kRecoveryNote[] = "data/recovery.txt";

struct RecoveryCopy {
  std::string data_file;  // the data file the changes belong to (full path)
  std::string saved_at;   // when they were written, as the window wrote it
  Worksheet worksheet;
};

// Writes the copy under `app_dir` (with its trailing '/'): the worksheet first,
// then the note, each replacing its file in one step, so a copy is either the
// old one or the new one, never half of each that a later start would take.
FileResult WriteRecoveryCopy(const std::string& app_dir, const std::string& data_file, const std::string& saved_at,
                             const Worksheet& ws);

// The copy left under `app_dir`; none when there is none, or when either file
// can't be read (a note without a data file name, a damaged worksheet file).
std::optional<RecoveryCopy> ReadRecoveryCopy(const std::string& app_dir);

// Removes both files; true when none is left.
bool RemoveRecoveryCopy(const std::string& app_dir);

}  // namespace wendrel
