#pragma once
// forms.json, what the browser's page builds its windows from: the descriptions of the main
// window and of every listed form (shell/forms/), written as JSON in the list's order, with
// the application's title and the program's file name (the math library box's caption).
// Each picture is named by its file's name alone; PictureFiles gives where each lies in the
// source tree, for the site to carry it.
//
//   {title, program, main: {name, caption, width, height, memo: {name, accessibleName,
//    lines}, status: [text], icons: [{src, size}], menus: [{name, caption, items: [{name,
//    caption, shortcut, separator, opens}]}]},
//    forms: [{name, caption, width, height, sizeable, tabOrder, controls: [{kind, name,
//    parent, x, y, width, height, ...what the kind shows}]}]}
//
// An item's opens is "exit", "help", the objectName of the form it opens, or "" for a
// separator. A control's kind is edit, button, label, group, tabs, tab, memo, check or image.

#include <map>
#include <string>

std::string FormsDocument(const std::string& programName);

// The pictures forms.json names: the name it gives each, and the file under the source tree.
std::map<std::string, std::string> PictureFiles();
