/*
 * Lists a particle as text and adds or subtracts two of them, each component passing the overflow
 * check before it is stored.
 */
#include "particle4d/Ud4num.h"

#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"
#include "shell/number/TextLines.h"

#include <cmath>

namespace {

const char* const kUnnamed = "未命名";

// A plain double sum of two finite doubles, which overflows only to an infinity.
double CheckedSum(double sum) {
    // 1e308 + 1e308 gives an infinity and throws; a NaN is not infinite and passes.
    if (std::isinf(sum))
        throw EOverflow();
    return sum;
}

} // namespace

TD4Num::TD4Num() : name(kUnnamed) {}

void TD4Num::ListLines(TStrings* lines) const {
    if (lines == nullptr)
        return;
    lines->Clear();
    lines->Add("名称：" + name);
    lines->Add("x轴坐标（米）：" + FloatToStr(x));
    lines->Add("y轴坐标（米）：" + FloatToStr(y));
    lines->Add("z轴坐标（米）：" + FloatToStr(z));
    lines->Add("t轴坐标（秒）：" + FloatToStr(t));
    lines->Add("m质量（kg）：" + FloatToStr(m));
}

TD4Num& operator+(const TD4Num& left, TD4Num right) {
    // Its name stays the default, whatever the operands are called. In (a + b) + c this object is
    // also left, which works because each component is read before it is overwritten.
    static TD4Num sum;
    sum.x = CheckedSum(left.x + right.x);
    sum.y = CheckedSum(left.y + right.y);
    sum.z = CheckedSum(left.z + right.z);
    sum.t = CheckedSum(left.t + right.t);
    sum.m = CheckedSum(left.m + right.m);
    return sum;
}

TD4Num& operator-(const TD4Num& left, TD4Num right) {
    static TD4Num difference;
    difference.x = CheckedSum(left.x - right.x);
    difference.y = CheckedSum(left.y - right.y);
    difference.z = CheckedSum(left.z - right.z);
    difference.t = CheckedSum(left.t - right.t);
    difference.m = CheckedSum(left.m - right.m);
    return difference;
}
