/*
 * Plays a command's steps on its form, one after another. std::visit picks the Show overload for
 * the type each step holds, so a new kind of step needs an overload here. Controls are looked up
 * when their step comes; a missing one throws std::logic_error, with the earlier steps already
 * shown.
 */
#include "shell/binding/ShowSteps.h"

#include "platform/Application.h"
#include "shell/binding/MemoLines.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <stdexcept>

namespace {

template <class Control> Control& ControlNamed(const QWidget& form, const std::string& name) {
    auto* control = form.findChild<Control*>(QString::fromStdString(name));
    if (control == nullptr)
        throw std::logic_error(form.objectName().toStdString() + " has no " + name +
                               " to show a command's result in");
    return *control;
}

void Show(QWidget& form, const TNewEditTexts& edits) {
    for (const auto& [name, text] : edits.texts)
        ControlNamed<QLineEdit>(form, name).setText(QString::fromStdString(text));
}

// The memo's lines as the command left them: the lines added at the end where the memo
// still begins with the lines it held, the whole text anew otherwise.
void Show(QWidget& form, const TNewMemoLines& memo) {
    auto* widget = form.findChild<QPlainTextEdit*>();
    if (widget == nullptr)
        throw std::logic_error(form.objectName().toStdString() + " has no memo");
    TMemoLines lines(*widget);
    // A memo holding A, B that is to show A, B, C matches in both held lines, so only C is added.
    // If it is to show A, X, the second line differs and the memo is cleared. New lines fewer than
    // the held ones rule out an extension at once, which also keeps the index below in range.
    bool extends = lines.Count() <= static_cast<int>(memo.lines.size());
    for (int i = 0; extends && i < lines.Count(); ++i)
        extends = lines[i] == memo.lines[i];
    if (!extends)
        lines.Clear();
    // The count is taken after any Clear: it starts at the first added line when the memo was
    // kept, and at 0 when it was emptied.
    for (std::size_t i = static_cast<std::size_t>(lines.Count()); i < memo.lines.size(); ++i)
        lines.Add(memo.lines[i]);
}

void Show(QWidget&, const TNewClipboardText& clipboard) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(clipboard.text));
}

void Show(QWidget&, const TMessageBox& box) {
    const QString text = QString::fromStdString(box.text);
    const QMessageBox::Icon icon =
        box.kind == TMessageBox::Kind::Error ? QMessageBox::Critical : QMessageBox::Information;
    switch (box.from) {
    case TMessageBox::From::Application:
        TApplication::MessageBox(text, Application != nullptr ? Application->Title() : QString(),
                                 icon);
        break;
    case TMessageBox::From::MathLibrary:
        TApplication::MessageBox(
            text, QFileInfo(QCoreApplication::applicationFilePath()).fileName(), icon, nullptr);
        break;
    case TMessageBox::From::Form:
        TApplication::MessageBox(text, QString::fromStdString(box.caption), icon);
        break;
    }
}

} // namespace

void ShowSteps(QWidget& form, const TShowing& showing) {
    for (const TShowStep& step : showing)
        std::visit([&form](const auto& shown) { Show(form, shown); }, step);
}
