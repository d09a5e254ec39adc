// Renders every window of the program to PNG files for the documentation:
//   velqorn_screenshots <output folder>
// Run it with QT_QPA_PLATFORM=offscreen; the windows are drawn with the real fonts.

#include "cone/UFrmCaLcV.h"
#include "lattice/UFrmCalcCube.h"
#include "mechanics/UFrm2Ball.h"
#include "mechanics/UFrmCalcMVEv.h"
#include "particle4d/UFrmCalc4DNums.h"
#include "shell/Startup.h"
#include "shell/UAboutBox.h"
#include "shell/UFrmMain.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {

// Shows each window in turn, grabs it into a PNG in the given folder and hides it again, printing
// a line per picture. The windows are used only between InitializeProgram and ShutdownProgram, and
// a failed save turns the exit code to 1.
bool Save(QWidget* window, const QDir& folder, const char* name) {
    window->show();
    // Lets pending show and layout events run before the grab.
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    const bool saved = window->grab().save(path);
    window->hide();
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    // Comes before the argument count because QApplication removes the options it recognizes from
    // argc and argv.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velqorn_screenshots <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    InitializeProgram();
    bool ok = Save(FrmMain, folder, "main-window");
    // Save stands left of && so that it runs even after an earlier failure.
    ok = Save(AboutBox, folder, "about-box") && ok;
    ok = Save(FrmCalcV, folder, "cone") && ok;
    ok = Save(FrmCalc4DNums, folder, "particle4d") && ok;
    ok = Save(FrmCalcCube, folder, "lattice") && ok;
    ok = Save(Frm2Ball, folder, "two-ball") && ok;
    ok = Save(FrmCalcMVEv, folder, "momentum-energy") && ok;
    ShutdownProgram();
    return ok ? 0 : 1;
}
