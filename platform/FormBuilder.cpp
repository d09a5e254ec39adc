#include "platform/FormBuilder.h"

#include <QPixmap>

namespace {

template <typename Control> Control* Named(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace

TGroupBox* NewGroupBox(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    return Named(new TGroupBox(caption, parent), name, geometry);
}

TLabeledEdit* NewLabeledEdit(QWidget* parent, const char* name, QRect geometry,
                             const QString& labelCaption, const QString& text) {
    auto* edit = Named(new TLabeledEdit(parent), name, geometry);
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
    auto* sheet = new TTabSheet;
    sheet->setObjectName(QString::fromLatin1(name));
    pageControl->setCurrentIndex(pageControl->addTab(sheet, caption));
    return sheet;
}

TLabel* NewLabel(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
    return Named(new TLabel(caption, parent), name, geometry);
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
    image->SetPicture([resource] { return QPixmap(resource); });
    return image;
}

void SetTabOrder(std::initializer_list<QWidget*> controls) {
    const QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr)
            QWidget::setTabOrder(const_cast<QWidget*>(previous), control);
        previous = control;
    }
}
