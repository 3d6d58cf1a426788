#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAbstractButton;

// Keys for the main window's buttons. Alt+letter belongs to the menu bar, as on
// the desktop: a button whose caption letter a menu item also takes gives its
// Alt key up (its caption stays as written) and is reached by a second key instead.

// Drops the button's Alt+letter when a menu item of its window takes that letter.
// Run again after every change of caption: setting a caption takes its letter anew.
void yieldLetterToMenus(QAbstractButton *button);

// A second key for the button, live anywhere in its window; it clicks the button
// only when a click could, and is shown in the tooltip ("Forward (PgDown)").
// With an action, the key runs that instead of the click (still only when a click could).
void addSecondKey(QAbstractButton *button, const QKeySequence &key, const QString &what,
                  std::function<void()> action = {});
