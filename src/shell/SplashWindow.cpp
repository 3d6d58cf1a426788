#include "SplashWindow.h"

#include "MainWindowLayout.h"
#include "layout/PanelColors.h"

#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// Right-aligned in a box from `left` to `right` whose top is `t`: the right edge stays
// where the layout puts it without measuring the text, so no font is loaded before
// the splash is on the screen.
QLabel *text(QWidget *parent, const char *name, const QString &caption, int left, int right, int t, double points)
{
    auto *label = new QLabel(caption, parent);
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

    auto *maker = new QLabel(QStringLiteral("Free software under the GNU GPL 3 or later"), frame);
    maker->setObjectName(QStringLiteral("lblCompany"));
    maker->setGeometry(tw(240), tw(2760), tw(4620), tw(300));
    maker->setAlignment(Qt::AlignCenter);
    auto *notice = new QLabel(QStringLiteral("Puzzles: composers, masters' games, opening theory."), frame);
    notice->setObjectName(QStringLiteral("lblCopyright"));
    notice->setGeometry(tw(240), tw(3240), tw(4620), tw(300));
    notice->setAlignment(Qt::AlignCenter);
    QFont small = notice->font();
    small.setPixelSize(10);
    notice->setFont(small);
    maker->setFont(small);

    text(frame, "lblPlatform", QStringLiteral("Linux"), 240, 120 + 1290, 3720, 13.5);
    text(frame, "lblVersion", QStringLiteral("Version %1.%2.%3").arg(3).arg(0).arg(0), 1800, 3360 + 1410, 3720, 12);

    auto *start = new QPushButton(QStringLiteral("&Start"), this);
    start->setObjectName(QStringLiteral("cmdStart"));
    start->setGeometry(tw(720), tw(4200) - 4, tw(1095), tw(615));
    auto *quit = new QPushButton(QStringLiteral("&Quit"), this);
    quit->setObjectName(QStringLiteral("cmdQuit"));
    quit->setGeometry(tw(3360), tw(4200) - 4, tw(1095), tw(615));
    start->setDefault(true);

    connect(start, &QPushButton::clicked, this, [this] {
        // Hidden first, so the main window opens alone; closed after it exists,
        // so the program does not end in between for lack of a window.
        hide();
        Q_EMIT startRequested();
        close();
    });
    connect(quit, &QPushButton::clicked, this, &QWidget::close);

    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}
