# Writes the bytes of INPUT as a C++ function returning them (OUTPUT):
# std::string_view NAMESPACE::FUNCTION(), declared in HEADER. Without those
# three, the window layout text: wendrel::layout::WindowLayoutText() of
# layout/window_layout_text.h.
if(NOT DEFINED HEADER)
  set(HEADER "layout/window_layout_text.h")
  set(NAMESPACE "wendrel::layout")
  set(FUNCTION "WindowLayoutText")
endif()
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${input_name} at build time; do not edit.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace ${NAMESPACE} {\n\n"
  "namespace {\n"
  "constexpr unsigned char kText[] = {${bytes}0};\n"
  "}  // namespace\n\n"
  "std::string_view ${FUNCTION}() {\n"
  "  return {reinterpret_cast<const char*>(kText), sizeof kText - 1};\n"
  "}\n\n"
  "}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
