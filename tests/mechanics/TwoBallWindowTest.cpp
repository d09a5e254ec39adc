// The two-ball collision dialog driven as a user drives it: typing into the four input
// edits, pressing the calculate button and reading the two result edits.

#include "mechanics/UFrm2Ball.h"
#include "tests/support/DialogTestSupport.h"

#include <array>

namespace {

// Types into and reads the dialog's edits through the global Frm2Ball pointer. Inputs() and
// TypeInputs() share the order m1, m2, v01, v02, so a list that was typed can be compared directly
// with what the edits read afterwards. The parameterized fixtures below derive from this class and
// add a table row.
class TwoBallWindowTest : public ProgramTest {
protected:
    TFrm2Ball& Form() const { return *Frm2Ball; }
    QStringList Inputs() const {
        return Texts({Form().EditM1, Form().EditM2, Form().EditV01, Form().EditV02});
    }
    QStringList Results() const { return Texts({Form().EditV11, Form().EditV12}); }
    // The list needs at least four entries, because it is indexed without looking at its size.
    void TypeInputs(const QStringList& texts) {
        TypeInto(Form().EditM1, texts[0]);
        TypeInto(Form().EditM2, texts[1]);
        TypeInto(Form().EditV01, texts[2]);
        TypeInto(Form().EditV02, texts[3]);
    }
};

TEST_F(TwoBallWindowTest, IsLaidOutAsItsForm) {
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("2球的一维碰撞运动计算"));
    EXPECT_EQ(Form().size(), QSize(373, 294));
    EXPECT_EQ(Form().minimumSize(), Form().maximumSize()); // the dialog border: fixed size
    // The second entry of a row names the parent. The edits stand in two columns, the left from 8
    // to 8 + 177 = 185 and the right from 192 to 192 + 169 = 361, which is also the right edge of
    // the calculate button (8 + 353).
    const PlacedControl layout[] = {
        {"GroupBox1", "Frm2Ball", {0, 0, 369, 249}, "计算框"},
        {"EditM1", "GroupBox1", {8, 48, 177, 20}, "第1个球的质量m1（kg）："},
        {"EditM2", "GroupBox1", {192, 48, 169, 20}, "第2个球的质量m2（kg）："},
        {"EditV01", "GroupBox1", {8, 96, 177, 20}, "第一个球的初始速度v01(m/s)："},
        {"EditV02", "GroupBox1", {192, 96, 169, 20}, "第2个球的初始速度v02(m/s)："},
        {"Label1",
         "GroupBox1",
         {8, 128, 353, 12},
         "第1个球和第2个球的速度方向相同，1球在2球的后面追赶2球。"},
        {"EditV11", "GroupBox1", {8, 216, 177, 20}, "第1个球碰撞后速度v11（m/s）："},
        {"EditV12", "GroupBox1", {192, 216, 169, 20}, "第2个球碰撞后速度v12（m/s）："},
        {"BtnCalc", "GroupBox1", {8, 152, 353, 25}, "计算碰撞后1球和2球的速度"},
        {"BtnClose", "Frm2Ball", {136, 256, 105, 25}, "关闭&Close"},
    };
    for (const PlacedControl& row : layout)
        ExpectPlaced(&Form(), row);
    EXPECT_TRUE(Form().BtnCalc->icon().isNull());
    EXPECT_FALSE(Form().BtnClose->icon().isNull());
}

TEST_F(TwoBallWindowTest, FirstOpensWithTheFormTextsAndPressingAtOnceExchangesTheVelocities) {
    WhileShown(&Form(), [&] {
        EXPECT_EQ(Inputs(), QStringList({"1", "1", "2", "1"}));
        EXPECT_EQ(Results(), QStringList({"-", "-"}));
        Click(Form().BtnCalc);
        // With equal masses the first quotient vanishes: v11 = (1 - 1) * 2 / 2 + 2 * 1 * 1 / 2 = 1
        // and v12 = (1 - 1) * 1 / 2 + 2 * 1 * 2 / 2 = 2.
        EXPECT_EQ(Results(), QStringList({"1", "2"}));
        EXPECT_EQ(Inputs(), QStringList({"1", "1", "2", "1"}));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The results are compared as texts, not as numbers, so a row also fixes how many digits the
// dialog shows.
struct Collision {
    const char* name;
    QStringList inputs;  // m1, m2, v01, v02 as typed
    QStringList results; // v11, v12 as shown
    // GoogleTest finds this function by argument-dependent lookup and prints the row's name;
    // without it a failing row would be dumped as raw bytes.
    friend void PrintTo(const Collision& row, std::ostream* out) { *out << row.name; }
};

// The fixture already brings in the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second copy of that base.
class TwoBallCollisionTest : public TwoBallWindowTest,
                             public ::testing::WithParamInterface<Collision> {};

// The inputs are never rewritten: they read afterwards exactly as typed.
TEST_P(TwoBallCollisionTest, ShowsBothVelocitiesAfterTheCollisionAndLeavesTheInputsAsTyped) {
    WhileShown(&Form(), [&] {
        TypeInputs(GetParam().inputs);
        Click(Form().BtnCalc);
        EXPECT_EQ(Results(), GetParam().results);
        EXPECT_EQ(Inputs(), GetParam().inputs);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

// For the row of thirds, v11 = (2 - 1) * 3 / 3 + 2 * 1 * 1 / 3 = 1 + 2/3 and v12 = (1 - 2) * 1 / 3
// + 2 * 2 * 3 / 3 = 4 - 1/3. The last row is read as 2.5, 2.5, 3 and 1, so signs, exponents and
// outer blanks are accepted, and its equal masses swap the velocities.
INSTANTIATE_TEST_SUITE_P(
    Examples, TwoBallCollisionTest,
    ::testing::Values(
        Collision{"LighterBallBouncesBack", {"1", "3", "2", "0"}, {"-1", "1"}},
        Collision{"ThirdsRoundedTo15Digits",
                  {"2", "1", "3", "1"},
                  {"1.66666666666667", "3.66666666666667"}},
        Collision{"SecondBallComingBack",
                  {"1", "2", "0", "-1"},
                  {"-1.33333333333333", "-0.333333333333333"}},
        Collision{"SameVelocities", {"1", "3", "1", "1"}, {"1", "1"}},
        Collision{"UncanonicalInputsStayAsTyped", {"2.50", "2.5", " +3.0 ", "1e0"}, {"1", "3"}}),
    NameOfRow());

TEST_F(TwoBallWindowTest, ResultEditsAreNeverReadAndTakeTheNextResult) {
    WhileShown(&Form(), [&] {
        // Neither an empty text nor "abc" is a valid number, so reading a result edit would bring
        // up an error box. The inputs keep their opening texts, hence 1 and 2 again.
        TypeInto(Form().EditV11, QString());
        TypeInto(Form().EditV12, QStringLiteral("abc"));
        Click(Form().BtnCalc);
        EXPECT_EQ(Results(), QStringList({"1", "2"}));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

struct TwoBallFailure {
    const char* name;
    QStringList inputs;
    QString text;
    friend void PrintTo(const TwoBallFailure& row, std::ostream* out) { *out << row.name; }
};

class TwoBallFailureTest : public TwoBallWindowTest,
                           public ::testing::WithParamInterface<TwoBallFailure> {};

// Before any success the results still show "-"; after one they keep that result.
TEST_P(TwoBallFailureTest, ShowsTheErrorBoxAndChangesNoEdit) {
    WhileShown(&Form(), [&] {
        TypeInputs(GetParam().inputs);
        Click(Form().BtnCalc);
        EXPECT_EQ(Results(), QStringList({"-", "-"}));
        EXPECT_EQ(Inputs(), GetParam().inputs);

        // A success in between gives the results something to lose: the second failing press must
        // leave these two numbers standing and not go back to "-".
        TypeInputs({"2", "1", "3", "1"});
        Click(Form().BtnCalc);
        TypeInputs(GetParam().inputs);
        Click(Form().BtnCalc);
        EXPECT_EQ(Results(), QStringList({"1.66666666666667", "3.66666666666667"}));
        EXPECT_EQ(Inputs(), GetParam().inputs);
        EXPECT_TRUE(Form().isVisible());
    });
    // Two of the three presses fail, so two boxes are expected; a third would mean that the valid
    // inputs had raised an error as well.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const RecordedBox& box : boxes.Boxes()) {
        ExpectErrorBox(box, GetParam().text);
        EXPECT_EQ(box.owner, &Form());
    }
}

// The two zero sums differ in the first numerator: (1 + 1) * 2 = 4 over 0 is a division by zero,
// while (0 - 0) * 2 = 0 over 0 is an invalid operation. 1E400 lies beyond the largest double,
// about 1.8E308, so it already fails as a typed number.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoBallFailureTest,
    ::testing::Values(TwoBallFailure{"ZeroSumOfMasses",
                              {"1", "-1", "2", "1"},
                              QStringLiteral("Floating point division by zero.")},
                      TwoBallFailure{"BothMassesZero",
                              {"0", "0.0", "2", "1"},
                              QStringLiteral("Invalid floating point operation.")},
                      TwoBallFailure{"LettersInTheLastInput",
                              {"3", "4", "5", "abc"},
                              QStringLiteral("'abc' is not a valid floating point value.")},
                      TwoBallFailure{"EmptyFirstInput",
                              {"", "4", "5", "6"},
                              QStringLiteral("'' is not a valid floating point value.")},
                      TwoBallFailure{"BeyondTheDoubleRange",
                              {"1", "1", "1E400", "6"},
                              QStringLiteral("Floating point overflow.")}),
    NameOfRow());

// With a bad text in every input, each press reports the first input in reading order.
TEST_F(TwoBallWindowTest, ReadsTheInputsInTheOrderM1M2V01V02) {
    QStringList reported;
    WhileShown(&Form(), [&] {
        // The edits are handed over in reverse, so a result that merely repeated the order of the
        // argument would not pass.
        reported =
            ReadingOrder(std::array{Form().EditV02, Form().EditV01, Form().EditM2, Form().EditM1},
                         Form().BtnCalc, boxes);
    });
    EXPECT_EQ(reported, (QStringList{"EditM1", "EditM2", "EditV01", "EditV02"}));
}

TEST_F(TwoBallWindowTest, TabWalksTheEditsInTheirOrderThenTheButtons) {
    WhileShown(&Form(), [&] {
        // Eight steps visit the seven other controls and return to the starting edit, which proves
        // that the cycle is closed. The result edits are tab stops too.
        EXPECT_EQ(TabWalk(Form().EditM1, 8),
                  QStringList({"EditM2", "EditV01", "EditV02", "EditV11", "EditV12", "BtnCalc",
                               "BtnClose", "EditM1"}));
    });
}

// Enter presses the focused button, as Space does; Enter in an edit presses nothing.
TEST_F(TwoBallWindowTest, EnterPressesTheFocusedButtonOnlyAndClosesWithTheCloseButton) {
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        // The round before leaves 1 and 2 in the results. Without this reset the next key would
        // pass even if it pressed nothing.
        TypeInto(Form().EditV11, QStringLiteral("-"));
        TypeInto(Form().EditV12, QStringLiteral("-"));
        // Each key needs a showing of its own, because the round ends by closing the dialog.
        WhileShown(&Form(), [&] {
            Form().EditV02->setFocus();
            // Whatever the key leaves in EditV02 must still read as 1, since the press below
            // expects the results of the opening inputs.
            QTest::keyClick(Form().EditV02, key.key);
            EXPECT_EQ(Results(), QStringList({"-", "-"})) << "a key in an edit pressed a button";
            Form().BtnCalc->setFocus();
            QTest::keyClick(Form().BtnCalc, key.key);
            EXPECT_EQ(Results(), QStringList({"1", "2"}));
            Form().BtnClose->setFocus();
            QTest::keyClick(Form().BtnClose, key.key);
            EXPECT_FALSE(Form().isVisible());
        });
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TwoBallWindowTest, ReopeningShowsTheTextsAsTheyWereLeft) {
    WhileShown(&Form(), [&] {
        TypeInputs({"2", "1", "3", "1"});
        Click(Form().BtnCalc);
        // Typed after the calculation, so the results still belong to m1 = 2 while the edit reads
        // 7.50. Reopening must neither recalculate nor shorten the text to 7.5.
        TypeInto(Form().EditM1, QStringLiteral("7.50"));
        Click(Form().BtnClose);
        EXPECT_FALSE(Form().isVisible());
    });
    WhileShown(&Form(), [&] {
        EXPECT_EQ(Inputs(), QStringList({"7.50", "1", "3", "1"}));
        EXPECT_EQ(Results(), QStringList({"1.66666666666667", "3.66666666666667"}));
    });
}

} // namespace
