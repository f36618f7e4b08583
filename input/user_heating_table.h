// The user's own heating table: products typed once from their data (a
// boiler's SEDBUK efficiency) kept for picking again, in a file of the
// user's data folder (folders::UserHeatingTableFile). It has the format of
// the Table 4 files (input/lookup_tree.h): the reset line, a heading, and
// one line "name: efficiency heating-type responsiveness" per product,
// indented with tabs, CR LF line ends. No window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input/heating_product.h"

namespace wendrel {

// What reading the file found.
enum class UserTableState {
  kRead,     // every line was read (an empty table too)
  kMissing,  // no file yet: an empty table
  kUnreadable,  // the file is there but can't be read
  kBadLine,  // a line can't be read (badly indented, or a product line
             // whose figures are no product); the products read still count
};

struct UserHeatingTable {
  std::vector<HeatingProduct> products;  // in the file's order
  UserTableState state = UserTableState::kRead;
  int bad_line = 0;    // for kBadLine: the first bad line, from 1
  std::string reason;  // for kUnreadable, in words
  bool Usable() const { return state == UserTableState::kRead || state == UserTableState::kMissing; }
};

// The file's content: the reset line, the heading, the products.
std::string UserHeatingTableText(const std::vector<HeatingProduct>& products);
UserHeatingTable ReadUserHeatingTableText(std::string_view text);

UserHeatingTable ReadUserHeatingTable(const std::string& path);

// Adds `product` to the file (its folder made when missing), or replaces
// the product of the same name; the file is replaced in one step, so a
// failure leaves it as it was. A file that can't be read whole is never
// written over (its products would be lost): the result says why.
struct UserTableWrite {
  bool ok = true;
  bool replaced = false;  // a product of that name was there and now has the new figures
  UserHeatingTable before;  // what the file held
  std::string reason;       // why not, for a file that could not be written
};
UserTableWrite AddToUserHeatingTable(const std::string& path, const HeatingProduct& product);

}  // namespace wendrel
