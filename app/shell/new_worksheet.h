// A new worksheet in the window: the template of the application folder
// (data/template.dbl), read in place of a data file.
#pragma once

#include "app/frame/window_context.h"

namespace wendrel::app {

class ProjectPage;

// Fills the document's worksheet from the template: its choices, prices,
// standing charges, emission factors and colours; no dwelling figures; every
// project row empty, the report heading too (the project file is not read, so
// the last client's rows never come along). The interface language stays the
// one in use. A template that can't be read gives the choices, prices and
// colours of the worksheet that was shown instead. The worksheet is
// calculated (all its results are those of no dwelling). Panel 1 names the
// new file.
void StartFromTemplate(const WindowContext& context, ProjectPage& project);

}  // namespace wendrel::app
