// Qt's own parts of the dialogs (the Yes, No and Cancel buttons of a
// question, the file, colour and font dialogs) speak the interface
// language: when the language changes, Qt's translations for it are loaded
// from Qt's translation folder and those of the previous language removed.
// English is Qt's own language and needs none.
#pragma once

#include <QString>
#include <QTranslator>
#include <cstdint>
#include <memory>

namespace wendrel::app {

class QtTranslations {
 public:
  QtTranslations();
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // Uses Qt's translations of `language` (Opts[12]: 0 English, any other
  // value Dutch). False when they are wanted but Qt's translation folder
  // has none: the dialogs' own parts then stay English, which is no reason
  // to trouble the user.
  bool Use(std::int32_t language);

  // Where Qt's translations are looked for (Qt's translation folder unless
  // changed, as a test does).
  QString folder;

 private:
  std::unique_ptr<QTranslator> installed_;
};

}  // namespace wendrel::app
