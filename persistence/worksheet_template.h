// The template a new worksheet starts from: data/template.dbl, shipped beside
// the program and copied to the user's data folder like the other data files.
// It holds the choices, the prices, standing charges and CO2 factors and the
// category colours, and nothing of a dwelling: no figures, no project rows,
// no picked heating lines. Files > Save as template writes the user's own.
#pragma once

#include <string>

#include "persistence/data_file.h"
#include "worksheet/template_boxes.h"
#include "worksheet/worksheet.h"

namespace wendrel {

// Where the template lives in the application folder.
inline constexpr char kTemplateFile[] = "data/template.dbl";

// `ws` as a template: every choice and setting of Opts (without the rating
// band, which belongs to a calculation, and the marks of row 4a's source,
// which belong to the heating rows), the price, standing-charge and
// emission-factor boxes; every other box 0 and every project row empty.
Worksheet TemplateOf(const Worksheet& ws);

// A new worksheet from the template file at `path`: TemplateOf what the file
// holds, so a template that carries a dwelling by mistake still starts empty.
// A template that can't be read gives the empty worksheet and the reason.
FileResult ReadNewWorksheet(const std::string& path, Worksheet& ws);

}  // namespace wendrel
