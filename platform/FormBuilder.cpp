/*
 * Creates the controls of a window, one function for each kind, and gives each its object name,
 * its texts and, where it is placed by hand, its position. The factories pass the new object
 * through Named, which returns the same pointer, so creating, naming and placing fit into one
 * expression. Ownership goes to the Qt parent, tab control, bar, menu or form concerned, and
 * callers get plain pointers that they need not delete. SetTabOrder works on controls that already
 * exist, so it follows the factories.
 */
#include "platform/FormBuilder.h"

#include <QMainWindow>

namespace {

// Asks only for setObjectName, so it also serves menu commands, which are QActions and have no
// geometry. The name is read as Latin-1, one character a byte.
template <typename Part> Part* Named(Part* part, const char* name) {
    part->setObjectName(QString::fromLatin1(name));
    return part;
}

template <typename Control> Control* Named(Control* control, const char* name, QRect geometry) {
    Named(control, name)->setGeometry(geometry);
    return control;
}

} // namespace

TGroupBox* NewGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    return Named(new TGroupBox(caption, parent), name, geometry);
}

TLabeledEdit* NewLabeledEdit(QWidget* parent, const char* name, QRect geometry,
                             const QString& labelCaption, const QString& text) {
    auto* edit = Named(new TLabeledEdit(parent), name, geometry);
    // Derived from the edit's own name, so Named must have run first: Edit1x gets a label called
    // Edit1xLabel.
    edit->EditLabel()->setObjectName(edit->objectName() + QStringLiteral("Label"));
    edit->SetLabelCaption(labelCaption);
    edit->setText(text);
    return edit;
}

TBitBtn* NewBitBtn(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    auto* button = Named(new TBitBtn(parent), name, geometry);
    button->setText(caption);
    return button;
}

TBitBtn* NewCloseButton(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    auto* button = Named(new TBitBtn(parent, TBitBtn::Kind::Close), name, geometry);
    button->setText(caption);
    return button;
}

TPageControl* NewPageControl(QWidget* parent, const char* name, QRect geometry) {
    return Named(new TPageControl(parent), name, geometry);
}

TTabSheet* NewTabSheet(TPageControl* pageControl, const char* name, const QString& caption) {
    // Made without a parent because addTab takes the sheet over. addTab returns the new index, so
    // the sheet added last ends up as the current one.
    auto* sheet = Named(new TTabSheet, name);
    pageControl->setCurrentIndex(pageControl->addTab(sheet, caption));
    return sheet;
}

TLabel* NewLabel(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    return Named(new TLabel(caption, parent), name, geometry);
}

TLabel* NewLabel(QWidget* parent, const char* name, QPoint position, const QString& caption) {
    auto* label = Named(new TLabel(caption, parent), name);
    label->move(position);
    // Fits the label to its caption and font as they are now; a later change of either does not
    // resize it by itself.
    label->adjustSize();
    return label;
}

TButton* NewButton(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    return Named(new TButton(caption, parent), name, geometry);
}

TPanel* NewPanel(QWidget* parent, const char* name, QRect geometry) {
    auto* panel = Named(new TPanel(parent), name, geometry);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // lowered outside, raised inside
    return panel;
}

TCheckBox* NewCheckBox(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                       bool checked) {
    auto* box = Named(new TCheckBox(caption, parent), name, geometry);
    box->setChecked(checked);
    return box;
}

TMemo* NewMemo(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* memo = Named(new TMemo(parent), name, geometry);
    memo->setPlainText(text);
    return memo;
}

TImage* NewImage(QWidget* parent, const char* name, QRect geometry, const QString& resource) {
    auto* image = Named(new TImage(parent), name, geometry);
    // The name is captured by value, so the function stays valid however late it is called.
    image->SetPicture([resource] { return QPixmap(resource); });
    return image;
}

TImage* NewStretchedImage(QWidget* parent, const char* name, QRect geometry,
                          std::function<QPixmap()> picture) {
    auto* image = Named(new TImage(parent), name, geometry);
    image->setScaledContents(true);
    image->SetPicture(std::move(picture));
    return image;
}

TStatusBar* NewStatusBar(QMainWindow* form, const char* name, int height) {
    auto* bar = Named(new TStatusBar(form), name);
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(height);
    form->setStatusBar(bar);
    return bar;
}

TLabel* NewStatusPanel(TStatusBar* bar, const char* name, int width, const QString& text) {
    auto* panel = Named(new TLabel(text, bar), name);
    // A width of 0 or less marks a panel that stretches. With widths 100 and 0, the first stays
    // 100 pixels wide at stretch 0 and the second, at stretch 1, takes the room left over.
    if (width > 0)
        panel->setFixedWidth(width);
    bar->addWidget(panel, width > 0 ? 0 : 1);
    return panel;
}

TMainMenu* NewMainMenu(QMainWindow* form, const char* name) {
    auto* bar = Named(new TMainMenu(form), name);
    form->setMenuBar(bar);
    return bar;
}

TMenu* NewMenu(TMainMenu* bar, const char* name, const QString& caption) {
    return Named(bar->addMenu(caption), name);
}

TMenuItem* NewMenuItem(TMenu* menu, const char* name, const QString& caption) {
    return Named(menu->addAction(caption), name);
}

TMenuItem* NewMenuSeparator(TMenu* menu, const char* name) {
    return Named(menu->addSeparator(), name);
}

TMemo* NewClientMemo(QMainWindow* form, const char* name, const QString& text) {
    auto* memo = Named(new TMemo(form), name);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setPlainText(text);
    // The central widget fills the area that the bars leave free, which is why this memo is given
    // no geometry.
    form->setCentralWidget(memo);
    return memo;
}

// Links neighbours in list order: for A, B, C it sets A before B, then B before C. Each pair
// starts from the control that the pair before has just placed, so the sequence matters. An empty
// list or a single control changes nothing.
void SetTabOrder(std::initializer_list<QWidget*> controls) {
    const QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr)
            QWidget::setTabOrder(const_cast<QWidget*>(previous), control);
        previous = control;
    }
}
