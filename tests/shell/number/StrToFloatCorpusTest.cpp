// StrToFloat on an external corpus of number texts with the doubles nearest to them.
// Each line is "F16 F32 F64 TEXT" (bit patterns in hexadecimal). Which texts the grammar
// takes is decided here by a regular expression and one rule of arithmetic, machinery of
// another kind than the parser under test.
#include "shell/number/Arithmetic.h"
#include "shell/number/BitCast.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kCorpusDir =
    std::filesystem::path(VELQORN_TESTDATA_DIR) / "parse-number-fxx" / "data";

constexpr std::uint64_t kPlusInfinity = 0x7FF0000000000000;
constexpr std::uint64_t kMinusInfinity = 0xFFF0000000000000;

// How the grammar reads a text (with "." as the separator).
struct Reading {
    bool accepted = false;
    std::string digits;   // all digits before and after the separator
    long beforePoint = 0; // how many of them stand before it
    long exponent = 0;
};

// The grammar as a regular expression (with "." as the separator): spaces, an optional
// sign, digits, optionally the point and more digits, optionally E with an optional sign
// and digits (none is allowed), spaces. Groups: 1 the digits before the point, 2 the
// point, 3 the digits after it, 4 the exponent's sign, 5 its digits.
const std::regex kGrammar(R"(^ *[+-]?([0-9]*)(\.([0-9]*))?(?:[eE]([+-]?)([0-9]*))? *$)");

// The exponent is read digit by digit and reading stops once it reaches 500, so a text is
// taken only if no digit follows that point: every digit but the last makes less than 500.
bool ExponentFitsTheLimit(const std::string& digits) {
    if (digits.size() <= 1)
        return true;
    std::string allButLast = digits.substr(0, digits.size() - 1);
    allButLast.erase(0, allButLast.find_first_not_of('0'));
    return allButLast.size() < 3 || (allButLast.size() == 3 && allButLast < "500");
}

Reading ReadLikeTheGrammar(const std::string& text) {
    Reading reading;
    std::smatch match;
    if (!std::regex_match(text, match, kGrammar))
        return reading;
    const std::string integer = match[1].str();
    if (integer.empty() && !match[2].matched) // neither a digit nor the point
        return reading;
    std::string exponentDigits = match[5].str();
    if (!ExponentFitsTheLimit(exponentDigits))
        return reading;
    reading.digits = integer + match[3].str();
    reading.beforePoint = static_cast<long>(integer.size());
    exponentDigits.erase(0, exponentDigits.find_first_not_of('0'));
    reading.exponent = exponentDigits.empty() ? 0 : std::stol(exponentDigits);
    if (match[4].str() == "-")
        reading.exponent = -reading.exponent;
    reading.accepted = true;
    return reading;
}

enum class ExtendedRange { Inside, Beyond, TooClose };

// Whether the value lies inside the extended range, whose largest value is
// 1.18973149535723176502...E4932.
ExtendedRange RangeOf(const Reading& reading) {
    const auto first = reading.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return ExtendedRange::Inside;
    // value = 0.d1d2... x 10^magnitude
    const long magnitude = reading.beforePoint - static_cast<long>(first) + reading.exponent;
    if (magnitude != 4933)
        return magnitude < 4933 ? ExtendedRange::Inside : ExtendedRange::Beyond;
    std::string leading = reading.digits.substr(first, 21);
    leading.resize(21, '0');
    const std::string largest = "118973149535723176502";
    if (leading == largest)
        return ExtendedRange::TooClose;
    return leading < largest ? ExtendedRange::Inside : ExtendedRange::Beyond;
}

std::string Hex(std::uint64_t bits) {
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016" PRIX64, bits);
    return buffer;
}

struct Tally {
    long lines = 0;
    long stored = 0;         // accepted, and stored as the F64 column's double
    long overflowing = 0;    // accepted, beyond the double range: storing faults
    long rejected = 0;       // not taken by the grammar
    long beyondExtended = 0; // taken by the grammar, but beyond the extended range
    long tooClose = 0;       // at the edge of the extended range: not judged
    long failures = 0;
};

// Checks one line; returns an empty text when it holds, otherwise what went wrong.
std::string CheckLine(const std::string& text, std::uint64_t f64, Tally& tally) {
    const Reading reading = ReadLikeTheGrammar(text);
    const ExtendedRange range = reading.accepted ? RangeOf(reading) : ExtendedRange::Beyond;
    if (range == ExtendedRange::TooClose) {
        ++tally.tooClose;
        return {};
    }
    if (!reading.accepted || range == ExtendedRange::Beyond) {
        ++(reading.accepted ? tally.beyondExtended : tally.rejected);
        try {
            StrToFloat(text);
            return "read, but the text is not a number";
        } catch (const EConvertError& error) {
            if (error.Message() != "'" + text + "' is not a valid floating point value")
                return "wrong message: " + error.Message();
            return {};
        }
    }
    Extended value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError&) {
        return "conversion error, but the text is a number";
    }
    if (f64 == kPlusInfinity || f64 == kMinusInfinity) {
        ++tally.overflowing;
        try {
            Store(value);
            return "stored beyond the double range without overflow";
        } catch (const EOverflow&) {
            return {};
        }
    }
    ++tally.stored;
    try {
        const auto stored = BitCast<std::uint64_t>(Store(value));
        return stored == f64 ? std::string() : "stored " + Hex(stored) + ", nearest " + Hex(f64);
    } catch (const EOverflow&) {
        return "overflow storing a double-range value";
    }
}

std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpusDir))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(StrToFloatCorpus, EveryLineReadsAsTheNearestDoubleOrIsRejected) {
    if (!std::filesystem::is_directory(kCorpusDir))
        GTEST_SKIP() << "number text corpus not found at " << kCorpusDir;
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_FALSE(files.empty()) << "no .txt files in " << kCorpusDir;

    Tally tally;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        for (long number = 1; std::getline(in, line); ++number) {
            ASSERT_GE(line.size(), 31u) << file.filename() << ":" << number;
            ++tally.lines;
            const std::uint64_t f64 = std::stoull(line.substr(14, 16), nullptr, 16);
            const std::string text = line.substr(31);
            const std::string fault = CheckLine(text, f64, tally);
            if (!fault.empty() && ++tally.failures <= 20)
                ADD_FAILURE() << file.filename().string() << ":" << number << " \"" << text
                              << "\": " << fault;
        }
    }
    EXPECT_EQ(tally.failures, 0) << "lines fail";
    EXPECT_EQ(tally.tooClose, 0) << "lines lie too close to the extended range's end to judge";
    std::printf("corpus: %ld lines in %zu files: %ld stored exactly, %ld overflow when stored, "
                "%ld rejected by the grammar, %ld beyond the extended range\n",
                tally.lines, files.size(), tally.stored, tally.overflowing, tally.rejected,
                tally.beyondExtended);
    RecordProperty("lines", std::to_string(tally.lines));
    RecordProperty("stored", std::to_string(tally.stored));
    RecordProperty("rejected", std::to_string(tally.rejected + tally.beyondExtended));
}

} // namespace
