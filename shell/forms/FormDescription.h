#pragma once
// A form described once, as data, without Qt: its controls in the order the window creates
// them, each with its kind, objectName, parent, pixel rectangle, caption or start text and
// what a screen reader says of it; the tab order; the size and border of the window. The
// desktop builds its Qt window from it (platform/FormBuilder.h); the browser's page builds
// its dialog from the same facts, written out as forms.json (web/core/FormsDocument.h).
// Texts are UTF-8; a parent is the objectName of a control of the same form, "" the form.
// Nothing is anchored: a control keeps its rectangle whatever size a sizeable form is given.

#include <span>

enum class TControlKind {
    Edit,        // a labelled edit: caption is the label above it, text its start text
    BitBtn,      // a bitmap button without a picture, which runs a command
    CloseButton, // a bitmap button of the close kind: the standard picture; closes the form
    Button,      // a plain push button
    Label,       // one line of text; a rectangle of no size is sized to its caption
    GroupBox,    // a captioned frame around controls
    Panel,       // a frame around controls, lowered outside and raised inside, no caption
    PageControl, // the tabbed pages of its tab sheets
    TabSheet,    // one page of a page control, active when it is the last made
    Memo,        // lines of text: text is its start text, each line ended by "\n"
    CheckBox,    // captioned, checked or not at the start
    Image,       // a picture from a file of the tree
};

struct TRect {
    int x = 0;
    int y = 0;
    int width = 0; // 0 with height 0: sized to the control's caption
    int height = 0;
};

struct TControlDescription {
    TControlKind kind;
    const char* name;
    const char* parent = "";
    // Relative to the parent. A tab sheet's is where its page control shows it, as the
    // desktop's style lays the tabs out: the browser's page draws it there.
    TRect rect{};
    const char* caption = "";
    const char* text = "";
    // What a screen reader says besides the caption; an edit's name is its label's caption
    // unless this says otherwise.
    const char* accessibleName = "";
    const char* accessibleDescription = "";
    // An image's picture: the file under the source tree. lineArt: only its alpha counts,
    // drawn in the text colour; stretch: scaled to the control's size.
    const char* picture = "";
    bool lineArt = false;
    bool stretch = false;
    bool checked = false;   // a check box's start
    bool closes = false;    // a button that closes its form (the close kind always does)
    bool isDefault = false; // the button Enter presses in an edit of the form
};

enum class TBorder {
    Dialog,   // fixed size, a close box, no minimise or maximise box
    Sizeable, // an ordinary sizeable frame
};

struct TFormDescription {
    const char* name; // the objectName of the form
    const char* caption;
    int clientWidth;
    int clientHeight;
    TBorder border;
    std::span<const TControlDescription> controls;
    // The objectNames of the controls the Tab key walks, in order.
    std::span<const char* const> tabOrder;
};

// The control of form named name, or nullptr.
const TControlDescription* FindControl(const TFormDescription& form, const char* name);
