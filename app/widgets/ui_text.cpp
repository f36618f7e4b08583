#include "app/widgets/ui_text.h"

#include "language/messages.h"

namespace wendrel::app {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString MesText(Msg id) { return FromUtf8(MessageText(id)); }

QString CannotSaveText(const QString& path, std::string_view reason) {
  return MesText(Msg::kCannotSaveOrShow) + path + QStringLiteral(": ") + FromUtf8(reason);
}

QString MesText(int index) {
  const std::string& text = Mes(index);
  return FromUtf8(text.empty() ? DefaultMessage(index) : std::string_view(text));
}

}  // namespace wendrel::app
