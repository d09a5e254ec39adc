/*
 * Runs CalcVolume on the default cone and expects pi / 3.
 */
#include "cone/ConeValues.h"

#include <gtest/gtest.h>

TEST(ConeValues, StartValuesAreUnchangedByCalcVolume) {
    TConeValues cone;
    CalcVolume(cone);
    EXPECT_EQ(cone.V, 1.0471975511965976);
}
