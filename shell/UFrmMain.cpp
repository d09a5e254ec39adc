/*
 * Builds the main window from a description and lets the same description decide what each menu
 * item does. Clicks on items that open a form all end in ShowFormOf, which finds the form by the
 * name stored in the item and shows it modally. The forms are looked up at the click, not at
 * construction, so this window can be created before them.
 */
#include "shell/UFrmMain.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "shell/HelpFile.h"
#include "shell/binding/Command.h"
#include "shell/binding/FormBuilder.h"
#include "shell/forms/MainWindowDescription.h"

#include <stdexcept>

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent) {
    const TMainWindowDescription description = MainWindowDescription();
    BuildMainWindow(*this, description);
    TakeControl(*this, StsBar, "StsBar");
    TakeControl(*this, MnuMain, "MnuMain");
    TakeControl(*this, Files1, "Files1");
    TakeControl(*this, MnuExit, "MnuExit");
    TakeControl(*this, Memo, "Memo");
    TakeControl(*this, Math1, "Math1");
    TakeControl(*this, MnuPhy, "MnuPhy");
    TakeControl(*this, MnuV, "MnuV");
    TakeControl(*this, MnuHelp, "MnuHelp");
    TakeControl(*this, MnuContent, "MnuContent");
    TakeControl(*this, N1, "N1");
    TakeControl(*this, MnuAbout, "MnuAbout");
    TakeControl(*this, MnuCube, "MnuCube");
    TakeControl(*this, Mnu4D, "Mnu4D");
    TakeControl(*this, Mnu2Ball, "Mnu2Ball");
    TakeControl(*this, MnuCalcMVPEv, "MnuCalcMVPEv");

    // Every item does what its description says, through the command guard.
    for (const TMainMenuDescription& menu : description.menus) {
        for (const TMainMenuItem& item : menu.items) {
            // The description knows an item only by name, so its action is fetched into a local
            // pointer; items without a member of their own are connected this way too.
            TMenuItem* action = nullptr;
            TakeControl(*this, action, item.name.c_str());
            switch (item.action) {
            case TMainMenuItem::Action::Exit:
                ConnectCommand(action, &QAction::triggered, this, &TFrmMain::MnuExitClick);
                break;
            case TMainMenuItem::Action::Help:
                ConnectCommand(action, &QAction::triggered, this, &TFrmMain::MnuContentClick);
                break;
            case TMainMenuItem::Action::OpenForm:
                // The pointer is captured by value because the local variable is gone by the time
                // of the click.
                connect(action, &QAction::triggered, this,
                        [action] { RunCommand([action] { ShowFormOf(*action); }); });
                break;
            case TMainMenuItem::Action::Separator:
                break;
            }
        }
    }
}

void TFrmMain::MnuExitClick() {
    close();
}

void TFrmMain::MnuContentClick() {
    OpenHelpFile();
}

// The item's data must hold the form's object name exactly. The cast passes over windows that are
// not a TForm, and the first match wins.
void TFrmMain::ShowFormOf(const TMenuItem& item) {
    const QString name = item.data().toString();
    for (QWidget* window : Application->Forms()) {
        if (auto* form = qobject_cast<TForm*>(window);
            form != nullptr && form->objectName() == name) {
            form->ShowModal();
            return;
        }
    }
    // From a menu click this ends in RunCommand; a direct call such as MnuVClick passes it on to
    // its own caller.
    throw std::logic_error("no window of the form " + name.toStdString());
}
