/*
 * Checks the wording shown for errors, the exception classes that carry it, and the string list
 * that joins lines into one text. The exceptions divide into arithmetic faults under EMathError
 * and conversion faults under EConvertError, both reachable as Exception and as std::exception, so
 * handlers can tell the two kinds apart.
 */
#include "shell/number/Exceptions.h"
#include "shell/number/TextLines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The last character decides: a slash (47) gets a full stop, while a point (46), minus (45), comma
// (44), bracket (41) or space (32) does not. Characters outside ASCII count as above 46, so even
// the full-width stop is followed by another. An empty message stays empty.
TEST(ErrorBoxText, FullStopAppendedAfterACharacterAbove46) {
    const struct {
        const char* message;
        const char* shown;
    } rows[] = {
        {"Floating point division by zero", "Floating point division by zero."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"", ""},
        {"Done.", "Done."},
        {"trailing space ", "trailing space "},
        {"(in brackets)", "(in brackets)"},
        {"minus -", "minus -"},
        {"comma,", "comma,"},
        {"slash /", "slash /."},
        {"digit 0", "digit 0."},
        {".", "."},
        {"x", "x."},
        {"中文", "中文."},
        {"全角句号。", "全角句号。."},
        {"'１２' is not a valid floating point value",
         "'１２' is not a valid floating point value."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(ErrorBoxText(row.message), row.shown);
    }
}

TEST(Exceptions, KindsAndMessages) {
    const EZeroDivide zeroDivide;
    const EInvalidOp invalidOp;
    const EOverflow overflow;
    const struct {
        const char* what;
        const Exception* error;
        const char* message;
    } rows[] = {
        {"EZeroDivide", &zeroDivide, "Floating point division by zero"},
        {"EInvalidOp", &invalidOp, "Invalid floating point operation"},
        {"EOverflow", &overflow, "Floating point overflow"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.error->Message(), row.message);
        EXPECT_STREQ(row.error->what(), row.message);
        EXPECT_NE(dynamic_cast<const EMathError*>(row.error), nullptr);
        // A handler for conversion errors must not catch an arithmetic fault; the check on convert
        // below covers the reverse.
        EXPECT_EQ(dynamic_cast<const EConvertError*>(row.error), nullptr);
    }
    const EConvertError convert("'x' is not a valid floating point value");
    EXPECT_STREQ(convert.what(), "'x' is not a valid floating point value");
    EXPECT_EQ(dynamic_cast<const EMathError*>(static_cast<const Exception*>(&convert)), nullptr);
    const std::exception& standard = convert;
    EXPECT_STREQ(standard.what(), "'x' is not a valid floating point value");
}

// The line end is a terminator and not a divider: the last line has one too, and an empty line
// adds a bare CR LF. An empty list therefore differs from a list of one empty line.
TEST(TStringList, TextEndsEveryLineWithCarriageReturnLineFeed) {
    TStringList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text(), "");

    list.Add("x = 1");
    list.Add("");
    list.Add("中文");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], "x = 1");
    EXPECT_EQ(list[1], "");
    EXPECT_EQ(list[2], "中文");
    EXPECT_EQ(list.Text(), "x = 1\r\n\r\n中文\r\n");

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text(), "");
    list.Add("again");
    EXPECT_EQ(list.Text(), "again\r\n");
}

TEST(TStringList, UsableThroughTStrings) {
    // The list is deleted through the base pointer, which requires a virtual destructor in
    // TStrings.
    const std::unique_ptr<TStrings> lines = std::make_unique<TStringList>();
    lines->Add("a");
    lines->Add("b");
    EXPECT_EQ(lines->Count(), 2);
    EXPECT_EQ((*lines)[1], "b");
    EXPECT_EQ(lines->Text(), "a\r\nb\r\n");
    lines->Clear();
    EXPECT_EQ(lines->Text(), "");
}

} // namespace
