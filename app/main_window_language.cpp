// Language files: switching, applying and the language tools.
#include "app/main_window.h"

namespace wendrel::app {

void TForm1::WireLanguage() {}

void TForm1::SetLang() {}
void TForm1::SpEnglishClick(QObject*) {}
void TForm1::MnLnLoadClick() {}
void TForm1::MnLgSaveClick() {}
void TForm1::MnLnGenerateClick() {}

}  // namespace wendrel::app
