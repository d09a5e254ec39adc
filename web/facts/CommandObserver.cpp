#include "web/facts/CommandObserver.h"

#include "platform/DocumentOpener.h"
#include "platform/MessageBox.h"
#include "shell/HelpFile.h"
#include "shell/number/ScopedReplacement.h"
#include "web/facts/ModalRun.h"

#include <QAction>
#include <QWidget>


QString ObserveCommand(QAction& command, QWidget& mainWindow,
                       const std::function<void(QWidget& dialog)>& whileOpen) {
    // The help file is beside the program, not beside the exporter: the command reports
    // it missing, naming the path it looked for, or hands it to the opener.
    bool askedForHelp = false;
    const ScopedReplacement<MessageBoxPresenter> boxes(
        SetMessageBoxPresenter, [&](const MessageBoxRequest& request) {
            if (request.text.endsWith(HelpFilePath()))
                askedForHelp = true;
        });
    const ScopedReplacement<DocumentOpener> opener(SetDocumentOpener, [&](const QString& path) {
        if (path == HelpFilePath())
            askedForHelp = true;
    });

    QString dialogName;
    const bool wasShown = mainWindow.isVisible();
    RunModal([&command] { command.trigger(); },
             [&](QWidget& dialog) {
                 dialogName = dialog.objectName();
                 whileOpen(dialog);
             });
    const bool closedMain = wasShown && !mainWindow.isVisible();
    if (closedMain)
        mainWindow.show();

    if (!dialogName.isEmpty())
        return dialogName;
    if (askedForHelp)
        return QStringLiteral("help");
    if (closedMain)
        return QStringLiteral("exit");
    return QString();
}
