// The cost of one operation of the portable Extended type beside the same operation in
// long double (the x87 on x86-64), on the same operands of moderate size in the same run.
//
// Each operation is a separate non-inlined function, so that an instruction count per
// call can be read from callgrind (see count-instructions.sh).
#include "shell/number/Arithmetic.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kOperandCount = 1024; // a power of two: the index wraps with a mask

// Doubles with 17 significant digits from 1E-6 to 1E6, as model values are.
const std::vector<double>& Operands() {
    static const std::vector<double> operands = [] {
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> mantissa(1, 10);
        std::uniform_int_distribution<int> power(-6, 6);
        std::vector<double> result;
        for (std::size_t i = 0; i < kOperandCount; ++i)
            result.push_back(mantissa(random) * std::pow(10.0, power(random)));
        return result;
    }();
    return operands;
}

[[gnu::noinline]] Extended CallExtendedAdd(Extended a, Extended b) {
    return a + b;
}
[[gnu::noinline]] Extended CallExtendedMultiply(Extended a, Extended b) {
    return a * b;
}
[[gnu::noinline]] Extended CallExtendedDivide(Extended a, Extended b) {
    return Divide(a, b);
}
[[gnu::noinline]] Extended CallExtendedSqrt(double x) {
    return Sqrt(x);
}
[[gnu::noinline]] double CallExtendedStore(Extended x) {
    return Store(x);
}

[[gnu::noinline]] long double CallLongDoubleAdd(long double a, long double b) {
    return a + b;
}
[[gnu::noinline]] long double CallLongDoubleMultiply(long double a, long double b) {
    return a * b;
}
[[gnu::noinline]] long double CallLongDoubleDivide(long double a, long double b) {
    return a / b;
}
[[gnu::noinline]] long double CallLongDoubleSqrt(double x) {
    return std::sqrt(static_cast<long double>(x));
}
[[gnu::noinline]] double CallLongDoubleStore(long double x) {
    return static_cast<double>(x);
}

// Operands as the formulas meet them: a product of two model values, then one more.
template <class Number> const std::vector<Number>& Products() {
    static const std::vector<Number> products = [] {
        std::vector<Number> result;
        const auto& operands = Operands();
        for (std::size_t i = 0; i < kOperandCount; ++i)
            result.push_back(Number(operands[i]) * Number(operands[(i + 1) % kOperandCount]));
        return result;
    }();
    return products;
}

template <class Number, Number (*Operation)(Number, Number)>
void BM_Binary(benchmark::State& state) {
    const auto& a = Products<Number>();
    const auto& b = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Operation(a[i & (kOperandCount - 1)], b[i & (kOperandCount - 1)]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

template <class Number, Number (*Operation)(double)> void BM_Root(benchmark::State& state) {
    const auto& x = Operands();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Operation(x[i++ & (kOperandCount - 1)]));
    state.SetItemsProcessed(state.iterations());
}

template <class Number, double (*Operation)(Number)> void BM_Store(benchmark::State& state) {
    const auto& x = Products<Number>();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Operation(x[i++ & (kOperandCount - 1)]));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_Binary<Extended, CallExtendedAdd>)->Name("Extended/Add");
BENCHMARK(BM_Binary<long double, CallLongDoubleAdd>)->Name("LongDouble/Add");
BENCHMARK(BM_Binary<Extended, CallExtendedMultiply>)->Name("Extended/Multiply");
BENCHMARK(BM_Binary<long double, CallLongDoubleMultiply>)->Name("LongDouble/Multiply");
BENCHMARK(BM_Binary<Extended, CallExtendedDivide>)->Name("Extended/Divide");
BENCHMARK(BM_Binary<long double, CallLongDoubleDivide>)->Name("LongDouble/Divide");
BENCHMARK(BM_Root<Extended, CallExtendedSqrt>)->Name("Extended/Sqrt");
BENCHMARK(BM_Root<long double, CallLongDoubleSqrt>)->Name("LongDouble/Sqrt");
BENCHMARK(BM_Store<Extended, CallExtendedStore>)->Name("Extended/Store");
BENCHMARK(BM_Store<long double, CallLongDoubleStore>)->Name("LongDouble/Store");

} // namespace
