/*
 * Checks that FloatToStr writes 0.001 in plain, not exponent, form.
 */
#include "shell/NumberText.h"

#include <gtest/gtest.h>

TEST(FloatToStr, Smoke) { EXPECT_EQ(FloatToStr(0.001), "0.001"); }
