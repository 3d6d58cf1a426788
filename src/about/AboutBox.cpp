/*
 * Builds and draws the fixed-size About dialog. The constructor places an icon, labels and two
 * buttons at positions passed through tw, fills in the title and the version, and installs default
 * hooks for finding the system-information tool, starting it and reporting failure. StartSysInfo
 * uses those hooks together with the store member, so whatever a caller assigns to them after
 * construction is what the button uses. paintEvent adds an etched rule above the disclaimer and
 * the buttons.
 */
#include "AboutBox.h"

#include "layout/DialogFont.h"
#include "layout/PanelColors.h"
#include "layout/Twips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

// Makes a word-wrapped, top-left aligned label owned by parent. The name becomes its object name,
// and the four coordinates go through tw before becoming its geometry.
static QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(tw(left), tw(top), tw(width), tw(height));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // On a light palette the text is forced to black. A dark palette keeps its own text colour, so
    // the label stays readable against it.
    if (!isDarkPalette(l->palette())) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    return l;
}

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QCoreApplication::translate("AboutBox", "About Brennolix"));
    setFont(dialogFont());
    setFixedSize(tw(6255), tw(3630));
    // The hooks are set here rather than beside their declarations because report captures this.
    findOnPath = [](const QString &name) { return QStandardPaths::findExecutable(name); };
    // Started by its absolute path, with no shell between.
    startProgram = [](const QString &program) { return QProcess::startDetached(program, {}); };
    report = [this](const QString &message) { QMessageBox::information(this, QStringLiteral("Brennolix"), message); };

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(tw(120), tw(120), tw(960), tw(750));
    setPanelColors(icon, QColor(0xC0, 0xC0, 0xC0), Qt::black, QPalette::Button, QPalette::ButtonText);
    icon->setAlignment(Qt::AlignCenter);
    // Scaled to the label's size less 4 pixels each way, keeping the aspect ratio, so the picture
    // sits inside the frame with a small margin.
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/brennolix.png"))
                        .scaled(icon->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    QLabel *title = label(this, "lblTitle", QString(), 1290, 240, 4095, 480);
    QFont big = font();
    big.setPixelSize(20);
    big.setBold(true);
    title->setFont(big);
    QLabel *version = label(this, "lblVersion", QString(), 1290, 780, 4095, 225);
    label(this, "Label1",
          QCoreApplication::translate("AboutBox",
                                      "Drills chess puzzles: mates, endings, combinations, tactics and openings."),
          1260, 1140, 4815, 480);
    QLabel *description =
        label(this, "lblDescription", QCoreApplication::translate("AboutBox", "Chess Training System"), 1260, 1680,
              4095, 255);
    QFont bold = font();
    bold.setBold(true);
    description->setFont(bold);
    label(this, "lblDisclaimer",
          QCoreApplication::translate(
              "AboutBox", "Brennolix is free software under the GNU General Public License, version 3 or later. "
                          "It comes with no warranty."),
          495, 2625, 3870, 825);

    auto *ok = new QPushButton(QCoreApplication::translate("AboutBox", "OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(tw(4485), tw(2625), tw(1467), tw(345));
    ok->setDefault(true);
    auto *sysInfo = new QPushButton(QCoreApplication::translate("AboutBox", "&System Info..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfo->setGeometry(tw(4500), tw(3075), tw(1452), tw(345));
    // OK closes the box the same way its close box does, not through reject.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::StartSysInfo);

    // The load.
    version->setText(QCoreApplication::translate("AboutBox", "Version %1.%2.%3").arg(Major).arg(Minor).arg(Revision));
    title->setText(QStringLiteral("Brennolix"));
}

void AboutBox::paintEvent(QPaintEvent *event)
{
    // The base dialog paints first, so both lines are drawn over its background.
    QDialog::paintEvent(event);
    // The etched rule: a grey line with a white line one pixel below it.
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.drawLine(tw(465), tw(2430), tw(5897), tw(2430));
    painter.setPen(QPen(Qt::white, 2));
    // The white line is 2 pixels thick and lies 2 pixels lower. It starts slightly further right
    // than the grey one, so together they read as an etched groove.
    painter.drawLine(tw(480), tw(2430) + 2, tw(5897), tw(2430) + 2);
}

void AboutBox::StartSysInfo()
{
    const auto program = SystemInfo::findTool(
        store, [](const QString &path) { return QFileInfo::exists(path); }, findOnPath);
    // The report is shown both when no tool is found and when a tool is found but fails to start.
    // In either case the user sees SystemInfo::Unavailable.
    if (program && startProgram(*program))
        return;
    report(QLatin1String(SystemInfo::Unavailable));
}
