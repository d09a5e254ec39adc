#pragma once
// A form's controls as the page builds them, read from the form while it is shown: every
// named control under it, each parent before its children and siblings in the order of
// their creation. Each control has its name, kind, parent ("" for the form itself) and its
// place in that parent, and what it shows now: an edit its label's caption, text and the
// name a screen reader announces; a memo its lines; a button, check box, label, group or tab
// its caption; a picture the file written for it (through pictures). An edit's label is
// part of its edit, not a control of its own; Qt's own parts of a control are left out.
// Buttons carry "closes": false until ClosingButtons knows better.
// Throws std::runtime_error for a named control of a kind the page does not know.
//
// TabOrderFacts: the names of the controls the Tab key visits, starting at the control that
// has the focus (the one the form gives it on opening, when called then).

#include <QJsonArray>

class PictureFiles;
class QWidget;

QJsonArray ControlFacts(QWidget& form, PictureFiles& pictures);
QJsonArray TabOrderFacts(QWidget& form);
