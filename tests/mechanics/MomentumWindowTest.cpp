// The mass, velocity, momentum and energy dialog driven as a user drives it: typing into
// the four edits, pressing one of the four command buttons and reading all four edits.

#include "mechanics/UFrmCalcMVEv.h"
#include "tests/support/DialogTestSupport.h"

#include <array>

namespace {

// Works on the one dialog behind the global FrmCalcMVEv. Texts go in and come out in the fixed
// order m, v, P, Ev, and every four-entry list in the tables below relies on that order. The
// table-driven suites derive from this fixture and share one path: type the row, press the button
// its letter selects, compare all four edits, then look at the recorded message boxes.
class MomentumWindowTest : public ProgramTest {
protected:
    TFrmCalcMVEv& Form() const { return *FrmCalcMVEv; }
    QStringList Edits() const {
        return Texts({Form().EditM, Form().EditV, Form().EditP, Form().EditEv});
    }
    // Indexes four entries without checking the size, so a caller with an empty list must skip the
    // call.
    void TypeValues(const QStringList& texts) {
        TypeInto(Form().EditM, texts[0]);
        TypeInto(Form().EditV, texts[1]);
        TypeInto(Form().EditP, texts[2]);
        TypeInto(Form().EditEv, texts[3]);
    }
    // The letters are case-sensitive and 'E' has no case of its own: anything but 'm', 'v' or 'P'
    // presses the energy button, so a mistyped letter in a table row would not stop the test.
    TBitBtn* Button(char which) const {
        switch (which) {
        case 'm':
            return Form().BtnCalcM;
        case 'v':
            return Form().BtnCalcV;
        case 'P':
            return Form().BtnCalcP;
        default:
            return Form().BtnCalcEv;
        }
    }
};

TEST_F(MomentumWindowTest, IsLaidOutAsItsForm) {
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("质量、速度、动能和动量的计算"));
    EXPECT_EQ(Form().size(), QSize(392, 264));
    EXPECT_EQ(Form().minimumSize(), Form().maximumSize()); // the dialog border: fixed size
    // Each calculate button shares the top coordinate of the edit it is named after, for example
    // 80 for both EditV and BtnCalcV.
    const PlacedControl layout[] = {
        {"GroupBox1", "FrmCalcMVEv", {0, 0, 385, 225}, "计算区"},
        {"BtnClose", "FrmCalcMVEv", {144, 232, 113, 25}, "关闭&Close"},
        {"EditM", "GroupBox1", {8, 32, 121, 20}, "质量m（kg）："},
        {"EditV", "GroupBox1", {8, 80, 121, 20}, "速度v（m/s）："},
        {"EditP", "GroupBox1", {8, 128, 121, 20}, "动量P（N*s）："},
        {"EditEv", "GroupBox1", {8, 176, 121, 20}, "动能Ev（J）："},
        {"BtnCalcP", "GroupBox1", {136, 128, 241, 25}, "根据质量m和速度v计算动量P/动能Ev"},
        {"BtnCalcEv", "GroupBox1", {136, 176, 241, 25}, "根据动量p和速度v计算动能Ev"},
        {"BtnCalcM", "GroupBox1", {136, 32, 241, 25}, "根据速度v和动量P计算质量m"},
        {"BtnCalcV", "GroupBox1", {136, 80, 241, 25}, "根据质量m和动量P计算速度v"},
    };
    for (const PlacedControl& row : layout)
        ExpectPlaced(&Form(), row);
    for (char which : {'m', 'v', 'P', 'E'})
        EXPECT_TRUE(Button(which)->icon().isNull());
    EXPECT_FALSE(Form().BtnClose->icon().isNull());
}

struct Command {
    const char* name;
    QStringList typed; // m, v, P, Ev; empty: the fresh dialog as it first opens
    char button;       // 'm', 'v', 'P' or 'E'
    // All four edits after the press, in the order of typed, including those the command does not
    // compute.
    QStringList shown;
    friend void PrintTo(const Command& row, std::ostream* out) { *out << row.name; }
};

class MomentumCommandTest : public MomentumWindowTest,
                            public ::testing::WithParamInterface<Command> {};

// Only the values a command computes change; the others come back as read, in their
// canonical form.
TEST_P(MomentumCommandTest, WritesItsResultAndShowsTheOtherValuesAgain) {
    WhileShown(&Form(), [&] {
        // Checked before typing because the Fresh rows calculate from these ones: P = 1 x 1 and Ev
        // = 1 x 0.5 x 1 = 0.5.
        EXPECT_EQ(Edits(), QStringList({"1", "1", "1", "1"}));
        if (!GetParam().typed.isEmpty())
            TypeValues(GetParam().typed);
        Click(Button(GetParam().button));
        EXPECT_EQ(Edits(), GetParam().shown);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Typed values often disagree with each other, so that the result shows which ones were used. With
// m=2 and v=3 the momentum command gives P=6 and Ev=6 x 0.5 x 3=9, replacing the typed 1 and 100.
// With P=10 and v=2 the energy is 10, where m=1 would have given 2. In the last row m becomes 5 /
// 2.5 = 2, while " 1e1 ", which takes no part, still comes back as 10.
INSTANTIATE_TEST_SUITE_P(
    Examples, MomentumCommandTest,
    ::testing::Values(
        Command{"FreshP", {}, 'P', {"1", "1", "1", "0.5"}},
        Command{"FreshEv", {}, 'E', {"1", "1", "1", "0.5"}},
        Command{"FreshM", {}, 'm', {"1", "1", "1", "1"}},
        Command{"FreshV", {}, 'v', {"1", "1", "1", "1"}},
        Command{"MomentumAndEnergyOverwriteEv", {"2", "3", "1", "100"}, 'P', {"2", "3", "6", "9"}},
        Command{"NegativeVelocity", {"2", "-3", "1", "1"}, 'P', {"2", "-3", "-6", "9"}},
        Command{"EnergyUsesPAndVNotM", {"1", "2", "10", "1"}, 'E', {"1", "2", "10", "10"}},
        Command{"MassInThirds", {"7", "3", "1", "1"}, 'm', {"0.333333333333333", "3", "1", "1"}},
        Command{"Velocity", {"2", "7", "6", "1"}, 'v', {"2", "3", "6", "1"}},
        Command{
            "TypedTextsRewritten", {"1.0", "2.50", "+5", " 1e1 "}, 'm', {"2", "2.5", "5", "10"}}),
    NameOfRow());

TEST_F(MomentumWindowTest, EnergyFromTheShownMomentumMatchesTheMomentumCommand) {
    WhileShown(&Form(), [&] {
        TypeValues({"2", "3", "1", "1"});
        Click(Form().BtnCalcP);
        EXPECT_EQ(Edits(), QStringList({"2", "3", "6", "9"}));
        // Clears the 9 left by the momentum command; otherwise the last comparison would pass even
        // if the energy button did nothing.
        TypeInto(Form().EditEv, QStringLiteral("0"));
        Click(Form().BtnCalcEv); // 6 x 0.5 x 3
        EXPECT_EQ(Edits(), QStringList({"2", "3", "6", "9"}));
    });
}

// There is no column for the expected edits: after a failure they must equal the typed texts.
struct MomentumFailure {
    const char* name;
    QStringList typed;
    char button;
    QString message;
    friend void PrintTo(const MomentumFailure& row, std::ostream* out) { *out << row.name; }
};

class MomentumFailureTest : public MomentumWindowTest,
                            public ::testing::WithParamInterface<MomentumFailure> {};

// Every command reads all four edits, so a bad text stops commands that never use that
// value, and the numbers taken before it cannot be seen through the window.
TEST_P(MomentumFailureTest, ShowsTheErrorBoxAndLeavesEveryEditAsTyped) {
    WhileShown(&Form(), [&] {
        TypeValues(GetParam().typed);
        Click(Button(GetParam().button));
        // Compared with the raw texts, so a row holding "2.50" also fails if the command rewrites
        // that edit as "2.5" before it stops.
        EXPECT_EQ(Edits(), GetParam().typed);
        EXPECT_TRUE(Form().isVisible());
    });
    const RecordedBox box = boxes.Only();
    ExpectErrorBox(box, GetParam().message);
    EXPECT_EQ(box.owner, &Form());
}

// A nonzero value over zero, such as 6 / 0, gives the first message; 0 / 0 gives the second.
const QString kZeroDivide = QStringLiteral("Floating point division by zero.");
const QString kInvalidOp = QStringLiteral("Invalid floating point operation.");
const QString kNotANumber = QStringLiteral("'abc' is not a valid floating point value.");

// The two range rows fail at different stages. 1E400 is already too large for a double when P is
// read, although the momentum command would only overwrite P. 1E300 and 1E10 both read well, but
// their product 1E310 exceeds the largest double, about 1.8E308, and P must still show the typed
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MomentumFailureTest,
    ::testing::Values(
        MomentumFailure{"MassWithZeroVelocity", {"2.50", "0.0", "6", "1"}, 'm', kZeroDivide},
        MomentumFailure{"VelocityWithZeroMass", {"0", "2.50", "6", "1"}, 'v', kZeroDivide},
        MomentumFailure{"MassFromZeroOverZero", {"2.50", "0", "0.0", "1"}, 'm', kInvalidOp},
        MomentumFailure{"VelocityFromZeroOverZero", {"0.0", "2.50", "0", "1"}, 'v', kInvalidOp},
        MomentumFailure{"LettersInEvStopTheMassCommand", {"2.50", "3", "6", "abc"}, 'm', kNotANumber},
        MomentumFailure{"LettersInEvStopTheMomentumCommand", {"2.50", "3", "6", "abc"}, 'P', kNotANumber},
        MomentumFailure{"LettersInMStopTheEnergyCommand", {"abc", "3", "6", "1.0"}, 'E', kNotANumber},
        MomentumFailure{"LettersInPStopTheVelocityCommand", {"2", "3.0", "abc", "1"}, 'v', kNotANumber},
        MomentumFailure{"EmptyV",
                {"2", "", "6", "1"},
                'P',
                QStringLiteral("'' is not a valid floating point value.")},
        MomentumFailure{"BeyondTheDoubleRange",
                {"2", "3", "1E400", "1"},
                'P',
                QStringLiteral("Floating point overflow.")},
        MomentumFailure{"MomentumBeyondTheDoubleRange",
                {"1E300", "1E10", "1", "1"},
                'P',
                QStringLiteral("Floating point overflow.")}),
    NameOfRow());

// With a bad text in every edit, each press reports the first edit in reading order.
TEST_F(MomentumWindowTest, ReadsTheEditsInTheOrderMVPEv) {
    QStringList reported;
    WhileShown(&Form(), [&] {
        // The edits are passed in the reverse of the expected order, so the result cannot pass by
        // echoing the arguments. The energy button serves here although its result needs only P
        // and v, since it reads m and Ev as well.
        reported = ReadingOrder(std::array{Form().EditEv, Form().EditP, Form().EditV, Form().EditM},
                                Form().BtnCalcEv, boxes);
    });
    EXPECT_EQ(reported, (QStringList{"EditM", "EditV", "EditP", "EditEv"}));
}

TEST_F(MomentumWindowTest, TabWalksTheEditsThenTheButtonsPEvMVThenClose) {
    WhileShown(&Form(), [&] {
        // Nine steps visit the eight other controls and return to EditM, which proves that the
        // cycle closes. The buttons are not visited from top to bottom, which would be M, V, P,
        // Ev.
        EXPECT_EQ(TabWalk(Form().EditM, 9),
                  QStringList({"EditV", "EditP", "EditEv", "BtnCalcP", "BtnCalcEv", "BtnCalcM",
                               "BtnCalcV", "BtnClose", "EditM"}));
    });
}

TEST_F(MomentumWindowTest, ReopeningShowsTheTextsAsTheyWereLeft) {
    WhileShown(&Form(), [&] {
        TypeValues({"2", "3", "1", "1"});
        Click(Form().BtnCalcP);
        // Typed after the calculation and not followed by another, so "4.50" stays in its raw form
        // beside the P=6 and Ev=9 that came from v=3.
        TypeInto(Form().EditV, QStringLiteral("4.50"));
        Click(Form().BtnClose);
        EXPECT_FALSE(Form().isVisible());
    });
    // Showing the same dialog object again must neither restore the initial ones nor recalculate
    // from the new velocity.
    WhileShown(&Form(), [&] { EXPECT_EQ(Edits(), QStringList({"2", "4.50", "6", "9"})); });
}

} // namespace
