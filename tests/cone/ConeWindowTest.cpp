// The cone dialog driven as a user drives it: typing into its edits, pressing its
// buttons, reading the edits back, and the boxes that errors bring up.

#include "cone/UFrmCaLcV.h"
#include "tests/support/DialogTestSupport.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// The seven values, in the order their edits stand from top to bottom.
enum Value { R, Angle, H, V, S, SDi, S1 };

using Typed = std::vector<std::pair<Value, QString>>;
using Button = TBitBtn* TFrmCalcV::*;

// What the dialog shows when the program starts: R, Angle, H, V, S, SDi, S1.
const QStringList kStartTexts = {
    "1", "360", "1", "1.0471975511966", "7.58447559174816", "3.14159265358979", "4.44288293815837"};

// Ties the tests to the cone dialog: tables name a value by its enum and a button by its member
// pointer, and the helpers here turn both into the controls of the form. Shown and AsTyped give
// lists in the same order, so they can be compared directly.
class ConeWindowTest : public ProgramTest {
protected:
    // Reads the global at each call and does not check it for null, so the form has to exist
    // before any helper is used.
    TFrmCalcV& Form() const { return *FrmCalcV; }

    // Indexed by Value.
    std::array<TLabeledEdit*, 7> Edits() const {
        // The order has to follow the enum Value: Type indexes this array with it, and kStartTexts
        // and the expected lists rely on it.
        return {Form().EditYuanZhuiR, Form().EditYuanZhuiDiJiao, Form().EditYuanZhuiH,
                Form().EditYuanZhuiV, Form().EditYuanZhuiS,      Form().EditYuanZhuiSDi,
                Form().EditYuanZhuiS1};
    }
    std::array<TBitBtn*, 6> CommandButtons() const {
        // CalcYuanZhuiR is a button too, the one that computes the radius, and BitBtn2 computes
        // the surface. The layout test pins this order by the object names.
        return {Form().BtnCalcV,  Form().BitBtn2,          Form().BtnCalcSDi,
                Form().BtnCalcS1, Form().BtnCalcYuanZhuiH, Form().CalcYuanZhuiR};
    }
    // The test tables are built before there is a form to take a button from, so they hold a
    // pointer to the member and it is resolved here, when the test runs.
    TBitBtn* The(Button button) const { return Form().*button; }

    // R, Angle, H, V, S, SDi, S1 as the edits show them.
    QStringList Shown() const { return Texts(Edits()); }

    void Type(const Typed& typed) const {
        // Typed in the order of the list, one edit after another; no command runs in between.
        for (const auto& [value, text] : typed)
            TypeInto(Edits()[value], text);
    }

    // kStartTexts with the typed texts in their places: what the edits hold after typing.
    static QStringList AsTyped(const Typed& typed) {
        // Works on a copy of the start texts. If a value is listed twice the later text wins, as
        // it does when typing.
        QStringList texts = kStartTexts;
        for (const auto& [value, text] : typed)
            texts[value] = text;
        return texts;
    }
};

// ---- layout ---------------------------------------------------------------------------

// One page holding the group, the close button below it; the edits in the left column,
// each command button in the right column beside the value it computes.
const PlacedControl kLayout[] = {
    {"PageControl1", "FrmCalcV", {0, 0, 433, 417}, ""},
    {"GroupBox1", "TabYuanZhui", {0, 0, 417, 321}, "计算区"},
    {"EditYuanZhuiR", "GroupBox1", {8, 32, 249, 20}, "类似圆锥的底面的半径R："},
    {"EditYuanZhuiDiJiao",
     "GroupBox1",
     {8, 72, 249, 20},
     "圆锥底面面积的有效覆盖角度（角度）Angle："},
    {"EditYuanZhuiH", "GroupBox1", {8, 112, 249, 20}, "圆锥的高H："},
    {"EditYuanZhuiV", "GroupBox1", {8, 160, 249, 20}, "圆锥的体积V（包括有效底面角度）："},
    {"EditYuanZhuiS", "GroupBox1", {8, 200, 249, 20}, "圆锥的表面积S："},
    {"EditYuanZhuiSDi", "GroupBox1", {8, 240, 249, 20}, "圆锥的底面积SDi："},
    {"EditYuanZhuiS1", "GroupBox1", {8, 280, 249, 20}, "圆锥的侧面积S1："},
    {"CalcYuanZhuiR", "GroupBox1", {264, 32, 145, 25}, "用V、H计算R"},
    {"BtnCalcYuanZhuiH", "GroupBox1", {264, 112, 145, 25}, "用V、R计算H"},
    {"BtnCalcV", "GroupBox1", {264, 160, 145, 25}, "用R、Angle、H计算V"},
    {"BitBtn2", "GroupBox1", {264, 192, 145, 25}, "用R、Angle、H计算S"},
    {"BtnCalcSDi", "GroupBox1", {264, 232, 145, 25}, "用R、Angle计算SDi"},
    {"BtnCalcS1", "GroupBox1", {264, 280, 145, 25}, "用R、H计算S1"},
    {"BtnClose", "FrmCalcV", {168, 424, 97, 25}, "关闭&Close"},
};

TEST_F(ConeWindowTest, IsLaidOutAsItsFormWithOnePageHoldingTheGroup) {
    ExpectDialogFrame(&Form(), "圆锥体体积表面积等的计算", QSize(437, 449));
    // Checks each control's parent, place and text; coordinates count from the parent, so the
    // edits and the command buttons are placed within GroupBox1.
    for (const PlacedControl& row : kLayout)
        ExpectPlaced(&Form(), row);

    // Stops the test here if the page count is wrong, since the lines below ask for page 0.
    ASSERT_EQ(Form().PageControl1->count(), 1);
    EXPECT_EQ(Form().PageControl1->widget(0), Form().TabYuanZhui);
    EXPECT_EQ(Form().PageControl1->currentWidget(), Form().TabYuanZhui);
    EXPECT_EQ(Form().PageControl1->tabText(0), QStringLiteral("计算类似圆锥的物体"));
    EXPECT_EQ(Form().TabYuanZhui->objectName(), QStringLiteral("TabYuanZhui"));

    // The members the other tests drive are the controls the table names.
    EXPECT_EQ(ObjectNames(Edits()),
              QStringList({"EditYuanZhuiR", "EditYuanZhuiDiJiao", "EditYuanZhuiH", "EditYuanZhuiV",
                           "EditYuanZhuiS", "EditYuanZhuiSDi", "EditYuanZhuiS1"}));
    // Guards the helper arrays: if two entries changed places, the tests below would press one
    // button and expect the results of another.
    EXPECT_EQ(ObjectNames(CommandButtons()),
              QStringList({"BtnCalcV", "BitBtn2", "BtnCalcSDi", "BtnCalcS1", "BtnCalcYuanZhuiH",
                           "CalcYuanZhuiR"}));
    ExpectPictures(CommandButtons(), Form().BtnClose);
}

// ---- the start and the worked examples -----------------------------------------------

TEST_F(ConeWindowTest, OpensShowingTheStartValuesNotTheFormTexts) {
    // Nothing is typed or pressed first, so the texts can only come from opening the dialog.
    WhileShown(&Form(), [&] { EXPECT_EQ(Shown(), kStartTexts); });
}

TEST_F(ConeWindowTest, OnTheStartValuesEveryCommandLeavesEveryTextAsItWas) {
    WhileShown(&Form(), [&] {
        // The buttons are pressed one after another on the same open form, so each command reads
        // the texts the one before has written. A height of 1.0000000000000022 shows as "1" and is
        // read back as exactly 1, which keeps the small differences from adding up.
        for (TBitBtn* button : CommandButtons()) {
            SCOPED_TRACE(button->objectName().toStdString());
            Click(button);
            EXPECT_EQ(Shown(), kStartTexts);
        }
    });
    // Looked at after the form has closed, so a box brought up by closing would count as well.
    EXPECT_TRUE(boxes.Boxes().empty());
}

// One worked example: texts typed over the start texts, one button, and all seven texts
// afterwards.
struct Example {
    const char* name;
    // Edits not listed here keep their start texts.
    Typed typed;
    Button button;
    // Includes the values the command must not touch, so an unwanted write shows up as a
    // difference.
    QStringList shown; // R, Angle, H, V, S, SDi, S1
    // Lets GoogleTest print the row by its name instead of its bytes.
    friend void PrintTo(const Example& row, std::ostream* out) { *out << row.name; }
};

class ConeExampleTest : public ConeWindowTest, public ::testing::WithParamInterface<Example> {};

TEST_P(ConeExampleTest, ShowsTheCommandsResultsAndEveryOtherValueAgain) {
    WhileShown(&Form(), [&] {
        // Typing alone computes nothing that is checked here; the comparison comes after the one
        // click.
        Type(GetParam().typed);
        Click(The(GetParam().button));
        EXPECT_EQ(Shown(), GetParam().shown);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The numbers follow from the start values R = 1, Angle = 360 and H = 1. Angle 720 doubles the
// base to 2 pi = 6.283 and the volume to 2.094. R = 2 makes the base 4 pi = 12.566, and the volume
// stays at 1.047 because that command writes the base alone. A volume of 0.5236 gives the radius
// as the root of 3 x 0.5236 / pi = 0.5, which is 0.7071.
INSTANTIATE_TEST_SUITE_P(
    Cone, ConeExampleTest,
    ::testing::Values(Example{"SurfaceOfRadius3Height4",
                              {{R, "3"}, {H, "4"}},
                              &TFrmCalcV::BitBtn2,
                              {"3", "360", "4", "1.0471975511966", "75.398223686155",
                               "3.14159265358979", "47.1238898038469"}},
                      Example{"LateralAreaLeavesTheSurfaceAlone",
                              {{R, "3"}, {H, "4"}},
                              &TFrmCalcV::BtnCalcS1,
                              {"3", "360", "4", "1.0471975511966", "7.58447559174816",
                               "3.14159265358979", "47.1238898038469"}},
                      Example{"VolumeOfRadius3Height4",
                              {{R, "3"}, {H, "4"}},
                              &TFrmCalcV::BtnCalcV,
                              {"3", "360", "4", "37.6991118430775", "7.58447559174816",
                               "28.2743338823081", "4.44288293815837"}},
                      Example{"VolumeOfAHalfCone",
                              {{Angle, "180"}},
                              &TFrmCalcV::BtnCalcV,
                              {"1", "180", "1", "0.523598775598299", "7.58447559174816",
                               "1.5707963267949", "4.44288293815837"}},
                      Example{"AngleAbove360IsUsedAsItIs",
                              {{Angle, "720"}},
                              &TFrmCalcV::BtnCalcV,
                              {"1", "720", "1", "2.0943951023932", "7.58447559174816",
                               "6.28318530717959", "4.44288293815837"}},
                      Example{"BaseAreaLeavesTheVolumeAlone",
                              {{R, "2"}},
                              &TFrmCalcV::BtnCalcSDi,
                              {"2", "360", "1", "1.0471975511966", "7.58447559174816",
                               "12.5663706143592", "4.44288293815837"}},
                      Example{"SurfaceIgnoresTheAngle",
                              {{Angle, "180"}},
                              &TFrmCalcV::BitBtn2,
                              {"1", "180", "1", "1.0471975511966", "7.58447559174816",
                               "3.14159265358979", "4.44288293815837"}},
                      Example{"SurfaceOfANegativeRadius",
                              {{R, "-1"}},
                              &TFrmCalcV::BitBtn2,
                              {"-1", "360", "1", "1.0471975511966", "-1.30129028456857",
                               "3.14159265358979", "-4.44288293815837"}},
                      Example{"HeightIgnoresTheAngle",
                              {{Angle, "180"}, {V, "0.523598775598299"}},
                              &TFrmCalcV::BtnCalcYuanZhuiH,
                              {"1", "180", "0.5", "0.523598775598299", "7.58447559174816",
                               "3.14159265358979", "4.44288293815837"}},
                      Example{"RadiusOfAHalfConesVolume",
                              {{V, "0.523598775598299"}},
                              &TFrmCalcV::CalcYuanZhuiR,
                              {"0.707106781186548", "360", "1", "0.523598775598299",
                               "7.58447559174816", "3.14159265358979", "4.44288293815837"}}),
    NameOfRow());

// The volume of a half cone read back by the height command gives half the height: the
// height command counts the full circle whatever the angle.
TEST_F(ConeWindowTest, HalfConeVolumeThenHeightGivesHalfTheHeight) {
    // With R = H = 1 and 180 degrees the volume is pi / 2 / 3 = 0.5236. The height command then
    // takes 3 V = pi / 2 from the edit and divides it by the full pi, which gives 0.5.
    WhileShown(&Form(), [&] {
        TypeInto(Form().EditYuanZhuiDiJiao, "180");
        Click(Form().BtnCalcV);
        EXPECT_EQ(Form().EditYuanZhuiV->text(), QStringLiteral("0.523598775598299"));
        Click(Form().BtnCalcYuanZhuiH);
        EXPECT_EQ(Form().EditYuanZhuiH->text(), QStringLiteral("0.5"));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ConeWindowTest, EveryEditComesBackInCanonicalFormAlsoThoseTheCommandDoesNotChange) {
    WhileShown(&Form(), [&] {
        // Each text is valid but not in the form FloatToStr writes: a trailing zero, a plus sign,
        // spaces, a small exponent letter. The volume command does not use S or S1, yet both are
        // read and written back, as "7" and "1000".
        Type({{R, "2.50"}, {Angle, "+360"}, {S, " 7 "}, {S1, "1e3"}});
        Click(Form().BtnCalcV);
        // R = 2.5 gives the base 6.25 pi = 19.63 and, with H = 1, a third of it as the volume,
        // 6.545.
        EXPECT_EQ(Shown(), (QStringList{"2.5", "360", "1", "6.54498469497874", "7",
                                        "19.6349540849362", "1000"}));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---- errors ---------------------------------------------------------------------------

struct BadText {
    const char* name;
    Value value;
    // Also quoted in the message that the box has to show.
    QString text;
    Button button; // a command that does not use the value
    friend void PrintTo(const BadText& row, std::ostream* out) { *out << row.name; }
};

class ConeBadTextTest : public ConeWindowTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(ConeBadTextTest, StopsTheCommandAndLeavesEveryEditAsTyped) {
    // "3.0" and "4.0" would come back as "3" and "4" if the dialog wrote its values to the edits,
    // so finding them unchanged proves that it did not.
    const Typed typed = {{R, "3.0"}, {H, "4.0"}, {GetParam().value, GetParam().text}};
    WhileShown(&Form(), [&] {
        Type(typed);
        Click(The(GetParam().button));
        EXPECT_EQ(Shown(), AsTyped(typed));
    });
    // The message of StrToFloat's exception has no final period; the box shows one.
    ExpectErrorBox(boxes.Only(), "'" + GetParam().text + "' is not a valid floating point value.");
}

// Each button is one whose formula leaves the bad value out: the volume does not need S, nor the
// lateral area the Angle. Full-width digits are multi-byte characters in UTF-8 and so are not
// digits to the conversion, and a comma does not stand in for the decimal point.
INSTANTIATE_TEST_SUITE_P(
    Cone, ConeBadTextTest,
    ::testing::Values(BadText{"LettersInS", S, "abc", &TFrmCalcV::BtnCalcV},
                      BadText{"EmptySDi", SDi, "", &TFrmCalcV::BitBtn2},
                      BadText{"FullWidthDigitsInS1", S1, "１２", &TFrmCalcV::CalcYuanZhuiR},
                      BadText{"CommaInV", V, "1,5", &TFrmCalcV::BtnCalcSDi},
                      BadText{"ChineseInAngle", Angle, "三百六十", &TFrmCalcV::BtnCalcS1}),
    NameOfRow());

// With a bad text in every edit, each press reports the first edit in reading order;
// correcting that one moves the report to the next.
TEST_F(ConeWindowTest, ReadsTheEditsInTheOrderAngleHRSVS1SDi) {
    QStringList reported;
    // The order shows when several edits are bad at once, since the first one read decides which
    // message the user sees.
    WhileShown(&Form(), [&] { reported = ReadingOrder(Edits(), Form().BtnCalcV, boxes); });
    // This order differs from that of the enum and of the screen: Angle and H come before R, and
    // S1 before SDi.
    EXPECT_EQ(reported,
              (QStringList{"EditYuanZhuiDiJiao", "EditYuanZhuiH", "EditYuanZhuiR", "EditYuanZhuiS",
                           "EditYuanZhuiV", "EditYuanZhuiS1", "EditYuanZhuiSDi"}));
}

// A calculation or a typed number that raises a floating-point error, with the message the box has
// to show.
struct Fault {
    const char* name;
    Typed typed;
    Button button;
    const char* message;
    friend void PrintTo(const Fault& row, std::ostream* out) { *out << row.name; }
};

class ConeFaultTest : public ConeWindowTest, public ::testing::WithParamInterface<Fault> {};

// The typed texts of the rows include forms such as "2.50" and "0.0", which any write-back would
// shorten to "2.5" and "0".
TEST_P(ConeFaultTest, ShowsTheFaultAndLeavesEveryEditAsTyped) {
    WhileShown(&Form(), [&] {
        Type(GetParam().typed);
        Click(The(GetParam().button));
        // No result and no re-formatted text may reach the edits once a command has failed.
        EXPECT_EQ(Shown(), AsTyped(GetParam().typed));
    });
    ExpectErrorBox(boxes.Only(), QString::fromLatin1(GetParam().message));
}

// A zero height typed as "-0" is still a division by zero, and a zero volume over a zero radius is
// the invalid 0 / 0. "1E400" stands in S, which the volume does not use: it fits the extended
// range, so it is read, and storing it as a double is what overflows. R = 1E200 is a valid double,
// but its square, 1E400, is not.
INSTANTIATE_TEST_SUITE_P(Cone, ConeFaultTest,
                         ::testing::Values(Fault{"HeightOverRadiusZero",
                                                 {{R, "0.0"}, {V, "2.50"}},
                                                 &TFrmCalcV::BtnCalcYuanZhuiH,
                                                 "Floating point division by zero."},
                                           Fault{"HeightOfNothingOverRadiusZero",
                                                 {{R, "0.0"}, {V, "0.00"}},
                                                 &TFrmCalcV::BtnCalcYuanZhuiH,
                                                 "Invalid floating point operation."},
                                           Fault{"RadiusOverHeightZero",
                                                 {{H, "-0"}},
                                                 &TFrmCalcV::CalcYuanZhuiR,
                                                 "Floating point division by zero."},
                                           Fault{"TypedNumberBeyondTheDoubleRange",
                                                 {{R, "2.50"}, {S, "1E400"}},
                                                 &TFrmCalcV::BtnCalcV,
                                                 "Floating point overflow."},
                                           Fault{"VolumeBeyondTheDoubleRange",
                                                 {{R, "1E200"}},
                                                 &TFrmCalcV::BtnCalcV,
                                                 "Floating point overflow."}),
                         NameOfRow());

// A negative square root is no error: its own box, then NAN in the R edit, which no
// command can read afterwards.
TEST_F(ConeWindowTest, RadiusOfOppositeSignsShowsNanWhichStopsEveryLaterCommand) {
    WhileShown(&Form(), [&] {
        // 3 V / H is -3, so the radius command asks for the square root of a negative number.
        Type({{V, "1"}, {H, "-1.0"}});
        Click(Form().CalcYuanZhuiR);
        // This box does not stop the command: the results are written afterwards, so the "-1.0"
        // typed for H has become "-1" below.
        ExpectSqrtDomainErrorBox(boxes.Only());
        const QStringList withNan = {
            "NAN", "360", "-1", "1", "7.58447559174816", "3.14159265358979", "4.44288293815837"};
        EXPECT_EQ(Shown(), withNan);

        // Even the radius command, which would replace R, reads it first and stops, so "NAN" stays
        // until the user types a number. FloatToStr writes this text, but StrToFloat does not read
        // it.
        for (TBitBtn* button : CommandButtons()) {
            SCOPED_TRACE(button->objectName().toStdString());
            // The boxes are recorded across presses; clearing them leaves just the one this click
            // brings up.
            boxes.Clear();
            Click(button);
            ExpectErrorBox(boxes.Only(),
                           QStringLiteral("'NAN' is not a valid floating point value."));
            // Each failed press has to leave the edits alone, or the next button would start from
            // other texts.
            EXPECT_EQ(Shown(), withNan);
        }
    });
}

TEST_F(ConeWindowTest, AfterAnErrorTheCorrectedTextLetsTheCommandRun) {
    WhileShown(&Form(), [&] {
        // S is about to be overwritten by this command, yet its old text must be a number because
        // it is read first.
        Type({{S, "abc"}});
        Click(Form().BitBtn2);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        // Any number will do for S, as the command replaces it; R and H give the 24 pi of the
        // worked example.
        Type({{S, "0"}, {R, "3"}, {H, "4"}});
        Click(Form().BitBtn2);
        // Still the one box of the first press, so the second press ran without an error.
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(Form().EditYuanZhuiS->text(), QStringLiteral("75.398223686155"));
    });
}

// ---- keyboard and reopening -----------------------------------------------------------

TEST_F(ConeWindowTest, TabWalksFromTheCloseButtonThroughThePageAndTheGroupInItsOrder) {
    WhileShown(&Form(), [&] {
        // Fifteen steps from the close button lead back to it, so the walk is a closed ring. It
        // does not follow the columns: the volume and surface buttons come between the edits, and
        // the other four follow after the last edit.
        EXPECT_EQ(TabWalk(Form().BtnClose, 15),
                  (QStringList{"PageControl1", "EditYuanZhuiR", "EditYuanZhuiDiJiao",
                               "EditYuanZhuiH", "EditYuanZhuiV", "BtnCalcV", "EditYuanZhuiS",
                               "BitBtn2", "EditYuanZhuiSDi", "EditYuanZhuiS1", "BtnCalcYuanZhuiH",
                               "CalcYuanZhuiR", "BtnCalcSDi", "BtnCalcS1", "BtnClose"}));
    });
}

TEST_F(ConeWindowTest, ReopensExactlyAsLeftWithResultsAndTextsNeverUsed) {
    // Filled while the form is open the first time and compared at the second opening.
    QStringList left;
    WhileShown(&Form(), [&] {
        Type({{R, "3"}, {H, "4"}});
        Click(Form().BitBtn2);
        // Typed after the command and not read by any: one text in a form the dialog would not
        // write itself, and one that is not a number.
        Type({{R, "2.50"}, {SDi, "abc"}});
        left = Shown();
        Click(Form().BtnClose);
        // A failed ASSERT leaves the lambda but not the test; the second opening is still tried.
        ASSERT_FALSE(Form().isVisible());
    });
    WhileShown(&Form(), [&] {
        EXPECT_TRUE(Form().isVisible());
        // The command had stored 3 for R, so filling the edits from the values again would show
        // "3" for "2.50" and a number for "abc".
        EXPECT_EQ(Shown(), left);
    });
    // Neither closing nor opening reads the edits, so "abc" brings up no error box.
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
