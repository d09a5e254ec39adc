/*
 * Reads each TForm dialog once and joins the results with the main window's facts into a single
 * JSON object. Running the menu commands supplies dialogs first, then the program's forms are
 * shown modally one by one, both through the same callback. Closing buttons are worked out only
 * after all that reading, because finding them clicks the buttons.
 */
#include "web/facts/FormsDocument.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "web/facts/ClosingButtons.h"
#include "web/facts/ControlFacts.h"
#include "web/facts/MainWindowFacts.h"
#include "web/facts/ModalRun.h"

#include <QJsonArray>
#include <QMainWindow>

#include <stdexcept>
#include <vector>

namespace {

struct ReadForm {
    TForm* form;
    QJsonObject facts;
};

QJsonObject FormFacts(TForm& form, PictureFiles& pictures) {
    return {
        {QStringLiteral("name"), form.objectName()},
        {QStringLiteral("caption"), form.windowTitle()},
        {QStringLiteral("width"), form.width()},
        {QStringLiteral("height"), form.height()},
        {QStringLiteral("sizeable"), form.minimumSize() != form.maximumSize()},
        {QStringLiteral("controls"), ControlFacts(form, pictures)},
        {QStringLiteral("tabOrder"), TabOrderFacts(form)},
    };
}

} // namespace

QJsonObject FormsDocument(PictureFiles& pictures) {
    auto* main = qobject_cast<QMainWindow*>(Application->MainForm());
    if (main == nullptr)
        throw std::runtime_error("the program has no main window");

    // Each dialog is read at its first opening, whichever command opens it.
    std::vector<ReadForm> read;
    const auto readOnce = [&](QWidget& dialog) {
        auto* form = qobject_cast<TForm*>(&dialog);
        if (form == nullptr)
            return;
        // Forms are matched by address, so a dialog reached by two menu items, or by the menu and
        // then the loop below, keeps the facts and the place of its first opening.
        for (const ReadForm& done : read) {
            if (done.form == form)
                return;
        }
        read.push_back({form, FormFacts(*form, pictures)});
    };
    const QJsonObject mainFacts = MainWindowFacts(*main, pictures, readOnce);
    for (QWidget* window : Application->Forms()) {
        if (auto* form = qobject_cast<TForm*>(window))
            RunModal([form] { form->ShowModal(); }, readOnce);
    }

    QJsonArray forms;
    for (ReadForm& done : read) {
        // toArray gives a separate array, so the marked controls must be stored back or the facts
        // would keep the unmarked ones.
        QJsonArray controls = done.facts[QStringLiteral("controls")].toArray();
        MarkClosingButtons(*done.form, controls);
        done.facts[QStringLiteral("controls")] = controls;
        forms.append(done.facts);
    }
    return {
        {QStringLiteral("title"), Application->Title()},
        {QStringLiteral("main"), mainFacts},
        {QStringLiteral("forms"), forms},
    };
}
