// Renders every page of the window to a PNG file, to look at the pages
// without a screen (offscreen or Xvfb).
#pragma once

#include <QString>
#include <QStringList>

namespace wendrel::app {

class MainWindow;

// Runs the start-up sequence to its end, then saves page-NN-<caption>.png
// for each page into `folder`, and missing-inputs.png and warnings.png for
// the lists of the badge and the warnings' marker when they have lines, and
// improvements.png for the improvements window. Returns the files written; an error text
// goes to *error.
QStringList RenderPages(MainWindow& form, const QString& folder, QString* error);

}  // namespace wendrel::app
