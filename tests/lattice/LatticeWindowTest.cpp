// The lattice dialog driven as a user drives it: typing the edges and the mass, pressing
// the calculate button with and without the auto-clear box, and reading the memo; and its
// picture of the cell, seen on the default palette and on a dark one.

#include "lattice/UFrmCalcCube.h"
#include "tests/support/DefaultLatticeReport.h"
#include "tests/support/DialogTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {

const QString kHeader = QString::fromUtf8(kLatticeHeader);

// The default report as the memo shows it.
QStringList DefaultReport() {
    QStringList report;
    for (const std::string& line : DefaultLatticeReport())
        report << QString::fromStdString(line);
    return report;
}

const QStringList kReady = {QStringLiteral("就绪"), QString()};

class LatticeWindowTest : public ProgramTest {
protected:
    TFrmCalcCube& Form() const { return *FrmCalcCube; }
    QStringList Edits() const {
        return Texts({Form().EditA, Form().EditB, Form().EditC, Form().EditM});
    }
    QStringList MemoLines() const { return Form().Memo->toPlainText().split(u'\n'); }
    void TypeValues(const QStringList& texts) {
        TypeInto(Form().EditA, texts[0]);
        TypeInto(Form().EditB, texts[1]);
        TypeInto(Form().EditC, texts[2]);
        TypeInto(Form().EditM, texts[3]);
    }
};

// A few lines of the default report pinned on their own, so that a fault shared by the
// window and the expected report the other tests compare with still shows.
TEST_F(LatticeWindowTest, TheDefaultReportHoldsItsNodesHeaderAndDistancesRowByRow) {
    WhileShown(&Form(), [&] {
        Click(Form().BtnCalc);
        const QStringList report = MemoLines();
        ASSERT_EQ(report.size(), 73);
        EXPECT_EQ(report[0], QStringLiteral("a[0][0]=0,0,0,M=1E-8"));
        EXPECT_EQ(report[6], QStringLiteral("a[1][2]=0,0.001,0.001,M=1E-8"));
        EXPECT_EQ(report[8], QStringLiteral("*****各节点之间的距离计算*******"));
        EXPECT_EQ(report[9], QStringLiteral("a[0][0]-a[0][0]=0"));
        EXPECT_EQ(report[11], QStringLiteral("a[0][0]-a[0][2]=0.0014142135623731"));
        EXPECT_EQ(report[16], QStringLiteral("a[0][0]-a[1][3]=0.00173205080756888"));
        EXPECT_EQ(report[72], QStringLiteral("a[1][3]-a[1][3]=0"));
    });
}

const PlacedControl kLayout[] = {
    {"BtnClose", "FrmCalcCube", {240, 424, 97, 25}, "关闭&Close"},
    {"GrpValues", "FrmCalcCube", {0, 0, 561, 417}, "计算数据区"},
    {"EditA", "GrpValues", {8, 40, 177, 20}, "晶体轴a的长度（米）："},
    {"EditC", "GrpValues", {8, 120, 177, 20}, "晶体轴c的长度（米）："},
    {"EditB", "GrpValues", {8, 80, 177, 20}, "晶体轴b的长度（米）："},
    {"EditM", "GrpValues", {8, 160, 177, 20}, "晶体晶格点质点质量（kg）："},
    {"Memo", "GrpValues", {200, 40, 353, 369}, ""},
    {"BtnCalc", "GrpValues", {8, 328, 177, 25}, "计算晶格数据>>"},
    {"ChkAutoClear", "GrpValues", {8, 392, 177, 17}, "每次显示前清空显示区"},
    {"ImgCy", "GrpValues", {8, 192, 177, 121}, ""},
};

TEST_F(LatticeWindowTest, IsLaidOutAsItsFormAndResizingMovesNothing) {
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("计算立方体晶体的数据"));
    EXPECT_NE(Form().minimumSize(), Form().maximumSize()); // a sizeable frame
    for (const PlacedControl& row : kLayout)
        ExpectPlaced(&Form(), row);
    EXPECT_TRUE(Form().BtnCalc->icon().isNull());
    EXPECT_FALSE(Form().BtnClose->icon().isNull());
    EXPECT_FALSE(Form().Memo->isReadOnly());
    EXPECT_EQ(Form().Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // The picture: unscaled at the top-left corner, nothing painted behind it.
    const QPixmap picture = Form().ImgCy->Picture();
    EXPECT_EQ(picture.size(), QSize(160, 125));
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_FALSE(Form().ImgCy->hasScaledContents());
    EXPECT_EQ(Form().ImgCy->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(Form().ImgCy->autoFillBackground());

    Form().resize(900, 700);
    for (const PlacedControl& row : kLayout)
        ExpectPlaced(&Form(), row);
}

TEST_F(LatticeWindowTest, FirstOpensWithTheDefaultsAndReady) {
    WhileShown(&Form(), [&] {
        EXPECT_EQ(Edits(), QStringList({"0.001", "0.001", "0.001", "1E-8"}));
        EXPECT_EQ(MemoLines(), kReady);
        EXPECT_TRUE(Form().ChkAutoClear->isChecked());
    });
}

TEST_F(LatticeWindowTest, WithTheBoxCheckedEachPressLeavesExactlyOneReport) {
    WhileShown(&Form(), [&] {
        Click(Form().BtnCalc);
        EXPECT_EQ(MemoLines(), DefaultReport());
        Click(Form().BtnCalc);
        EXPECT_EQ(MemoLines(), DefaultReport());
        EXPECT_EQ(Edits(), QStringList({"0.001", "0.001", "0.001", "1E-8"}));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LatticeWindowTest, WithTheBoxUncheckedEachPressAppendsBelowWhatTheMemoHolds) {
    WhileShown(&Form(), [&] {
        Click(Form().ChkAutoClear);
        ASSERT_FALSE(Form().ChkAutoClear->isChecked());
        Click(Form().BtnCalc);
        EXPECT_EQ(MemoLines(), kReady + DefaultReport());

        // The memo is the user's too: a line typed at its end stays between reports.
        Form().Memo->setFocus();
        Form().Memo->moveCursor(QTextCursor::End);
        QTest::keyClick(Form().Memo, Qt::Key_Return);
        QTest::keyClicks(Form().Memo, QStringLiteral("my note"));
        Click(Form().BtnCalc);
        Click(Form().BtnCalc);
        EXPECT_EQ(MemoLines(), kReady + DefaultReport() + QStringList{"my note"} + DefaultReport() +
                                   DefaultReport());
    });
}

TEST_F(LatticeWindowTest, TypedTextsComeBackInTheirCanonicalForm) {
    WhileShown(&Form(), [&] {
        TypeValues({"1E-3", "0.0010", " 1e-3 ", "1E-08"});
        Click(Form().BtnCalc);
        EXPECT_EQ(Edits(), QStringList({"0.001", "0.001", "0.001", "1E-8"}));
        EXPECT_EQ(MemoLines(), DefaultReport());
    });
}

TEST_F(LatticeWindowTest, ReportsTheBoxThatWasTyped) {
    WhileShown(&Form(), [&] {
        TypeValues({"3.0", "4", "12", "2.50"});
        Click(Form().BtnCalc);
        EXPECT_EQ(Edits(), QStringList({"3", "4", "12", "2.5"}));
        const QStringList report = MemoLines();
        ASSERT_EQ(report.size(), 73);
        EXPECT_EQ(
            report.mid(0, 9),
            QStringList({"a[0][0]=0,0,0,M=2.5", "a[0][1]=3,0,0,M=2.5", "a[0][2]=3,4,0,M=2.5",
                         "a[0][3]=0,4,0,M=2.5", "a[1][0]=0,0,12,M=2.5", "a[1][1]=3,0,12,M=2.5",
                         "a[1][2]=0,4,12,M=2.5", "a[1][3]=3,4,12,M=2.5", kHeader}));
        EXPECT_EQ(report[9 + 7], QStringLiteral("a[0][0]-a[1][3]=13"));
        EXPECT_EQ(report[9 + 2 * 8 + 7], QStringLiteral("a[0][2]-a[1][3]=12"));
        // a[1][2] stands above a[0][3], not above a[0][2].
        EXPECT_EQ(report[9 + 2 * 8 + 6], QStringLiteral("a[0][2]-a[1][2]=12.369316876853"));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LatticeWindowTest, AnOverflowInTheReportKeepsTheLinesWrittenBeforeItAndTheTypedTexts) {
    WhileShown(&Form(), [&] {
        Click(Form().BtnCalc);
        TypeValues({"1E200", "0.0010", "0.001", "1E-8"});
        Click(Form().BtnCalc);
        EXPECT_EQ(MemoLines(),
                  QStringList({"a[0][0]=0,0,0,M=1E-8", "a[0][1]=1E200,0,0,M=1E-8",
                               "a[0][2]=1E200,0.001,0,M=1E-8", "a[0][3]=0,0.001,0,M=1E-8",
                               "a[1][0]=0,0,0.001,M=1E-8", "a[1][1]=1E200,0,0.001,M=1E-8",
                               "a[1][2]=0,0.001,0.001,M=1E-8", "a[1][3]=1E200,0.001,0.001,M=1E-8",
                               kHeader, "a[0][0]-a[0][0]=0"}));
        EXPECT_EQ(Edits(), QStringList({"1E200", "0.0010", "0.001", "1E-8"}));
        EXPECT_TRUE(Form().isVisible());

        // Corrected, the same press works again.
        TypeInto(Form().EditA, QStringLiteral("0.001"));
        Click(Form().BtnCalc);
        EXPECT_EQ(MemoLines(), DefaultReport());
        EXPECT_EQ(Edits(), QStringList({"0.001", "0.001", "0.001", "1E-8"}));
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    ExpectErrorBox(boxes.Only(), QStringLiteral("Floating point overflow."));
}

struct BadText {
    const char* name;
    QStringList typed; // a, b, c, M
    QString message;
    friend void PrintTo(const BadText& row, std::ostream* out) { *out << row.name; }
};

class LatticeBadTextTest : public LatticeWindowTest,
                           public ::testing::WithParamInterface<BadText> {};

// The memo still holds the previous report although the box is checked: the edits are
// read before anything else happens. Every press reads all four edits again, so the
// numbers taken from the edits before the bad one cannot be seen through the window.
TEST_P(LatticeBadTextTest, ShowsTheErrorAndLeavesTheMemoAndTheEditsAsTheyAre) {
    WhileShown(&Form(), [&] {
        Click(Form().BtnCalc);
        TypeValues(GetParam().typed);
        Click(Form().BtnCalc);
        EXPECT_EQ(MemoLines(), DefaultReport());
        EXPECT_EQ(Edits(), GetParam().typed);
    });
    const RecordedBox box = boxes.Only();
    ExpectErrorBox(box, GetParam().message);
    EXPECT_EQ(box.owner, &Form());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LatticeBadTextTest,
    ::testing::Values(BadText{"LettersInC",
                              {"2", "3.0", "abc", "1E-8"},
                              QStringLiteral("'abc' is not a valid floating point value.")},
                      BadText{"EmptyA",
                              {"", "3.0", "4", "1E-8"},
                              QStringLiteral("'' is not a valid floating point value.")},
                      BadText{"CommaInM",
                              {"2", "3.0", "4", "1,5"},
                              QStringLiteral("'1,5' is not a valid floating point value.")},
                      BadText{"BeyondTheDoubleRangeInB",
                              {"2", "1E400", "4", "1E-8"},
                              QStringLiteral("Floating point overflow.")}),
    NameOfRow());

// With a bad text in every edit, each press reports the first edit in reading order, a,
// b, c, M, which is not the order on screen or of the Tab key (a, c, b, M).
TEST_F(LatticeWindowTest, ReadsTheEditsInTheOrderABCM) {
    QStringList reported;
    WhileShown(&Form(), [&] {
        reported = ReadingOrder(std::array{Form().EditA, Form().EditC, Form().EditB, Form().EditM},
                                Form().BtnCalc, boxes);
    });
    EXPECT_EQ(reported, (QStringList{"EditA", "EditB", "EditC", "EditM"}));
}

TEST_F(LatticeWindowTest, TabGoesFromCloseThroughTheEditsACBMToTheMemoAndTheButtons) {
    WhileShown(&Form(), [&] {
        EXPECT_EQ(TabWalk(Form().BtnClose, 8),
                  QStringList({"EditA", "EditC", "EditB", "EditM", "Memo", "BtnCalc",
                               "ChkAutoClear", "BtnClose"}));
    });
    EXPECT_EQ(MemoLines(), kReady); // Tab left the memo without typing into it
}

TEST_F(LatticeWindowTest, ReopeningShowsTheLastReportTextsAndBox) {
    WhileShown(&Form(), [&] {
        TypeInto(Form().EditB, QStringLiteral("0.0010"));
        Click(Form().BtnCalc);
        TypeInto(Form().EditA, QStringLiteral("5.0"));
        Click(Form().ChkAutoClear);
        Click(Form().BtnClose);
        EXPECT_FALSE(Form().isVisible());
    });
    WhileShown(&Form(), [&] {
        EXPECT_EQ(MemoLines(), DefaultReport());
        EXPECT_EQ(Edits(), QStringList({"5.0", "0.001", "0.001", "1E-8"}));
        EXPECT_FALSE(Form().ChkAutoClear->isChecked());
    });
}

// The picture as drawn: black lines, every pixel either opaque or transparent.
QImage DrawnPicture() {
    return QImage(QStringLiteral(":/lattice/resources/lattice-cell.png"))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the user sees of the picture control, with the group box behind it.
QImage ShownPicture(TFrmCalcCube& form) {
    const QRect place(form.ImgCy->mapTo(&form, QPoint()), form.ImgCy->size());
    return form.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// Right of the 160-pixel picture, inside the 177-pixel control: background only.
QColor BackgroundOf(const QImage& shown) {
    return shown.pixelColor(170, 60);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them; 4.5
// is what they ask of text.
double Luminance(const QColor& color) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours the shown picture has where the picture file has its lines.
std::set<QRgb> LineColours(const QImage& shown) {
    const QImage drawn = DrawnPicture();
    std::set<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) == 255)
                colours.insert(shown.pixel(x, y));
        }
    }
    return colours;
}

// A dark scheme as a user sets one up for the Fusion style: light text on near-black.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return dark;
}

// Puts the application's palette back for the tests that follow in the same process.
class ApplicationPaletteGuard {
public:
    ApplicationPaletteGuard() : saved_(QApplication::palette()) {}
    ~ApplicationPaletteGuard() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// On the default palette the text is black, as the picture's lines were drawn, and the
// control shows the picture file exactly, pixel for pixel, as it always has.
TEST_F(LatticeWindowTest, OnTheDefaultPaletteThePictureIsShownExactlyAsDrawn) {
    ASSERT_EQ(Form().ImgCy->palette().color(QPalette::WindowText), QColor(Qt::black));
    WhileShown(&Form(), [&] {
        const QImage shown = ShownPicture(Form());
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(BackgroundOf(shown));
        QPainter(&expected).drawImage(0, 0, DrawnPicture());
        EXPECT_TRUE(shown == expected) << "the picture is not shown as drawn";
    });
}

struct DarkScheme {
    const char* name;
    bool onTheApplication; // or on the window alone
    bool whileShown;       // or before the window is first shown
    friend void PrintTo(const DarkScheme& row, std::ostream* out) { *out << row.name; }
};

class LatticeDarkPaletteTest : public LatticeWindowTest,
                               public ::testing::WithParamInterface<DarkScheme> {
protected:
    void SetDark() {
        if (GetParam().onTheApplication)
            QApplication::setPalette(DarkPalette());
        else
            Form().setPalette(DarkPalette());
        QApplication::processEvents(); // the application's palette comes through the loop
    }
    ApplicationPaletteGuard guard;
};

// The lines take the text colour, as the labels do, and stand out from the background.
TEST_P(LatticeDarkPaletteTest, ThePictureLinesTakeTheTextColourAndStandOut) {
    if (!GetParam().whileShown) {
        SetDark();
        EXPECT_TRUE(Form().ImgCy->pixmap().isNull()) << "decoded before the window was shown";
    }
    WhileShown(&Form(), [&] {
        if (GetParam().whileShown) {
            Form().activateWindow(); // settled: nothing but the palette changes from here
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
            EXPECT_EQ(LineColours(ShownPicture(Form())), std::set<QRgb>{qRgb(0, 0, 0)});
            SetDark();
        }
        const QImage shown = ShownPicture(Form());
        const QColor background = BackgroundOf(shown);
        EXPECT_LT(Luminance(background), 0.1) << "the window is not dark";
        const QColor text = Form().EditA->EditLabel()->palette().color(QPalette::WindowText);
        EXPECT_EQ(LineColours(shown), std::set<QRgb>{text.rgb()});
        for (const QRgb line : LineColours(shown)) {
            EXPECT_GE(Contrast(QColor(line), background), 4.5)
                << "lines " << QColor(line).name().toStdString() << " on "
                << background.name().toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, LatticeDarkPaletteTest,
                         ::testing::Values(DarkScheme{"ApplicationBeforeShowing", true, false},
                                           DarkScheme{"WindowBeforeShowing", false, false},
                                           DarkScheme{"ApplicationWhileShown", true, true},
                                           DarkScheme{"WindowWhileShown", false, true}),
                         NameOfRow());

// A scheme may dim the text of a window that is not active; the lines dim with it.
TEST_F(LatticeWindowTest, ThePictureLinesFollowTheTextColourOfAnInactiveWindow) {
    const QColor active(230, 230, 230), inactive(160, 160, 160);
    QPalette dark = DarkPalette();
    dark.setColor(QPalette::Active, QPalette::WindowText, active);
    dark.setColor(QPalette::Inactive, QPalette::WindowText, inactive);
    Form().setPalette(dark);
    WhileShown(&Form(), [&] {
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
        EXPECT_EQ(LineColours(ShownPicture(Form())), std::set<QRgb>{active.rgb()});

        QDialog other; // not owned: an owned window shares its owner's activation
        other.setWindowModality(Qt::ApplicationModal);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(LineColours(ShownPicture(Form())), std::set<QRgb>{inactive.rgb()});

        other.close();
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
        EXPECT_EQ(LineColours(ShownPicture(Form())), std::set<QRgb>{active.rgb()});
    });
}

} // namespace
