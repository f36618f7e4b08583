#include "input/page_help.h"

#include <array>

namespace wendrel {

namespace {
constexpr std::array<std::string_view, 13> kPageHelp{
    "E_010_Dwellings.rtf",                   // 1 dimensions
    "E_020_Ventilation.rtf",                 // 2 ventilation
    "E_030_HeatTransmission.rtf",            // 3 heat losses
    "E_040_Domestic Hot Water.rtf",          // 4 water heating
    "E_050_Internal Gains.rtf",              // 5 internal gains
    "E_060_Solar Gains.rtf",                 // 6 solar gains
    "E_070_Mean internal temperature.rtf",   // 7 mean internal temperature
    "E_080_Climatic Data.rtf",               // 8 degree days
    "E_090_Space heating requirement.rtf",   // 9 space heating
    "E_120_Total energy use and costs.rtf",  // 10 fuel costs
    "E_130_Energy cost rating.rtf",          // 11 SAP rating
    "E_140_Emissions.rtf",                   // 12 CO2 emissions
    "E_150_Solar Panels AppH.rtf",           // 13 solar water heating
};
}  // namespace

std::string_view PageHelpKeyword(int page) {
  return page >= 1 && page <= static_cast<int>(kPageHelp.size()) ? kPageHelp[static_cast<std::size_t>(page - 1)]
                                                                  : std::string_view();
}

}  // namespace wendrel
