#include "settings/control_names.h"

namespace wendrel::settings {

namespace {

// Characters 3 to 6 (1-based) of a name, as many as it has.
std::string_view PageAndItem(std::string_view name) {
  return name.size() > 2 ? name.substr(2, 4) : std::string_view{};
}

}  // namespace

std::string PartnerName(std::string_view kind, std::string_view name) {
  return std::string(kind) + std::string(PageAndItem(name));
}

std::string TagText(std::string_view name, int tag) {
  return std::string(PageAndItem(name)) + ": " + std::to_string(tag);
}

}  // namespace wendrel::settings
