/*
 * Backs the Announcer widget with a notification view whose name is the latest announced text.
 * announce stores the text, then, only while accessibility is active, sends a name change followed
 * by a show event so screen readers speak it.
 */
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer *announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The widget has zero size, so it is reported visible and on screen anyway.
        s.invisible = false;
        s.offscreen = false;
        return s;
    }
};
} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Zero size, no focus and no mouse input keep it out of sight and reach.
    setGeometry(0, 0, 0, 0);
}

void Announcer::announce(const QString &text)
{
    m_text = text;
    // The text is stored even when accessibility is off, so the name is current if a reader asks
    // later.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // Each piece of news shows the notification anew; that is what is spoken.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface *announcerView(QObject *object)
{
    return new AnnouncerAccessible(static_cast<Announcer *>(object));
}
