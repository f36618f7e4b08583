// The lookup tables offered beside the worksheet boxes, and the dimensions memo.
#include "app/main_window.h"

namespace wendrel::app {

void TForm1::WireLookups() {}

}  // namespace wendrel::app
