// The window's components as the language files see them: applying a line
// changes a component's caption, hint or items; generating reads them back.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/components.h"
#include "language/apply_language.h"

namespace wendrel::app {

// Finds the components a language line names: in the first window's
// components (the main window), else in the next windows' in order.
std::unique_ptr<ComponentSink> MakeComponentSink(std::vector<const ComponentList*> windows);

// The language lines of one window's components, in component order.
void AppendWindowLines(const QString& window_name, const ComponentList& components,
                       std::vector<std::string>& lines);

// No caption, hint or item is meant to be longer than this; a damaged file's
// megabyte line is cut so that no control has to lay it out.
constexpr std::size_t kLanguageTextMax = 4096;

}  // namespace wendrel::app
