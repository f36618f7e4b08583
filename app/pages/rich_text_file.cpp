/*
 * Loads RTF pages into a QTextEdit and saves them back. A file is opened with a shared lock,
 * refused above 16 MiB, parsed by rtf::ReadRtf and put into the memo by FillTextDocument.
 * LoadRichTextPage shows a "Cannot find" line when any of these steps fails. Saving first opens
 * the target for replacing, then writes the page as RTF through the same replacement.
 */
#include "app/pages/rich_text_file.h"

#include <QFile>
#include <QSignalBlocker>
#include <QTextEdit>
#include <string>

#include "app/pages/rich_text_convert.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"

namespace wendrel::app {

namespace {

// No guide or help page comes near this; a file this large is no page, and
// laying it out would keep the window busy for minutes.
constexpr std::size_t kMaxPageBytes = std::size_t{16} << 20;

std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

bool LoadRichTextFile(const QString& path, QTextEdit& memo) {
  fs::OpenFile file;
  if (path.isEmpty() || !fs::OpenForReading(FileSystemPath(path), fs::Lock::Shared, file).ok) return false;
  std::string bytes;
  // A file that is too large or can't be read fails just like a missing one.
  if (file.size() > kMaxPageBytes || !file.ReadFrom(0, kMaxPageBytes, bytes).ok) return false;
  const rtf::ReadResult read = rtf::ReadRtf(bytes);
  // Bytes that are not RTF also fail, so LoadRichTextPage shows the "Cannot find" line for them.
  if (!read.is_rtf) return false;
  // Signals stay blocked while filling, so the memo's listeners see no text-change signal for the
  // load.
  const QSignalBlocker quiet(memo);
  FillTextDocument(read.document, *memo.document());
  memo.moveCursor(QTextCursor::Start);
  return true;
}

void ShowCannotFind(const QString& path, QTextEdit& memo) {
  const QSignalBlocker quiet(memo);
  memo.clear();
  memo.append(QStringLiteral("Cannot find: ") + path);
  // The message line is marked unmodified, so it does not count as an edit to save.
  memo.document()->setModified(false);
}

bool LoadRichTextPage(const QString& path, QTextEdit& memo) {
  if (LoadRichTextFile(path, memo)) return true;
  ShowCannotFind(path, memo);
  return false;
}

fs::Status SaveRichTextFile(const QString& path, const QTextEdit& memo) {
  const std::string target_path = FileSystemPath(path);
  fs::Replacement target;
  // An unusable target returns its status before any RTF is written.
  if (fs::Status status = fs::OpenForReplacing(target_path, target); !status.ok) return status;
  const std::string rtf = rtf::WriteRtf(ToRtfDocument(*memo.document()));
  return fs::ReplaceFile(target_path, {rtf}, target);
}

}  // namespace wendrel::app
