#pragma once
// One line per control for the windows' constructors, which build their forms like
// generated form code: create the control on its parent, give it its name (its
// objectName), place it at its pixel geometry and set its caption or text.

#include "platform/Controls.h"

#include <QRect>

#include <initializer_list>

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
TCheckBox* NewCheckBox(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                       bool checked);
TMemo* NewMemo(QWidget* parent, const char* name, QRect geometry, const QString& text);
TImage* NewImage(QWidget* parent, const char* name, QRect geometry, const QString& resource);

// Chains the focus from each control to the next, in the order given.
void SetTabOrder(std::initializer_list<QWidget*> controls);
