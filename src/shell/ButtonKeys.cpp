/*
 * Two helpers for the main window's button keys. One drops a button's Alt+letter when a menu-bar
 * item has the same mnemonic. The other adds a window-wide shortcut that clicks the button or runs
 * a given action, but only while the button is enabled and visible, and names the key in the
 * tooltip.
 */
#include "ButtonKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

void yieldLetterToMenus(QAbstractButton *button)
{
    auto *window = qobject_cast<QMainWindow *>(button->window());
    const QKeySequence letter = QKeySequence::mnemonic(button->text());
    // Nothing changes for a button outside a QMainWindow or for a caption without a mnemonic
    // letter.
    if (!window || letter.isEmpty())
        return;
    const QList<QAction *> items = window->menuBar()->actions();
    for (const QAction *item : items) {
        if (QKeySequence::mnemonic(item->text()) == letter) {
            button->setShortcut(QKeySequence());
            return;
        }
    }
}

void addSecondKey(QAbstractButton *button, const QKeySequence &key, const QString &what,
                  std::function<void()> action)
{
    auto *shortcut = new QShortcut(key, button->window());
    shortcut->setObjectName(button->objectName() + QStringLiteral("Key"));
    shortcut->setContext(Qt::WindowShortcut);
    // Holding the key down fires it once.
    shortcut->setAutoRepeat(false);
    // The button is the connection's context, so the key stops acting once the button is
    // destroyed.
    QObject::connect(shortcut, &QShortcut::activated, button, [button, action = std::move(action)] {
        if (!button->isEnabled() || !button->isVisible())
            return;
        action ? action() : button->click();
    });
    button->setToolTip(
        QCoreApplication::translate("ButtonKeys", "%1 (%2)").arg(what, key.toString(QKeySequence::NativeText)));
}
