/*
 * Checks number text with a comma as decimal separator, and where the separator comes from.
 * FloatToStr and StrToFloat both follow the one given to SetDecimalSeparator, which stays in force
 * until changed. The fixture therefore puts the point back after each test, and the check of the
 * default depends on that.
 */
#include "shell/Arithmetic.h"
#include "shell/Exceptions.h"
#include "shell/NumberText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class CommaSeparator : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(CommaSeparator, FloatToStrWritesIt) {
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {2.5, "2,5"}, {0.001, "0,001"}, {1.5E-8, "1,5E-8"}, {3.141592653589793, "3,14159265358979"},
        {360, "360"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FloatToStr(row.value), row.text);
    }
}

TEST_F(CommaSeparator, StrToFloatReadsIt) {
    const struct {
        const char* text;
        double stored;
    } rows[] = {
        {"1,5", 1.5}, {",5", 0.5}, {"-,", -0.0}, {" 1,5e3 ", 1500}, {"2,", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Store(StrToFloat(row.text)), row.stored);
    }
}

TEST_F(CommaSeparator, PointIsNoLongerASeparator) {
    // In 1,5.0 the number is good up to the point, yet the whole text is refused and quoted.
    for (const char* text : {"1.5", ".", "1,5.0"}) {
        SCOPED_TRACE(text);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(),
                      std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST_F(CommaSeparator, WrittenTextReadsBack) {
    // The values have at most 15 significant digits, as many as FloatToStr writes for pi above, so
    // nothing is lost on the way.
    for (double value : {2.5, -0.000123456789012346, -1.2345678901234E-300, 6.02214076E23}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Store(StrToFloat(FloatToStr(value))), value);
    }
}

// Sets one environment variable for the life of the object and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was unset, so that the destructor removes it instead of leaving it
    // blank.
    std::optional<std::string> old_;
};

// Only the locales every Debian system has: C, C.UTF-8 and one that does not exist.
TEST(LocaleDecimalSeparator, PointForTheBuiltInLocalesAndWhenUnreadable) {
    for (const char* locale : {"C", "C.UTF-8", "POSIX", "xx_NOWHERE.UTF-8"}) {
        SCOPED_TRACE(locale);
        // LC_ALL outranks LC_NUMERIC and LANG, so the machine's own settings do not matter.
        const ScopedEnvironment all("LC_ALL", locale);
        EXPECT_EQ(LocaleDecimalSeparator(), '.');
    }
}

TEST(DecimalSeparator, PointByDefault) {
    EXPECT_EQ(DecimalSeparator(), '.');
}

} // namespace
