// Debug tools > "Set Tags" and "Set values": checking the box numbering.
// "Set Tags" writes into every edit of the main window its place (characters
// 3 to 6 of its name) and its Tag, and keeps them there: while the tags show,
// a refresh only says so. "Set values" brings the values and project texts
// back.
#pragma once

#include "app/frame/part_slots.h"
#include "app/frame/window_context.h"

namespace wendrel::app {

class WorksheetDisplay;
class ProjectPage;

class DebugTools final : public DebugToolsPart {
 public:
  DebugTools(const WindowContext& context, WorksheetDisplay& display, ProjectPage& project);

  void SetTags() override;
  void SetValues() override;

 private:
  const WindowContext& context_;
  WorksheetDisplay& display_;
  ProjectPage& project_;
};

}  // namespace wendrel::app
