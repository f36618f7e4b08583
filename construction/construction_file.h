// The files of constructions and materials, plain text:
//
// - a dwelling's constructions, kept beside its data file and named like it
//   (house.dbl -> house.constructions.txt), each tied to an element row of
//   page 3, at most one a row; the data file itself does not change;
// - the user's library of constructions (my_constructions.txt in the
//   user's data folder) and the shipped typical constructions
//   (data/constructions.txt, the Dutch twin data/constructionsn.txt);
// - the materials table (data/materials.txt, the Dutch twin
//   data/materialsn.txt) and the user's own materials (my_materials.txt in
//   the user's data folder), in the format of the lookup tables.
//
// A constructions file (the README describes it): the first line
// "Wendrel constructions 1", then for each construction
//   construction NAME
//   element doors|windows1|windows2|rooflights|ground-floor|walls1|walls2|roof1|roof2|other|none
//   heat-flow upward|horizontal|downward
//   layer THICKNESS_MM | LAMBDA | NAME
//   air THICKNESS_MM | unventilated|slightly|well [| OPENINGS_MM2_PER_M]
//   bridged THICKNESS_MM | LAMBDA | FRACTION | NAME | LAMBDA | FRACTION | NAME
// or for a ground floor
//   floor slab|suspended-timber
//   area M2 / perimeter M / wall-thickness M / insulation MM | LAMBDA /
//   other-resistance M2K_W / soil clay|sand|rock / edge horizontal|vertical | M | MM | LAMBDA
// and "end". Layers go from the outside to the inside. Lines starting with
// '#' and empty lines are skipped; numbers have a decimal point; files are
// written with CR LF and replaced in one step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "construction/construction.h"
#include "language/message_ids.h"
#include "persistence/data_file.h"

namespace wendrel::construction {

inline constexpr std::string_view kConstructionsFirstLine = "Wendrel constructions 1";
inline constexpr std::string_view kUserConstructions = "my_constructions.txt";
inline constexpr std::string_view kUserMaterials = "my_materials.txt";
inline constexpr std::string_view kShippedConstructions = "data/constructions.txt";
inline constexpr std::string_view kShippedMaterials = "data/materials.txt";

// A line of a file that can't be read: its number (from 1) and why.
struct LineFault {
  int line = 0;
  Msg reason = Msg::kUvFileUnknownWord;
};

// "FILE, line N: reason" in the language in use.
std::string LineFaultText(const std::string& file, const LineFault& fault);

struct ConstructionsFile {
  std::vector<Construction> constructions;  // in the file's order, those with bad lines too
  std::vector<LineFault> faults;            // every bad line; the first line's fault when it is no constructions file
  bool missing = false;                     // no file: no constructions
  std::string unreadable;                   // the file is there but can't be read: why
  bool Whole() const { return faults.empty() && unreadable.empty(); }
};

// `dwelling`: a dwelling's file, where two constructions of one row are a fault.
ConstructionsFile ParseConstructions(std::string_view text, bool dwelling);
std::vector<std::string> ConstructionsLines(const std::vector<Construction>& constructions);
ConstructionsFile ReadConstructions(const std::string& path, bool dwelling);
// Replaces the file in one step (a failed write leaves the old one). The
// caller does not write over a file that was not read whole.
FileResult WriteConstructions(const std::string& path, const std::vector<Construction>& constructions);

// A dwelling's constructions saved beside its data file `data_file`
// (ConstructionsPathFor): written when there are any; with none, a file
// left from before is removed, so a dwelling without constructions has no
// file.
FileResult SaveDwellingConstructions(const std::string& data_file, const std::vector<Construction>& constructions);

// Adds `construction` to the library file at `path` (the user's
// my_constructions.txt), or replaces the one of the same name; made when
// missing. A file that can't be read whole is never written over (its
// constructions would be lost): the result says why.
struct LibraryWrite {
  bool ok = true;
  bool replaced = false;
  std::string reason;
};
LibraryWrite AddToLibrary(const std::string& path, const Construction& construction);

// The dwelling's constructions file of a data file: the data file's name
// with ".constructions.txt" for its extension, in the same folder.
std::string ConstructionsPathFor(const std::string& data_file);
// A file of the user's data folder (empty without one).
std::string UserFile(const std::string& user_dir, std::string_view name);

// ---------------------------------------------------------------- materials

struct Material {
  std::string name;
  std::string group;  // the heading above it
  double lambda = 0;  // W/mK
  std::optional<double> density;  // kg/m³, when known
  std::string source;             // the source and its edition
  int line = 0;
  bool own = false;  // from the user's own file
};

struct MaterialsTable {
  std::vector<Material> materials;
  std::vector<LineFault> faults;  // the materials read still count
  bool missing = false;
  std::string unreadable;
};

MaterialsTable ParseMaterials(std::string_view text);
MaterialsTable ReadMaterials(const std::string& path);
// The shipped table in `language` (0 English, else the Dutch twin when it
// exists) from `app_dir` (ending in '/'), then the user's own materials
// from `user_dir` (none without one), marked `own`. Faults of the user's
// file are in `user`.
struct MaterialsInUse {
  MaterialsTable table;
  MaterialsTable user;
};
MaterialsInUse ReadMaterialsInUse(const std::string& app_dir, const std::string& user_dir, int language);

}  // namespace wendrel::construction
