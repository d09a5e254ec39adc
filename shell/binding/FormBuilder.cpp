/*
 * Turns descriptions into live Qt widgets. For a form, each control's parent is looked up by name
 * among the controls already made, then the control is created by its kind, placed and given its
 * accessible texts; the tab chain comes last because it looks the finished controls up by name.
 * The main window needs no such lookup: its status bar, menu bar and memo are made directly on it.
 * A form description that names something not there throws std::logic_error and leaves the form
 * partly built.
 */
#include "shell/binding/FormBuilder.h"

#include "platform/Font.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Hands the part back with its own type, so that making and naming it fit in one expression. The
// name matters beyond display: parents, the tab chain and TakeControl all find controls by it.
template <typename Part> Part* Named(Part* part, const char* name) {
    part->setObjectName(Text(name));
    return part;
}

QRect Geometry(const TRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

void Place(QWidget* control, const TControlDescription& description) {
    const TRect& rect = description.rect;
    if (rect.width == 0 && rect.height == 0) {
        control->move(rect.x, rect.y);
        control->adjustSize();
    } else {
        control->setGeometry(Geometry(rect));
    }
}

TLabeledEdit* NewLabeledEdit(QWidget* parent, const TControlDescription& d) {
    auto* edit = Named(new TLabeledEdit(parent), d.name);
    Place(edit, d);
    // The label's name derives from the edit's, so the edit must be named first: an edit "A" gets
    // the label "ALabel".
    edit->EditLabel()->setObjectName(edit->objectName() + QStringLiteral("Label"));
    edit->SetLabelCaption(Text(d.caption));
    edit->setText(Text(d.text));
    return edit;
}

// The parent is checked before the sheet is made, so a throw here leaves no sheet without an
// owner. The sheet starts with no parent because addTab hands it to the page control. Each sheet
// becomes the current one as it is added, so the last one described is in front when the form is
// done.
TTabSheet* NewTabSheet(QWidget* parent, const TControlDescription& d) {
    auto* pageControl = qobject_cast<TPageControl*>(parent);
    if (pageControl == nullptr)
        throw std::logic_error(std::string("the tab sheet ") + d.name +
                               " stands on no page control");
    auto* sheet = Named(new TTabSheet, d.name);
    pageControl->setCurrentIndex(pageControl->addTab(sheet, Text(d.caption)));
    return sheet;
}

TImage* NewImage(QWidget* parent, const TControlDescription& d) {
    auto* image = Named(new TImage(parent), d.name);
    Place(image, d);
    if (d.stretch)
        image->setScaledContents(true);
    // The picture is handed over as a function that loads it. The function keeps its own copy of
    // the resource path, so it may be called after the description and this call are gone.
    image->SetPicture([resource = PictureResource(d.picture)] { return QPixmap(resource); });
    if (d.lineArt)
        image->SetLineArt(true);
    return image;
}

// Makes the control on its parent with its name and start content. Edits and images are also
// placed here; the other kinds are left for BuildForm to place. The switch has no default, so a
// kind outside the enumeration falls through to the throw at the end.
QWidget* NewControl(QWidget* parent, const TControlDescription& d) {
    switch (d.kind) {
    case TControlKind::Edit:
        return NewLabeledEdit(parent, d);
    case TControlKind::BitBtn:
    case TControlKind::CloseButton: {
        const auto kind =
            d.kind == TControlKind::CloseButton ? TBitBtn::Kind::Close : TBitBtn::Kind::Custom;
        auto* button = Named(new TBitBtn(parent, kind), d.name);
        button->setText(Text(d.caption));
        return button;
    }
    case TControlKind::Button: {
        auto* button = Named(new TButton(Text(d.caption), parent), d.name);
        button->setDefault(d.isDefault);
        // Its modal result is OK: it ends the form's modal run, accepted.
        auto* dialog = qobject_cast<QDialog*>(button->window());
        // window() climbs from the button through any panels and group boxes to its top-level
        // window, so the button closes the form from any depth. Where that window is no QDialog,
        // nothing is connected.
        if (d.closes && dialog != nullptr)
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
        return button;
    }
    case TControlKind::Label:
        return Named(new TLabel(Text(d.caption), parent), d.name);
    case TControlKind::GroupBox:
        return Named(new TGroupBox(Text(d.caption), parent), d.name);
    case TControlKind::Panel: {
        auto* panel = Named(new TPanel(parent), d.name);
        panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outside, raised inside
        return panel;
    }
    case TControlKind::PageControl:
        return Named(new TPageControl(parent), d.name);
    case TControlKind::TabSheet:
        return NewTabSheet(parent, d);
    case TControlKind::Memo: {
        auto* memo = Named(new TMemo(parent), d.name);
        memo->setPlainText(Text(d.text));
        return memo;
    }
    case TControlKind::CheckBox: {
        auto* box = Named(new TCheckBox(Text(d.caption), parent), d.name);
        box->setChecked(d.checked);
        return box;
    }
    case TControlKind::Image:
        return NewImage(parent, d);
    }
    throw std::logic_error(std::string("a control of no known kind: ") + d.name);
}

// An empty parent name means the form itself. The search sees only widgets already on the form, so
// a container has to be described before the controls that stand on it, as Panel1 comes before its
// icon and labels in the About box.
QWidget& ParentOf(TForm& form, const TControlDescription& d) {
    if (*d.parent == '\0')
        return form;
    auto* parent = form.findChild<QWidget*>(Text(d.parent));
    if (parent == nullptr)
        throw std::logic_error(std::string(d.name) + " stands on " + d.parent +
                               ", which is not made before it");
    return *parent;
}

// An empty text counts as not given and leaves the control's accessible name or description as it
// was.
void SetAccessibleTexts(QWidget* control, const TControlDescription& d) {
    if (*d.accessibleName != '\0')
        control->setAccessibleName(Text(d.accessibleName));
    if (*d.accessibleDescription != '\0')
        control->setAccessibleDescription(Text(d.accessibleDescription));
}

// Chains the focus from each control to the next, in the order given.
void SetTabOrder(TForm& form, std::span<const char* const> names) {
    QWidget* previous = nullptr;
    for (const char* name : names) {
        auto* control = form.findChild<QWidget*>(Text(name));
        if (control == nullptr)
            throw std::logic_error(form.objectName().toStdString() + "'s tab order names " + name +
                                   ", which it does not have");
        // Qt links two widgets at a time, so the chain is built in pairs. For "Panel1", "OKButton"
        // the first pass only remembers Panel1, and the second links OKButton after it.
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace

QString PictureResource(const char* picture) {
    return QStringLiteral(":/") + Text(picture);
}

void BuildForm(TForm& form, const TFormDescription& description) {
    // The name is set first because the errors of the tab chain quote it.
    form.setObjectName(Text(description.name));
    form.setWindowTitle(Text(description.caption));
    if (description.border == TBorder::Sizeable)
        form.SetSizeableBorder(description.clientWidth, description.clientHeight);
    else
        form.SetDialogBorder(description.clientWidth, description.clientHeight);
    for (const TControlDescription& d : description.controls) {
        QWidget* control = NewControl(&ParentOf(form, d), d);
        // Edits and images were placed when they were made, and a tab sheet's rectangle is not
        // applied at all, since its page control holds it. The others are placed only now, with
        // their captions set, because a rectangle without a size measures the content.
        if (d.kind != TControlKind::TabSheet && d.kind != TControlKind::Edit &&
            d.kind != TControlKind::Image)
            Place(control, d);
        SetAccessibleTexts(control, d);
    }
    SetTabOrder(form, description.tabOrder);
}

namespace {

void BuildStatusBar(QMainWindow& window, const TMainWindowDescription& d) {
    auto* bar = Named(new TStatusBar(&window), d.statusBar.c_str());
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(d.statusHeight);
    window.setStatusBar(bar);
    for (const TStatusPanel& panel : d.status) {
        auto* label =
            Named(new TLabel(QString::fromStdString(panel.text), bar), panel.name.c_str());
        if (panel.width > 0)
            label->setFixedWidth(panel.width);
        // Panels with a width keep it and get stretch 0; a panel of width 0 gets stretch 1 and
        // takes the room left over. With widths 100, 0 and 50, the middle one grows and shrinks
        // with the window.
        bar->addWidget(label, panel.width > 0 ? 0 : 1);
    }
}

void FillMenus(TMainMenu& bar, const TMainWindowDescription& d) {
    for (const TMainMenuDescription& menu : d.menus) {
        TMenu* shown = Named(bar.addMenu(QString::fromStdString(menu.caption)), menu.name.c_str());
        for (const TMainMenuItem& item : menu.items) {
            TMenuItem* action = item.action == TMainMenuItem::Action::Separator
                                    ? shown->addSeparator()
                                    : shown->addAction(QString::fromStdString(item.caption));
            // Separators get their names here too, although they have no caption.
            Named(action, item.name.c_str());
            if (item.action == TMainMenuItem::Action::OpenForm)
                action->setData(QString::fromStdString(item.opens));
        }
    }
}

} // namespace

void BuildMainWindow(QMainWindow& window, const TMainWindowDescription& d) {
    window.setObjectName(QString::fromStdString(d.name));
    window.setWindowTitle(QString::fromStdString(d.caption));
    window.setFont(ProgramFont());
    // The available geometry leaves out the room the desktop reserves, such as a task bar. In a
    // free area of 1920 by 1040 at the origin, a window of 800 by 600 starts at (560, 220).
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(d.width, d.height), desktop));
    BuildStatusBar(window, d);
    auto* bar = Named(new TMainMenu(&window), d.menuBar.c_str());
    window.setMenuBar(bar);
    auto* memo = Named(new TMemo(&window), d.memo.c_str());
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setPlainText(QString::fromStdString(d.memoText));
    window.setCentralWidget(memo);
    memo->setAccessibleName(QString::fromStdString(d.memoAccessibleName));
    FillMenus(*bar, d);
}
