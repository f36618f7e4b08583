# Writes the bytes of INPUT as a C++ function returning them (OUTPUT):
# std::string_view wendrel::compliance::BuiltInPartLText().
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from resources/tables/part_l_2006.txt at build time; do not edit.\n"
  "#include \"compliance/part_l_table.h\"\n\n"
  "namespace wendrel::compliance {\n\n"
  "namespace {\n"
  "constexpr unsigned char kText[] = {${bytes}0};\n"
  "}  // namespace\n\n"
  "std::string_view BuiltInPartLText() {\n"
  "  return {reinterpret_cast<const char*>(kText), sizeof kText - 1};\n"
  "}\n\n"
  "}  // namespace wendrel::compliance\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
