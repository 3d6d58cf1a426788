#include "SplashWindow.h"

#include "MainWindowLayout.h"
#include "layout/PanelColors.h"

#include <QAccessible>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QAbstractButton>
#include <QScreen>

namespace {
// Right-aligned in a box from `left` to `right` whose top is `t`: the right edge stays
// where the layout puts it without measuring the text, so no font is loaded before
// the splash is on the screen.
QLabel *text(QWidget *parent, const char *name, int left, int right, int t, double points)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setGeometry(tw(left), tw(t), tw(right) - tw(left), tw(4110) - 4 - tw(t));
    return label;
}
// The picture is a PNG of our own: read as such, without loading every image
// plugin to ask whether it knows the file better.
QPixmap png(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Brennolix"));
    // No icon of its own: the program's icon reaches it once it is on the screen.
    setPanelColors(this, Qt::white, Qt::black);
    setFixedSize(tw(5295), 330);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraMainFrame"));
    frame->setGeometry(tw(120), 0, tw(5100), tw(4110) - 4);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);

    auto *picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(png(QStringLiteral(":/splash/splash.png")));
    picture->setGeometry(tw(1080), tw(360), tw(2955), tw(2355));

    auto *maker = new QLabel(frame);
    m_labelTexts.emplace_back(maker, tr("Free software under the GNU GPL 3 or later"));
    maker->setObjectName(QStringLiteral("lblCompany"));
    maker->setGeometry(tw(240), tw(2760), tw(4620), tw(300));
    maker->setAlignment(Qt::AlignCenter);
    auto *notice = new QLabel(frame);
    m_labelTexts.emplace_back(notice, tr("Puzzles: composers, masters' games, opening theory."));
    notice->setObjectName(QStringLiteral("lblCopyright"));
    notice->setGeometry(tw(240), tw(3240), tw(4620), tw(300));
    notice->setAlignment(Qt::AlignCenter);
    QFont small = notice->font();
    small.setPixelSize(10);
    notice->setFont(small);
    maker->setFont(small);

    m_labelTexts.emplace_back(text(frame, "lblPlatform", 240, 120 + 1290, 3720, 13.5), QStringLiteral("Linux"));
    m_labelTexts.emplace_back(text(frame, "lblVersion", 1800, 3360 + 1410, 3720, 12),
                              tr("Version %1.%2.%3").arg(3).arg(0).arg(0));

    auto *start = new QPushButton(this);
    m_buttonTexts.emplace_back(start, tr("&Start"));
    start->setObjectName(QStringLiteral("cmdStart"));
    start->setGeometry(tw(720), tw(4200) - 4, tw(1095), tw(615));
    auto *quit = new QPushButton(this);
    m_buttonTexts.emplace_back(quit, tr("&Quit"));
    quit->setObjectName(QStringLiteral("cmdQuit"));
    quit->setGeometry(tw(3360), tw(4200) - 4, tw(1095), tw(615));

    connect(start, &QPushButton::clicked, this, [this] {
        // Hidden first, so the main window opens alone; closed after it exists,
        // so the program does not end in between for lack of a window.
        hide();
        Q_EMIT startRequested();
        close();
    });
    connect(quit, &QPushButton::clicked, this, &QWidget::close);

    // A child shown along with the window would tell the screen readers so before the window is up.
    for (QWidget *child : {static_cast<QWidget *>(frame), static_cast<QWidget *>(start), static_cast<QWidget *>(quit)}) {
        child->hide();
        m_content.emplace_back(child);
    }

    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible || m_content.empty())
        return;
    for (const auto &[label, text] : m_labelTexts)
        if (label)
            label->setText(text);
    for (const auto &[button, text] : m_buttonTexts)
        if (button)
            button->setText(text);
    if (auto *start = findChild<QPushButton *>(QStringLiteral("cmdStart")))
        start->setDefault(true);
    for (const QPointer<QWidget> &child : m_content)
        if (child)
            child->show();
    m_content.clear();
    m_labelTexts.clear();
    m_buttonTexts.clear();
    // On a busy machine the program can reach the accessibility bus only after the splash
    // has taken the focus, and a screen reader never hears of it. The focus is told
    // again a little later; Orca says nothing of a focus it already has.
    for (const int ms : {1000, 3000})
        QTimer::singleShot(ms, this, &SplashWindow::tellFocusAgain);
}

void SplashWindow::tellFocusAgain()
{
    QWidget *focus = focusWidget();
    if (!focus || !isActiveWindow() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
