#include "app/language/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace wendrel::app {

QtTranslations::QtTranslations() : folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {}

QtTranslations::~QtTranslations() {
  if (installed_) QCoreApplication::removeTranslator(installed_.get());
}

bool QtTranslations::Use(std::int32_t language) {
  if (installed_) {
    QCoreApplication::removeTranslator(installed_.get());
    installed_.reset();
  }
  if (language == 0) return true;
  // "qtbase" holds the texts of the widgets' dialogs (qtbase_nl.qm).
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"), QStringLiteral("_"),
                        folder))
    return false;
  QCoreApplication::installTranslator(translator.get());
  installed_ = std::move(translator);
  return true;
}

}  // namespace wendrel::app
