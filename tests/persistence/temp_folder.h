// The shared temporary folder of the tests (tests/support/temp_folder.h).
#pragma once

#include "tests/support/temp_folder.h"
