// The choices of the worksheet's combo boxes, one enum per selector the
// calculation switches on. Opts holds the item index; Selector<E> reads it
// as the enum (a damaged file's index outside the list matches no case).
#pragma once

#include <cstdint>

namespace wendrel {

template <typename E>
constexpr E Selector(std::int32_t item_index) {
  return static_cast<E>(item_index);
}

// Opts[21], line (13): the structural infiltration, or typed by the user.
enum class StructuralInfiltration { Typed = 0, SteelOrTimberFrame = 1, Masonry = 2 };
// Opts[22], line (14): a suspended wooden floor.
enum class FloorSealing { Other = 0, Unsealed = 1, Sealed = 2 };
// Opts[23], line (15).
enum class DraughtLobby { No = 0, Yes = 1 };
// Opts[33], lines (23) to (25): how air changes are made.
enum class VentilationType { MechanicalNoHeatRecovery = 0, MechanicalHeatRecovery = 1, NaturalFromOutside = 2,
                             NaturalFromLoft = 3 };
// Opts[24], line (53b): the fans whose heat counts as a gain.
enum class VentilationFans { None = 0, BalancedWholeHouse = 1, MechanicalExtract = 2 };
// Opts[34], line (87d): the ventilation system that uses electricity.
enum class MechanicalVentilation { None = 0, MechanicalExtract = 1, BalancedWholeHouse = 2,
                                   PositiveInputFromLoft = 3, PositiveInputFromOutside = 4 };
// Opts[35], line (87e).
enum class KeepHot { None = 0, WithTimeClock = 1, NoTimeClock = 2 };
// Opts[37], appendix H: the solar collector, or none.
enum class CollectorType { None = 0, EvacuatedTube = 1, FlatPlateGlazed = 2, FlatPlateUnglazed = 3 };
// Two choices added after the first data files, in Opts elements that older
// files leave 0: the first item of each, which rates as those files always did.
namespace opt {
constexpr int kWaterHeater = 38;      // line (86): which system heats the water
constexpr int kThermalBridging = 39;  // line (34): how the thermal bridges are found
}  // namespace opt

// Opts[38], line (86): the system whose efficiency heats the water. A value
// outside the list (a damaged file) counts as the main system.
enum class WaterHeater { MainSystem = 0, SecondarySystem = 1, Separate = 2 };
// Opts[39], line (34): the thermal bridges as y times the exposed area, with
// y = 0.15 where nothing is known, 0.08 for accredited construction details,
// or y typed in box 82; or the sum of length times psi typed in box 82 (W/K).
// A value outside the list counts as the default.
enum class ThermalBridging { Default = 0, AccreditedDetails = 1, TypedY = 2, TypedPsiSum = 3 };

}  // namespace wendrel
