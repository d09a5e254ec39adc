/*
 * Opens the form modally for each button in turn, clicks it and records whether that hid the form.
 * The same form is shown again for the next button, so it has to stand being closed and reopened.
 */
#include "web/facts/ClosingButtons.h"

#include "platform/Form.h"
#include "web/facts/ModalRun.h"

#include <QAbstractButton>
#include <QJsonObject>

#include <stdexcept>

void MarkClosingButtons(TForm& form, QJsonArray& controls) {
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QJsonObject facts = controls[i].toObject();
        if (facts.value(QStringLiteral("kind")).toString() != QStringLiteral("button"))
            continue;
        const QString name = facts.value(QStringLiteral("name")).toString();
        auto* button = form.findChild<QAbstractButton*>(name);
        if (button == nullptr)
            throw std::runtime_error(name.toStdString() + " is no button");
        bool closed = false;
        const bool ran = RunModal([&form] { form.ShowModal(); },
                                  [&](QWidget&) {
                                      button->click();
                                      // Read during the modal run, since afterwards the form is
                                      // closed whatever the button did.
                                      closed = !form.isVisible();
                                  });
        if (!ran)
            throw std::runtime_error(form.objectName().toStdString() + " did not run modally");
        facts[QStringLiteral("closes")] = closed;
        // facts is a copy, so it has to be put back.
        controls[i] = facts;
    }
}
