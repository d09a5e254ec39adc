#pragma once
// The main window described once, as data, without Qt: its size, the scratch memo that fills
// it, the status bar and the menus. The items that open forms come from the list of forms
// (FormList.h), each at the end of the menu it names; the others are the main window's own.

#include <string>
#include <vector>

struct TMainMenuItem {
    enum class Action { Exit, Help, Separator, OpenForm };
    std::string name;
    std::string caption; // with "&" before its access key; empty for a separator
    Action action;
    std::string opens; // OpenForm: the form's objectName
};

struct TMainMenuDescription {
    std::string name;
    std::string caption;
    std::vector<TMainMenuItem> items;
};

struct TStatusPanel {
    std::string name;
    int width; // 0: the rest of the bar
    std::string text;
};

struct TPicture {
    int size;         // pixels, square
    std::string file; // under the source tree
};

struct TMainWindowDescription {
    std::string name;
    std::string caption;
    int width;
    int height;
    std::string menuBar; // the objectName of its menu bar
    std::vector<TMainMenuDescription> menus;
    std::string memo; // the objectName of the memo
    std::string memoText;
    std::string memoAccessibleName;
    std::string statusBar; // the objectName of the status bar
    int statusHeight;
    std::vector<TStatusPanel> status;
    std::vector<TPicture> icons; // the program's icon in each size it comes in
};

TMainWindowDescription MainWindowDescription();
