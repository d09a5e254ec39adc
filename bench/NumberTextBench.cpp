// FloatToStr and StrToFloat beside the C library's conversions on the same inputs:
// snprintf("%.15G") and strtod, and std::to_chars / std::from_chars, which our
// conversions use for their exact steps.
//
// "Read and store" is the road of every edit a window reads, Store(StrToFloat(text)), on
// full 15-digit texts from 1E-30 to 1E30, beside strtod on the same texts; it is also
// timed apart on the texts each way reads (the exact doubles, the wide integers), and the
// share of the texts each way reads is reported.
//
// Each conversion is a separate non-inlined function, so that an instruction count per
// call can be read from callgrind (see count-instructions.sh); those with the same body as
// another are kept apart from it with noipa, which the compiler does not fold.
#include "shell/number/Arithmetic.h"
#include "shell/number/DecimalReading.h"
#include "shell/number/NumberText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kInputCount = 1024; // a power of two: the index wraps with a mask

// Typical model values: results of formulas (full 17-digit doubles over the magnitudes
// the calculators show) and short typed numbers.
const std::vector<double>& Values() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> mantissa(1, 10);
        std::uniform_int_distribution<int> power(-9, 12);
        const double typed[] = {360, 0.001, 1E-8, 1.5, 2, 0.5, 9.8, 100, 3.14, 1000};
        std::vector<double> result;
        for (std::size_t i = 0; i < kInputCount; ++i) {
            if (i % 4 == 3)
                result.push_back(typed[i / 4 % std::size(typed)]);
            else
                result.push_back(mantissa(random) * std::pow(10.0, power(random)));
        }
        return result;
    }();
    return values;
}

// The texts the calculators show for those values, as the user reads them back in.
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        for (double value : Values())
            result.push_back(FloatToStr(value));
        return result;
    }();
    return texts;
}

// What FloatToStr shows for random doubles from 1E-30 to 1E30 (uniform in the logarithm),
// those with all 15 digits; each is also put in the list of the way StrToFloat reads it.
struct FullDigitTexts {
    std::vector<std::string> all, exactDoubles, wideIntegers, fullWay;
};

std::vector<std::string>& ListOfItsWay(FullDigitTexts& texts, const std::string& text) {
    DecimalParts parts;
    ParseDecimal(text, DecimalSeparator(), parts);
    if (ReadWithExactDoubles(parts))
        return texts.exactDoubles;
    return ReadWithWideIntegers(parts) ? texts.wideIntegers : texts.fullWay;
}

int SignificantDigits(const std::string& text) {
    const std::string digits = text.substr(0, text.find('E'));
    const auto first = digits.find_first_not_of("0.");
    return static_cast<int>(std::count_if(digits.begin() + static_cast<long>(first), digits.end(),
                                          [](char c) { return c >= '0' && c <= '9'; }));
}

const FullDigitTexts& FullDigits() {
    static const FullDigitTexts texts = [] {
        std::mt19937_64 random(15);
        std::uniform_real_distribution<double> power(-30, 30);
        FullDigitTexts result;
        while (result.all.size() < kInputCount) {
            const std::string text = FloatToStr(std::pow(10.0, power(random)));
            if (SignificantDigits(text) == 15)
                result.all.push_back(text);
        }
        for (const std::string& text : result.all)
            ListOfItsWay(result, text).push_back(text);
        return result;
    }();
    return texts;
}

[[gnu::noinline]] std::string CallFloatToStr(double value) {
    return FloatToStr(value);
}

[[gnu::noinline]] int CallSnprintf(char* buffer, std::size_t size, double value) {
    return std::snprintf(buffer, size, "%.15G", value);
}

[[gnu::noinline]] char* CallToChars(char* buffer, std::size_t size, double value) {
    return std::to_chars(buffer, buffer + size, value, std::chars_format::scientific, 17).ptr;
}

[[gnu::noinline]] Extended CallStrToFloat(const std::string& text) {
    return StrToFloat(text);
}

[[gnu::noinline]] double CallStrtod(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

[[gnu::noipa]] double CallReadAndStore(const std::string& text) {
    return Store(StrToFloat(text));
}
[[gnu::noipa]] double CallReadAndStoreExactDoubles(const std::string& text) {
    return Store(StrToFloat(text));
}
[[gnu::noipa]] double CallReadAndStoreWideIntegers(const std::string& text) {
    return Store(StrToFloat(text));
}
[[gnu::noipa]] double CallStrtodFullDigits(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

[[gnu::noinline]] double CallFromChars(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void BM_FloatToStr(benchmark::State& state) {
    const auto& values = Values();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CallFloatToStr(values[i++ & (kInputCount - 1)]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloatToStr);

void BM_Snprintf15G(benchmark::State& state) {
    const auto& values = Values();
    char buffer[40];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            CallSnprintf(buffer, sizeof buffer, values[i++ & (kInputCount - 1)]));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Snprintf15G);

void BM_ToChars17(benchmark::State& state) {
    const auto& values = Values();
    char buffer[40];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            CallToChars(buffer, sizeof buffer, values[i++ & (kInputCount - 1)]));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ToChars17);

void BM_StrToFloat(benchmark::State& state) {
    const auto& texts = Texts();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CallStrToFloat(texts[i++ & (kInputCount - 1)]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrToFloat);

void BM_Strtod(benchmark::State& state) {
    const auto& texts = Texts();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CallStrtod(texts[i++ & (kInputCount - 1)]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Strtod);

void BM_FromChars(benchmark::State& state) {
    const auto& texts = Texts();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CallFromChars(texts[i++ & (kInputCount - 1)]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FromChars);

// Texts taken in turn from a list of any length.
template <double (*Read)(const std::string&)>
void ReadEach(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Read(texts[i]));
        i = i + 1 == texts.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ReadAndStore(benchmark::State& state) {
    const FullDigitTexts& texts = FullDigits();
    ReadEach<CallReadAndStore>(state, texts.all);
    const auto share = [&](const std::vector<std::string>& some) {
        return static_cast<double>(some.size()) / static_cast<double>(texts.all.size());
    };
    state.counters["exact_doubles"] = share(texts.exactDoubles);
    state.counters["wide_integers"] = share(texts.wideIntegers);
    state.counters["full_way"] = share(texts.fullWay);
}
BENCHMARK(BM_ReadAndStore);

void BM_ReadAndStoreExactDoubles(benchmark::State& state) {
    ReadEach<CallReadAndStoreExactDoubles>(state, FullDigits().exactDoubles);
}
BENCHMARK(BM_ReadAndStoreExactDoubles);

void BM_ReadAndStoreWideIntegers(benchmark::State& state) {
    ReadEach<CallReadAndStoreWideIntegers>(state, FullDigits().wideIntegers);
}
BENCHMARK(BM_ReadAndStoreWideIntegers);

void BM_StrtodFullDigits(benchmark::State& state) {
    ReadEach<CallStrtodFullDigits>(state, FullDigits().all);
}
BENCHMARK(BM_StrtodFullDigits);

} // namespace
