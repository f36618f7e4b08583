// A guide or help page as a file: RTF read into a memo, and the memo's
// content written back as RTF, replacing the file in one step.
#pragma once

#include <QString>

#include "persistence/file_system.h"

class QTextEdit;

namespace wendrel::app {

// Loads the RTF file at `path` into `memo`, replacing its content; false,
// with the memo unchanged, when the file can't be opened or holds no RTF.
// Loading is not editing: the memo's change signal stays quiet.
bool LoadRichTextFile(const QString& path, QTextEdit& memo);

// What a memo shows for a page it could not load: the single line
// "Cannot find: " followed by the full path that was tried.
void ShowCannotFind(const QString& path, QTextEdit& memo);

// LoadRichTextFile, or else ShowCannotFind; true when the page was loaded.
bool LoadRichTextPage(const QString& path, QTextEdit& memo);

// Writes the memo's content to `path` as RTF: a reader of the file sees the
// old page or the new one, never a part of either, and a failure leaves the
// old file as it was. The reason of a failure is in words for the user.
fs::Status SaveRichTextFile(const QString& path, const QTextEdit& memo);

}  // namespace wendrel::app
