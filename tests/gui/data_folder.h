// For the tests of the data file and the project page: the shipped data files
// copied into the test's application folder, a start-up run tick by tick,
// a restart of the program, and a second program holding a file.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <initializer_list>

#include "language/messages.h"
#include "tests/gui/window_fixture.h"
#include "worksheet/worksheet.h"

namespace wendrel::testing_gui {

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Another program holding a file the way the data file is held: an exclusive
// advisory lock, released when this goes.
class HeldFile {
 public:
  explicit HeldFile(const QString& path) : fd_(::open(path.toLocal8Bit().constData(), O_RDWR)) {
    EXPECT_GE(fd_, 0) << path.toStdString();
    if (fd_ >= 0) {
      EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
  }
  ~HeldFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

 private:
  int fd_;
};

class DataWindowTest : public WindowTest {
 protected:
  QString DataDir() const { return AppDir() + QStringLiteral("data/"); }
  QString DataPath() const { return DataDir() + QStringLiteral("sapdata.dbl"); }
  QString ProjectPath() const { return DataDir() + QStringLiteral("cuProj.txt"); }
  QString FontPath() const { return DataDir() + QStringLiteral("cuFont.txt"); }

  // Copies these shipped files of data/ (placed beside the test program by
  // the build) into the application folder.
  void Ship(std::initializer_list<const char*> names) {
    ASSERT_TRUE(QDir().mkpath(DataDir()));
    const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/data/");
    for (const char* name : names) {
      const QString from = shipped + QString::fromLatin1(name);
      ASSERT_TRUE(QFile::exists(from)) << from.toStdString() << ": build the resources first";
      QFile::remove(DataDir() + QString::fromLatin1(name));
      ASSERT_TRUE(QFile::copy(from, DataDir() + QString::fromLatin1(name)));
    }
  }
  void ShipAll() { Ship({"sapdata.dbl", "cuProj.txt", "cuFont.txt"}); }
  // The shipped example with both language files, started as a user starts it.
  void StartShippedExample() {
    ShipAll();
    Ship({"compe.lng", "compn.lng"});
    StartUp();
  }

  // The messages the tests look for, in the program-wide table and in the
  // English language file that the third tick reads.
  void WriteMessages() {
    const std::pair<int, const char*> messages[] = {
        {4, "Cannot save "}, {9, "Cannot open "}, {10, "Clear the project?"}, {11, "Quit?"},
        {12, "Save changes?"}, {13, "Open a data file"}, {32, ": done when you quit"}};
    QByteArray lines;
    for (const auto& [index, text] : messages) {
      SetLanguageMessage(index, text);
      lines += QStringLiteral("WnD.%1:TArray;").arg(index, 4, 10, QLatin1Char('0')).toUtf8() + text + "\r\n";
    }
    ASSERT_TRUE(QDir().mkpath(DataDir()));
    PutFile(DataDir() + QStringLiteral("compe.lng"), lines);
  }

  // As Type, for any text: a keyboard or input method hands the characters
  // over as the text of a key event.
  void TypeText(QLineEdit* edit, const QString& text, Qt::Key key) {
    ASSERT_NE(edit, nullptr);
    ShowPage(app::PageOf(edit));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
    QTest::keyClick(edit, key);
  }

  // The three ticks of the start-up sequence.
  void StartUp() {
    for (int tick = 0; tick < 3; ++tick) Form().StartupTick();
  }
  // The program ends and starts again in the same folder.
  void Restart() {
    OpenWindow(kEnglish);
    StartUp();
  }

  // The user quits with unsaved changes, answering Save.
  void QuitAndSave() {
    Doc().MarkModified();
    Dialogs().ExpectSaveChanges(app::SaveChoice::kSave);
    Form().Quit();
  }

  QString LastShown() { return Dialogs().Shown().empty() ? QString() : Dialogs().Shown().back().text; }
};

// A worksheet with something of its own in every box, choice and project row
// (non-ASCII text included), row 3 and row 22 left out of the report. The
// language choice stays English.
inline Worksheet Pattern() {
  Worksheet ws;
  for (int n = 1; n <= kBoxCount; ++n) ws.Vals[n] = n * 1.25 - 7.0 / n;
  for (int n = 1; n <= kOptCount; ++n) ws.Opts[n] = 3 * n - 50;
  for (int n = 1; n <= kProjRowCount; ++n) ws.ProjData[n].SetText("Zeile " + std::to_string(n) + " größe €");
  ws.Opts[opt::kLanguage] = 0;
  ws.Opts[opt::kProjectRowMask] = 0x080001;
  return ws;
}

}  // namespace wendrel::testing_gui
