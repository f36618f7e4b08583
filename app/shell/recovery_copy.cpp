#include "app/shell/recovery_copy.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTimer>

#include "app/frame/assessment_messages.h"
#include "app/frame/status_bar.h"
#include "app/widgets/ui_text.h"
#include "persistence/recovery_file.h"

namespace wendrel::app {

namespace {
std::string Utf8(const QString& text) { return text.toStdString(); }
}  // namespace

RecoveryCopyKeeper::RecoveryCopyKeeper(const WindowContext& context, std::function<void()> show_all, QObject* parent)
    : QObject(parent), context_(context), show_all_(std::move(show_all)), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  timer_->setInterval(kDelayMs);
  connect(timer_, &QTimer::timeout, this, &RecoveryCopyKeeper::WriteNow);
  context.document.Listen([this](const DocumentEvent& event) {
    if (context_.document.Modified() != 0 && !timer_->isActive()) timer_->start();
    // Not before the first start-up has offered the copy: its end clears
    // Modified too.
    if (event.unmodified && offered_) Discard();
  });
}

void RecoveryCopyKeeper::WriteNow() {
  timer_->stop();
  if (context_.document.Modified() == 0) return;
  const QString when = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  // A copy that can't be written leaves the worksheet as it is; the next
  // change tries again.
  WriteRecoveryCopy(Utf8(context_.app_dir), Utf8(context_.document.DataFile), Utf8(when), context_.Ws());
}

void RecoveryCopyKeeper::Discard() {
  timer_->stop();
  RemoveRecoveryCopy(Utf8(context_.app_dir));
}

void RecoveryCopyKeeper::OfferRestore() {
  if (offered_) return;
  offered_ = true;
  std::optional<RecoveryCopy> copy = ReadRecoveryCopy(Utf8(context_.app_dir));
  if (!copy) return;
  const QString file = FromUtf8(copy->data_file);
  const QString question = AssessText(AssessMsg::kRestoreQuestion).arg(file, FromUtf8(copy->saved_at));
  if (!context_.dialogs.Ask(question)) {
    Discard();
    return;
  }
  WorksheetDocument& document = context_.document;
  document.DataFile = file;
  document.Ws() = copy->worksheet;
  show_all_();
  context_.status_bar.SetPanelText(1, MesText(Msg::kDataFrom) + file);
  // Unsaved: the data file keeps what it held until the user saves, and the
  // copy stays until then.
  document.MarkModified();
}

}  // namespace wendrel::app
