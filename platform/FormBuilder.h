#pragma once
// One line per control for the windows' constructors, which build their forms like
// generated form code: create the control on its parent, give it its name (its
// objectName), place it at its pixel geometry and set its caption or text.

#include "platform/Controls.h"

#include <QPixmap>
#include <QRect>

#include <functional>
#include <initializer_list>

class QMainWindow;

TGroupBox* NewGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption);
TLabeledEdit* NewLabeledEdit(QWidget* parent, const char* name, QRect geometry,
                             const QString& labelCaption, const QString& text = QString());
TBitBtn* NewBitBtn(QWidget* parent, const char* name, QRect geometry, const QString& caption);
// A button of the close kind: the standard close picture; a click closes the dialog.
TBitBtn* NewCloseButton(QWidget* parent, const char* name, QRect geometry, const QString& caption);
// A page control and one tab sheet on it, the sheet captioned and made the active page.
TPageControl* NewPageControl(QWidget* parent, const char* name, QRect geometry);
TTabSheet* NewTabSheet(TPageControl* pageControl, const char* name, const QString& caption);
TLabel* NewLabel(QWidget* parent, const char* name, QRect geometry, const QString& caption);
// A label of one line at position, sized to its caption.
TLabel* NewLabel(QWidget* parent, const char* name, QPoint position, const QString& caption);
TButton* NewButton(QWidget* parent, const char* name, QRect geometry, const QString& caption);
// A panel with a lowered outer and a raised inner bevel.
TPanel* NewPanel(QWidget* parent, const char* name, QRect geometry);
TCheckBox* NewCheckBox(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                       bool checked);
TMemo* NewMemo(QWidget* parent, const char* name, QRect geometry, const QString& text);
TImage* NewImage(QWidget* parent, const char* name, QRect geometry, const QString& resource);
// An image whose picture is made by picture when first needed, stretched to the image's size.
TImage* NewStretchedImage(QWidget* parent, const char* name, QRect geometry,
                          std::function<QPixmap()> picture);

// The main window's parts. The status bar runs along the bottom edge of form, height
// pixels high, without a size grip; each panel added to it is width pixels wide, or takes
// the rest of the bar for a width of 0.
TStatusBar* NewStatusBar(QMainWindow* form, const char* name, int height);
TLabel* NewStatusPanel(TStatusBar* bar, const char* name, int width, const QString& text);
// The menu bar of form, a menu on it and a command or a separator line in a menu.
TMainMenu* NewMainMenu(QMainWindow* form, const char* name);
TMenu* NewMenu(TMainMenu* bar, const char* name, const QString& caption);
TMenuItem* NewMenuItem(TMenu* menu, const char* name, const QString& caption);
TMenuItem* NewMenuSeparator(TMenu* menu, const char* name);
// A memo that fills the client area of form between its menu bar and its status bar.
TMemo* NewClientMemo(QMainWindow* form, const char* name, const QString& text);

// Chains the focus from each control to the next, in the order given.
void SetTabOrder(std::initializer_list<QWidget*> controls);
