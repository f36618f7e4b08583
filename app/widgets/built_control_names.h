// The names of the controls the program builds in code rather than from the
// layout file: the main window's title, start-up notice, hidden line buffer
// and recent-files menu, and the About and Help windows. The language files
// address them by these names ("Form1.Lb0001", "FAbout.Ts1801",
// "FHelp.MnHpFont"); the controls of the layout file have theirs in the
// generated layout/control_names.h. Nowhere else in the window's code is a
// control named by a string.
#pragma once

namespace wendrel::ctl {

// The main window.
inline constexpr char16_t kLb0001[] = u"Lb0001";  // the title
inline constexpr char16_t kLb0002[] = u"Lb0002";  // the start-up notice
inline constexpr char16_t kMe0001[] = u"Me0001";  // the language switch's line buffer
inline constexpr char16_t kMn00Recent[] = u"Mn00Recent";

// The About window: its four pages and their memos, the banner, "Back".
inline constexpr const char16_t* kTs180[] = {u"Ts1801", u"Ts1802", u"Ts1803", u"Ts1804"};
inline constexpr const char16_t* kMe180[] = {u"Me1801", u"Me1802", u"Me1803", u"Me1804"};
inline constexpr char16_t kIm1801[] = u"Im1801";
inline constexpr char16_t kMnAbBack[] = u"MnAbBack";

// The Help window: the page, "Fonts", "Back to main", "Edit page".
inline constexpr char16_t kRm1901[] = u"Rm1901";
inline constexpr char16_t kMnHpFont[] = u"MnHpFont";
inline constexpr char16_t kMnHpQuit[] = u"MnHpQuit";
inline constexpr char16_t kMnHpEdit[] = u"MnHpEdit";

}  // namespace wendrel::ctl
