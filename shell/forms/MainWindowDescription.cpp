/*
 * Builds the main window's data in two steps: the fixed parts first, then one item for each listed
 * form, appended to the menu its entry names. Each call builds a new description, so changing one
 * result leaves later ones as they were.
 */
#include "shell/forms/MainWindowDescription.h"

#include "shell/forms/FormList.h"
#include "shell/forms/ProductFacts.h"

#include <stdexcept>

namespace {

using Action = TMainMenuItem::Action;

// Math1 and MnuPhy start empty and are filled from the list of forms alone.
TMainWindowDescription OwnParts() {
    return {
        .name = "FrmMain",
        .caption = Product::kTitle,
        .width = 928,
        .height = 480,
        .menuBar = "MnuMain",
        .menus =
            {
                {"Files1", "文件&Files", {{"MnuExit", "退出本软件&Exit", Action::Exit, ""}}},
                {"Math1", "数学&Math", {}},
                {"MnuPhy", "物理&Phy", {}},
                {"MnuHelp",
                 "帮助&Help",
                 {{"MnuContent", "帮助主题&Content", Action::Help, ""},
                  {"N1", "", Action::Separator, ""}}},
            },
        .memo = "Memo",
        .memoText = "就绪...",
        .memoAccessibleName = "草稿区",
        .statusBar = "StsBar",
        .statusHeight = 19,
        .status = {{"StsBarPanel0", 50, "就绪"}, {"StsBarPanel1", 0, Product::kRightsNotice}},
        .icons = {{48, "shell/resources/velqorn-48.png"}, {256, "shell/resources/velqorn-256.png"}},
    };
}

// The reference points into window.menus and holds only until that vector grows. A form's entry
// must name a menu made in OwnParts, or this throws.
TMainMenuDescription& MenuNamed(TMainWindowDescription& window, const std::string& name) {
    for (TMainMenuDescription& menu : window.menus)
        if (menu.name == name)
            return menu;
    throw std::logic_error("the main window has no menu " + name);
}

} // namespace

TMainWindowDescription MainWindowDescription() {
    TMainWindowDescription window = OwnParts();
    for (const TFormEntry* entry : ListedForms()) {
        const TMenuItemDescription& item = entry->item;
        // Appending keeps the list's order; an entry naming MnuHelp lands after the separator N1.
        MenuNamed(window, item.menu)
            .items.push_back({item.name, item.caption, Action::OpenForm, entry->form.name});
    }
    return window;
}
