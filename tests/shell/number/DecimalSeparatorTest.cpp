/*
 * Checks that number text follows the chosen decimal separator in both directions, and that the
 * separator can be taken from the locale. SetDecimalSeparator changes state shared by FloatToStr
 * and StrToFloat, so a test that sets the comma has to put the point back before the next one
 * runs. LocaleDecimalSeparator only reports what the environment asks for; the caller passes its
 * result on to SetDecimalSeparator. Real comma locales are generated into a temporary folder, and
 * the tests that need them are skipped where that fails.
 */
#include "shell/number/Arithmetic.h"
#include "shell/number/Exceptions.h"
#include "shell/number/NumberText.h"

#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

class CommaSeparator : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    // Without this the comma would leak into later tests, among them the one that expects the
    // point by default.
    void TearDown() override { SetDecimalSeparator('.'); }
};

// At most 15 significant digits are written, so 3.141592653589793 loses its last digit. A whole
// number such as 360 gets no separator.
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

// Digits may be missing on either side of the separator, or on both: "-," reads as a zero. Blanks
// around the number are skipped.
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
    for (const char* text : {"1.5", ".", "1,5.0"}) {
        SCOPED_TRACE(text);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError& error) {
            // The message quotes the input as it was given, with the point that made it invalid.
            EXPECT_EQ(error.Message(),
                      std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

// The values have no more than 15 significant digits, so the text holds them whole and reads back
// to the same double. A value needing 17 digits would not survive.
TEST_F(CommaSeparator, WrittenTextReadsBack) {
    for (double value : {2.5, -0.000123456789012346, -1.2345678901234E-300, 6.02214076E23}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Store(StrToFloat(FloatToStr(value))), value);
    }
}

// Sets one environment variable for the life of the object and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    // A variable that was unset before is removed again, since an empty value is not the same as
    // none.
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Kept as a pointer and used again in the destructor, so the name must outlive the object; the
    // callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Only the locales every Debian system has: C, C.UTF-8 and one that does not exist.
TEST(LocaleDecimalSeparator, PointForTheBuiltInLocalesAndWhenUnreadable) {
    for (const char* locale : {"C", "C.UTF-8", "POSIX", "xx_NOWHERE.UTF-8"}) {
        SCOPED_TRACE(locale);
        const ScopedEnvironment all("LC_ALL", locale);
        EXPECT_EQ(LocaleDecimalSeparator(), '.');
    }
}

// Locales made for the test by localedef from the system's German definition: one as it
// is, whose decimal symbol is a comma, and one whose decimal symbol is the Arabic decimal
// separator U+066B, two bytes in UTF-8. They live in a folder of their own (LOCPATH).
class GeneratedLocale : public testing::Test {
protected:
    // Runs once for the suite, since localedef is slow work to repeat. A failure is noted in
    // problem_, and SetUp then skips each test with that reason.
    static void SetUpTestSuite() {
        char folder[] = "/tmp/velqorn-locales-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            problem_ = "no temporary folder";
            return;
        }
        // Recorded before any later step can return early, so that TearDownTestSuite removes the
        // folder in those cases too.
        folder_ = folder;
        const std::string german = "/usr/share/i18n/locales/de_DE";
        std::ifstream in(german);
        std::stringstream source;
        source << in.rdbuf();
        const std::string text = source.str();
        // The leading newline ties the match to the start of a line. It is part of what gets
        // replaced, so the new text begins with one as well.
        const std::string comma = "\ndecimal_point   \",\"";
        const auto at = text.find(comma);
        if (!in || at == std::string::npos) {
            problem_ = german + " is missing or has no comma decimal point (package locales)";
            return;
        }
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before localedef reads it.
        std::ofstream(folder_ + "/xx_DE") << text.substr(0, at) << "\ndecimal_point   \"<U066B>\""
                                          << text.substr(at + comma.size());
        if (!Define(german, "de_DE.UTF-8") || !Define(folder_ + "/xx_DE", "xx_DE.UTF-8"))
            problem_ = "localedef could not generate the locales";
        else if (!CLibraryReadsTheCommaLocale())
            problem_ = "the C library reads no locale that localedef makes (WebAssembly's C "
                       "library knows the decimal point alone)";
    }

    static void TearDownTestSuite() {
        if (!folder_.empty())
            std::filesystem::remove_all(folder_);
    }

    void SetUp() override {
        if (!problem_.empty())
            GTEST_SKIP() << "cannot make a test locale: " << problem_;
    }

    static const std::string& Folder() { return folder_; }

private:
    static bool CLibraryReadsTheCommaLocale() {
        const ScopedEnvironment path("LOCPATH", folder_.c_str());
        const locale_t comma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
        if (comma == static_cast<locale_t>(0))
            return false;
        // The string belongs to the locale object, so it has to be compared before freelocale.
        const bool read = std::string(nl_langinfo_l(RADIXCHAR, comma)) == ",";
        freelocale(comma);
        return read;
    }

    static bool Define(const std::string& source, const std::string& name) {
        // Without --no-archive the locale would go to the system's archive and not to this folder.
        const std::string command = "localedef --no-archive -c -i '" + source + "' -f UTF-8 '" +
                                    folder_ + "/" + name + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 &&
               std::filesystem::is_directory(folder_ + "/" + name);
    }

    static inline std::string folder_;
    static inline std::string problem_;
};

TEST_F(GeneratedLocale, ACommaLocaleGivesTheCommaBothConversionsThenUse) {
    const ScopedEnvironment path("LOCPATH", Folder().c_str());
    const ScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
    // An assertion that fails here leaves the test before the shared separator has been changed.
    ASSERT_EQ(LocaleDecimalSeparator(), ',');
    SetDecimalSeparator(LocaleDecimalSeparator());
    const std::string shown = FloatToStr(-2.5E-7);
    const double read = Store(StrToFloat(" 1,25 "));
    SetDecimalSeparator('.');
    EXPECT_EQ(shown, "-2,5E-7");
    EXPECT_EQ(read, 1.25);
}

// The conversions look at single bytes, so a symbol of two bytes cannot be theirs.
TEST_F(GeneratedLocale, ADecimalSymbolOutsideAsciiFallsBackToThePoint) {
    const ScopedEnvironment path("LOCPATH", Folder().c_str());
    const ScopedEnvironment all("LC_ALL", "xx_DE.UTF-8");
    EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

TEST(DecimalSeparator, PointByDefault) {
    EXPECT_EQ(DecimalSeparator(), '.');
}

} // namespace
