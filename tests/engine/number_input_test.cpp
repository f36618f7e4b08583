#include <gtest/gtest.h>
#include "worksheet/box_format.h"
TEST(BoxFormat, Pads2) { EXPECT_EQ(wendrel::FormatBoxValue(2, 12.5), "   12.50"); }
