// A form's edits bound to its values through a field table: each edit found by its name
// among the form's children, read in the table's order with each value stored at once, so
// that the first text that stops the reading leaves it and every later value as they were;
// and a command run as read, compute, show.

#include "shell/binding/FieldBinding.h"
#include "shell/number/Exceptions.h"
#include "tests/support/UiTestSupport.h"

#include <QLineEdit>
#include <QWidget>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

struct TFourValues {
    double a = 10;
    double b = 20;
    double c = 30;
    double d = 40;

    std::array<double, 4> InOrder() const { return {a, b, c, d}; }
};

const TField<TFourValues> kFields[] = {
    {"EditA", Member<&TFourValues::a>},
    {"EditB", Member<&TFourValues::b>},
    {"EditC", Member<&TFourValues::c>},
    {"EditD", Member<&TFourValues::d>},
};

// A form with the edits D, C (inside a box, as a window's group holds them), B and A,
// bound to four values that start at 10, 20, 30 and 40.
class FourFields : public ::testing::Test {
protected:
    FourFields() {
        auto* box = new QWidget(&form);
        const std::pair<const char*, QWidget*> edits[] = {
            {"EditD", &form}, {"EditC", box}, {"EditB", &form}, {"EditA", &form}};
        for (const auto& [name, parent] : edits)
            (new QLineEdit(parent))->setObjectName(QString::fromLatin1(name));
    }

    QLineEdit* Edit(const char* name) const {
        return form.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QStringList Shown() const {
        return {Edit("EditA")->text(), Edit("EditB")->text(), Edit("EditC")->text(),
                Edit("EditD")->text()};
    }

    // Types the texts into A, B, C, D and reads them; gives the message that stopped the
    // reading ("" when none did).
    std::string Read(const QStringList& texts) {
        const char* names[] = {"EditA", "EditB", "EditC", "EditD"};
        for (int i = 0; i < 4; ++i)
            Edit(names[i])->setText(texts[i]);
        try {
            binding.Read();
        } catch (const Exception& error) {
            return error.Message();
        }
        return {};
    }

    QWidget form;
    TFourValues values;
    TFieldBinding<TFourValues> binding{form, values, kFields};
};

TEST_F(FourFields, ReadingStopsAtTheFirstBadTextAndKeepsItAndTheRest) {
    const struct {
        const char* what;
        QStringList texts;
        std::string message;
        std::array<double, 4> after;
    } rows[] = {
        {"all good", {"1", " 2 ", "3e0", ".5"}, "", {1, 2, 3, 0.5}},
        {"third text not a number",
         {"1", "2", "abc", "4"},
         "'abc' is not a valid floating point value",
         {1, 2, 30, 40}},
        {"first text empty",
         {"", "2", "3", "4"},
         "'' is not a valid floating point value",
         {10, 20, 30, 40}},
        {"a NAN shown earlier",
         {"1", "2", "3", "NAN"},
         "'NAN' is not a valid floating point value",
         {1, 2, 3, 40}},
        {"second beyond the double range",
         {"1", "1E400", "3", "4"},
         "Floating point overflow",
         {1, 20, 30, 40}},
        {"below the double range stores zero",
         {"1e-400", "-1E-400", "7", "8"},
         "",
         {0, -0.0, 7, 8}},
        {"bad text after an overflow text is not reached",
         {"5", "-1E400", "x", "4"},
         "Floating point overflow",
         {5, 20, 30, 40}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        values = TFourValues{};
        EXPECT_EQ(Read(row.texts), row.message);
        EXPECT_EQ(values.InOrder(), row.after);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(std::signbit(values.InOrder()[i]), std::signbit(row.after[i]))
                << "value " << i;
        EXPECT_EQ(Shown(), row.texts) << "reading changed an edit";
    }
}

TEST_F(FourFields, ShowingWritesEveryValueInItsCanonicalText) {
    values = {2.5, -0.0, 1E-8, std::nan("")};
    binding.Show();
    EXPECT_EQ(Shown(), (QStringList{"2.5", "0", "1E-8", "NAN"}));
}

TEST_F(FourFields, ACommandReadsComputesAndShowsAndAFailedOneShowsNothing) {
    Edit("EditA")->setText("1.50");
    Edit("EditB")->setText("1e1");
    Edit("EditC")->setText(" 3 ");
    Edit("EditD")->setText("4");
    binding.Calculate([](TFourValues& v) { v.d = v.a + v.b; });
    EXPECT_EQ(Shown(), (QStringList{"1.5", "10", "3", "11.5"}));

    Edit("EditA")->setText("2.50");
    Edit("EditB")->setText("x");
    bool ran = false;
    EXPECT_THROW(binding.Calculate([&](TFourValues&) { ran = true; }), EConvertError);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Shown(), (QStringList{"2.50", "x", "3", "11.5"}));

    Edit("EditB")->setText("2");
    EXPECT_THROW(binding.Calculate([](TFourValues&) { throw EZeroDivide(); }), EZeroDivide);
    EXPECT_EQ(Shown(), (QStringList{"2.50", "2", "3", "11.5"}));
}

// As the two-ball window: two inputs read, one result shown, the rest left alone.
TEST_F(FourFields, ReadsOneTableAndShowsAnother) {
    const TField<TFourValues> inputs[] = {kFields[1], kFields[0]};
    const TField<TFourValues> results[] = {kFields[3]};
    TFieldBinding<TFourValues> split{form, values, inputs, results};
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        edit->setText("-");
    Edit("EditA")->setText("2");
    Edit("EditB")->setText("3");
    split.Calculate([](TFourValues& v) { v.d = v.a * v.b; });
    EXPECT_EQ(Shown(), (QStringList{"2", "3", "-", "6"}));
    EXPECT_EQ(values.c, 30);

    Edit("EditA")->setText("abc");
    Edit("EditB")->setText("5");
    EXPECT_THROW(split.Read(), EConvertError);
    EXPECT_EQ(values.b, 5) << "B is read before A";
}

TEST_F(FourFields, ATableNamingAnEditTheFormLacksThrows) {
    const TField<TFourValues> wrong[] = {{"EditE", Member<&TFourValues::a>}};
    TFieldBinding<TFourValues> binding{form, values, wrong};
    EXPECT_THROW(binding.Read(), std::logic_error);
    EXPECT_THROW(binding.Show(), std::logic_error);
}

} // namespace
