#pragma once
// The whole of forms.json, read from the program's windows, which InitializeProgram has
// created: the application's title (the caption of every error box), the main window
// (MainWindowFacts), and every dialog in the order the menu opens them, the About box last,
// each as it shows on its first opening: name, caption, client size, whether it is
// sizeable, its controls (ControlFacts, with ClosingButtons) and its Tab order. Pictures are
// written through pictures. Throws std::runtime_error when a window cannot be read.

#include <QJsonObject>

class PictureFiles;

QJsonObject FormsDocument(PictureFiles& pictures);
