/*
 * Implements the window's modal interactions three ways. QtDialogs shows Qt's dialogs.
 * UnattendedDialogs writes each question and message to standard error and gives a negative
 * answer. The Dialogs base falls back on its own methods: folders through OpenFile, several values
 * through one AskText each, and printing refused. Open and save both pass through ChooseFile,
 * which derives the start path and the preselected filter from a FileDialogState. On OK,
 * ChooseFile writes the chosen file back into that state, so the next dialog starts from it.
 */
#include "app/frame/dialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "app/widgets/ui_text.h"

namespace wendrel::app {

QString QtFileFilter(const QString& pipe_filter) {
  const QStringList parts = pipe_filter.split(u'|');
  QStringList filters;
  // Parts come in pairs: a description and its patterns; a trailing empty
  // part (as in "All files|*.*|") is no pair.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

bool QtDialogs::Ask(const QString& text) {
  return QMessageBox::question(parent_, MesText(Msg::kConfirm), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice QtDialogs::AskSaveChanges(const QString& text) {
  QMessageBox box(QMessageBox::Question, MesText(Msg::kConfirm), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  box.setDefaultButton(QMessageBox::Save);
  // Escape, and closing the box, return Cancel, and the default branch below maps that to kCancel.
  box.setEscapeButton(QMessageBox::Cancel);
  // Qt names the middle button "Discard" on this platform; the question asks
  // whether to save, so the answer says "Don't save".
  box.button(QMessageBox::Discard)->setText(MesText(Msg::kDontSave));
  switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::kSave;
    case QMessageBox::Discard: return SaveChoice::kDontSave;
    default: return SaveChoice::kCancel;
  }
}

void QtDialogs::Message(const QString& text) {
  QMessageBox::information(parent_, QStringLiteral("Wendrel"), text);
}

QString DataFileFolder(const QString& data_file, const QString& fallback) {
  if (data_file.isEmpty()) return fallback;
  // The absolute folder of the data file; a relative name resolves against the current working
  // directory, and a folder that no longer exists falls back.
  const QFileInfo folder(QFileInfo(data_file).absolutePath());
  return folder.isDir() ? folder.absoluteFilePath() : fallback;
}

namespace {
// With both a folder and a file set, the folder wins and only the file's own name is kept: "C:/x"
// with "D:/y/a.dbl" gives "C:/x/a.dbl".
QString StartPath(const FileDialogState& dialog) {
  if (dialog.initial_dir.isEmpty()) return dialog.file_name;
  if (dialog.file_name.isEmpty()) return dialog.initial_dir;
  return dialog.initial_dir + u'/' + QFileInfo(dialog.file_name).fileName();
}

// The Qt filter of the dialog's filter_index-th entry; empty when there is none.
QString SelectedFilter(const FileDialogState& dialog) {
  // filter_index counts from 1, as the state does. Index 2 of "Sap Data Files|*.dbl|All files|*.*"
  // picks "All files (*.*)", and an index out of range preselects nothing.
  const QStringList filters = QtFileFilter(dialog.filter).split(QStringLiteral(";;"));
  const qsizetype index = dialog.filter_index - 1;
  return index >= 0 && index < filters.size() ? filters[index] : QString();
}

// Qt's open or save dialog on the state of `dialog`; a chosen file is kept
// there as the start of the next one.
template <typename AskFile>
std::optional<QString> ChooseFile(QWidget* parent, FileDialogState& dialog, AskFile ask) {
  QString selected = SelectedFilter(dialog);
  const QString chosen = ask(parent, dialog.title, StartPath(dialog), QtFileFilter(dialog.filter), &selected,
                             QFileDialog::Options());
  // An empty string from Qt means the user cancelled, so the state keeps the earlier file.
  if (chosen.isEmpty()) return std::nullopt;
  dialog.file_name = chosen;
  return chosen;
}
}  // namespace

std::optional<QString> QtDialogs::OpenFile(FileDialogState& dialog) {
  return ChooseFile(parent_, dialog, &QFileDialog::getOpenFileName);
}

std::optional<QString> QtDialogs::SaveFile(FileDialogState& dialog) {
  return ChooseFile(parent_, dialog, &QFileDialog::getSaveFileName);
}

// Qt's dialog keeps 16 custom colours: the first 16 offered go there, any
// further ones take the last places of its basic colours.
std::optional<QColor> QtDialogs::PickColour(const QColor& initial, const QList<QColor>& offered) {
  const int custom = QColorDialog::customCount();
  constexpr int kBasicColours = 48;
  // The extra colours fill the last basic places in order. With 16 custom places and 20 offered
  // colours, colours 16 to 19 go to basic places 44 to 47. When more than 48 extras are offered,
  // basic goes negative for the first ones, and those are dropped.
  for (qsizetype i = 0; i < offered.size(); ++i) {
    if (i < custom) {
      QColorDialog::setCustomColor(static_cast<int>(i), offered[i]);
    } else if (const qsizetype basic = kBasicColours - (offered.size() - custom) + (i - custom); basic >= 0) {
      QColorDialog::setStandardColor(static_cast<int>(basic), offered[i]);
    }
  }
  // An invalid colour is what the dialog returns on Cancel.
  const QColor colour = QColorDialog::getColor(initial, parent_);
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

std::optional<QFont> QtDialogs::PickFont(const QFont& initial) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, parent_);
  if (!ok) return std::nullopt;
  return font;
}

std::optional<QString> QtDialogs::AskText(const QString& prompt, const QString& initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, QStringLiteral("Wendrel"), prompt, QLineEdit::Normal, initial, &ok);
  if (!ok) return std::nullopt;
  return text;
}

std::optional<int> QtDialogs::Choose(const QString& prompt, const QStringList& items, int current) {
  if (items.isEmpty()) return std::nullopt;
  bool ok = false;
  const QString chosen = QInputDialog::getItem(parent_, QStringLiteral("Wendrel"), prompt, items,
                                               std::max(0, current), false, &ok);
  if (!ok) return std::nullopt;
  // The index is found by text, so when two items have the same text the first one's index is
  // returned.
  const qsizetype index = items.indexOf(chosen);
  if (index < 0) return std::nullopt;
  return static_cast<int>(index);
}

// The dialog state changes as the override's OpenFile changes it; only the folder part of the
// answer is returned.
std::optional<QString> Dialogs::ChooseFolder(FileDialogState& dialog) {
  const std::optional<QString> file = OpenFile(dialog);
  if (!file) return std::nullopt;
  return QFileInfo(*file).absolutePath();
}

std::optional<QString> QtDialogs::ChooseFolder(FileDialogState& dialog) {
  const QString folder = QFileDialog::getExistingDirectory(parent_, dialog.title, dialog.initial_dir);
  if (folder.isEmpty()) return std::nullopt;
  // The chosen folder becomes the start folder next time, where OpenFile and SaveFile keep the
  // file instead.
  dialog.initial_dir = folder;
  return folder;
}

bool Dialogs::Print(QPrinter&, const QString&) { return false; }

bool QtDialogs::Print(QPrinter& printer, const QString& title) {
  QPrintDialog dialog(&printer, parent_);
  dialog.setWindowTitle(title);
  return dialog.exec() == QDialog::Accepted;
}

// Asks field by field and stops at the first cancelled one, giving up the answers already given. A
// missing initial value offers an empty text.
std::optional<QStringList> Dialogs::AskValues(const QString& title, const QStringList& labels,
                                              const QStringList& initial) {
  QStringList values;
  for (qsizetype i = 0; i < labels.size(); ++i) {
    const std::optional<QString> value = AskText(title + QStringLiteral(": ") + labels[i], initial.value(i));
    if (!value) return std::nullopt;
    values << *value;
  }
  return values;
}

std::optional<QStringList> QtDialogs::AskValues(const QString& title, const QStringList& labels,
                                                const QStringList& initial) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(title);
  // The layout, edits and buttons are children of the stack dialog and go with it; their texts are
  // read after exec, while they still exist.
  auto* form = new QFormLayout(&dialog);
  QList<QLineEdit*> edits;
  for (qsizetype i = 0; i < labels.size(); ++i) {
    auto* edit = new QLineEdit(initial.value(i), &dialog);
    form->addRow(labels[i], edit);
    edits << edit;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QStringList values;
  for (const QLineEdit* edit : edits) values << edit->text();
  return values;
}


bool UnattendedDialogs::Ask(const QString& text) {
  // Answering No keeps anything the question guards from happening.
  std::fprintf(stderr, "question answered No: %s\n", qPrintable(text));
  return false;
}

SaveChoice UnattendedDialogs::AskSaveChanges(const QString& text) {
  std::fprintf(stderr, "question answered Cancel: %s\n", qPrintable(text));
  return SaveChoice::kCancel;
}

void UnattendedDialogs::Message(const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }

}  // namespace wendrel::app

namespace wendrel::app {

// Modal; true only when the dialog was accepted.
bool Dialogs::RunDialog(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

}  // namespace wendrel::app
