/*
 * Gathers the main window's JSON in two stages: size, memo, status texts and icons are read first,
 * then the window is shown and each menu item that is not a separator is run to see what it opens.
 * The same whileOpen callback is handed down to each of those runs, so the caller can read a
 * dialog while it is up. One item without a visible effect ends the whole reading with an
 * exception.
 */
#include "web/facts/MainWindowFacts.h"

#include "shell/AppIcon.h"
#include "web/facts/CommandObserver.h"
#include "web/facts/PictureFiles.h"

#include <QAccessible>
#include <QAction>
#include <QJsonArray>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <stdexcept>

namespace {

// The page opens the About box by this word rather than by the form's name.
QString OpensToken(const QString& observed) {
    return observed == QStringLiteral("AboutBox") ? QStringLiteral("about") : observed;
}

QJsonObject ItemFacts(QAction& item, QMainWindow& window,
                      const std::function<void(QWidget&)>& whileOpen) {
    // Separators are never run and keep an empty opens; for any other item an empty result is an
    // error.
    QString opens;
    if (!item.isSeparator()) {
        opens = OpensToken(ObserveCommand(item, window, whileOpen));
        if (opens.isEmpty())
            throw std::runtime_error(item.objectName().toStdString() +
                                     " opened nothing that can be seen");
    }
    return {
        {QStringLiteral("name"), item.objectName()},
        {QStringLiteral("caption"), item.text()},
        {QStringLiteral("shortcut"), item.shortcut().toString(QKeySequence::PortableText)},
        {QStringLiteral("separator"), item.isSeparator()},
        {QStringLiteral("opens"), opens},
    };
}

QJsonArray MenuFacts(QMainWindow& window, const std::function<void(QWidget&)>& whileOpen) {
    QJsonArray menus;
    for (QAction* entry : window.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        // An entry of the bar without a menu is left out, and its action is not run.
        if (menu == nullptr)
            continue;
        QJsonArray items;
        for (QAction* item : menu->actions())
            items.append(ItemFacts(*item, window, whileOpen));
        menus.append(QJsonObject{{QStringLiteral("name"), menu->objectName()},
                                 {QStringLiteral("caption"), menu->title()},
                                 {QStringLiteral("items"), items}});
    }
    return menus;
}

QJsonObject MemoFacts(QMainWindow& window) {
    auto* memo = qobject_cast<QPlainTextEdit*>(window.centralWidget());
    if (memo == nullptr)
        throw std::runtime_error("the main window holds no memo");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
    // Splitting keeps empty parts: an empty memo gives one empty line, and a memo ending in a line
    // break gives an empty last line.
    return {
        {QStringLiteral("name"), memo->objectName()},
        {QStringLiteral("accessibleName"),
         accessible != nullptr ? accessible->text(QAccessible::Name) : QString()},
        {QStringLiteral("lines"), QJsonArray::fromStringList(memo->toPlainText().split(u'\n'))},
    };
}

QJsonArray StatusFacts(QMainWindow& window) {
    QJsonArray panels;
    for (const QLabel* panel :
         window.statusBar()->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
        panels.append(panel->text());
    return panels;
}

QJsonArray IconFacts(PictureFiles& pictures) {
    const QIcon icon = ApplicationIcon();
    QJsonArray icons;
    for (const QSize& size : icon.availableSizes()) {
        // A 32 by 32 size asks for the name icon-32, which Write uses only when no resource holds
        // the same pixels; src therefore takes the name Write returns.
        const QString name = QStringLiteral("icon-%1").arg(size.width());
        icons.append(QJsonObject{{QStringLiteral("src"), pictures.Write(icon.pixmap(size), name)},
                                 {QStringLiteral("size"), size.width()}});
    }
    return icons;
}

} // namespace

QJsonObject MainWindowFacts(QMainWindow& window, PictureFiles& pictures,
                            const std::function<void(QWidget& dialog)>& whileOpen) {
    // normalGeometry leaves out a maximized or full-screen state, so the size is that of the
    // restored window.
    const QSize size = window.normalGeometry().size();
    QJsonObject facts{
        {QStringLiteral("name"), window.objectName()},
        {QStringLiteral("caption"), window.windowTitle()},
        {QStringLiteral("width"), size.width()},
        {QStringLiteral("height"), size.height()},
        {QStringLiteral("memo"), MemoFacts(window)},
        {QStringLiteral("status"), StatusFacts(window)},
        {QStringLiteral("icons"), IconFacts(pictures)},
    };
    // The memo and status texts are already taken, so whatever the commands change in them does
    // not reach the facts.
    window.show();
    facts[QStringLiteral("menus")] = MenuFacts(window, whileOpen);
    return facts;
}
