#include "OptionsDialog.h"

#include "layout/DialogFont.h"
#include "SpeedFrame.h"
#include "board/PieceSet.h"
#include "board/Surface.h"
#include "core/DrillOptions.h"
#include "layout/Twips.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

void SaveBoardColor(DrillOptions &options, int NewColor)
{
    options.SaveBoardColor(NewColor);
}

std::optional<QColor> askColor(QWidget *parent, const QColor &start)
{
    const QColor color = QColorDialog::getColor(start, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

// A white king of the set on a white square, as the button's face.
static QIcon setSample(const PieceSets &sets, const QString &name)
{
    const PieceSet *set = sets.byName(name);
    const PieceSet::Picture *king = set ? set->forCode(QLatin1Char('c')) : nullptr;
    QImage face = Surface::make(46, 46);
    Surface::fill(face, 0, 0, 45, 45, qRgb(255, 255, 255));
    if (king && !king->isNull()) {
        Surface::blit(face, 0, 0, king->mask, 1, 1, 46, 46, Surface::Mode::And);
        Surface::blit(face, 0, 0, king->sprite, 1, 1, 46, 46, Surface::Mode::Xor);
    }
    return QIcon(QPixmap::fromImage(face));
}

OptionsDialog::OptionsDialog(DrillOptions &options, QWidget *parent)
    // A title bar to move it by and a close box; the size is the client area's.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      chooseColor(askColor), m_options(options)
{
    setObjectName(QStringLiteral("frmGetOptions"));
    setFont(dialogFont());
    setWindowTitle(tr("Options"));
    setModal(true);
    setFixedSize(tw(3405), tw(2385));
    centreOnScreen(this);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(0, 0, tw(3375), tw(2355));
    // The four tabs share one row across the narrow dialog.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->tabBar()->setExpanding(true);
    // On the tab bar alone: a style sheet on the tab control would give its pages the
    // desktop's larger font instead of the dialog's, and their captions would not fit.
    m_tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; min-width: 40px; }"));
    auto page = [this](const QString &caption) {
        auto *w = new QWidget;
        m_tabs->addTab(w, caption);
        return w;
    };
    QWidget *colors = page(tr("Colors"));
    QWidget *speed = page(tr("Speed"));
    QWidget *hinter = page(tr("Hinter"));
    QWidget *pieces = page(tr("Pieces"));
    // Places on the pages are measured from the tab control's top, above the tab row.
    const int top = m_tabs->tabBar()->sizeHint().height() + 1;

    auto *frame2 = new QGroupBox(tr("Board Color"), colors);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(tw(180), tw(600) - top, tw(2235), tw(1575));
    auto *change = new QPushButton(tr("&Change Board Color"), colors);
    change->setObjectName(QStringLiteral("Command1"));
    change->setGeometry(tw(360), tw(960) - top, tw(1755), tw(375));
    auto *standard = new QPushButton(tr("&Set to Default Color"), colors);
    standard->setObjectName(QStringLiteral("Command2"));
    standard->setGeometry(tw(360), tw(1500) - top, tw(1755), tw(375));
    // Wide enough for their captions in this font; the frame leaves room on the right.
    const int width = std::max({tw(1755), change->sizeHint().width(), standard->sizeHint().width()});
    change->resize(width, change->height());
    standard->resize(width, standard->height());

    m_speed = new SpeedFrame(options, "Label1", speed);
    m_speed->move(tw(120), tw(600) - top);

    auto *frame3 = new QGroupBox(tr("Hint Square"), hinter);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(tw(360), tw(600) - top, tw(2235), tw(1575));
    m_hideTalk = new QCheckBox(tr("&Hide Talking Box"), frame3);
    m_hideTalk->setObjectName(QStringLiteral("Check1"));
    m_hideTalk->setGeometry(tw(300), tw(540), std::max(tw(1575), m_hideTalk->sizeHint().width()), tw(255));

    const PieceSets sets;
    const QString names[] = {QStringLiteral(QT_TR_NOOP("Standard")), QStringLiteral(QT_TR_NOOP("Merrowind"))};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(pieces);
        b->setObjectName(QStringLiteral("cmdPieces_%1").arg(i));
        b->setToolTip(tr(qPrintable(names[i]))); // the set's stored name stays English
        b->setGeometry(tw(i == 0 ? 720 : 1680), tw(960) - top, tw(855), tw(855));
        b->setIcon(setSample(sets, names[i]));
        b->setIconSize(QSize(46, 46));
        connect(b, &QPushButton::clicked, this, [this, name = names[i]] { m_options.applyChessSet(name); });
    }

    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(tw(2640), tw(1800), tw(615), tw(375));
    close->raise();

    connect(change, &QPushButton::clicked, this, &OptionsDialog::changeColor);
    connect(standard, &QPushButton::clicked, this, &OptionsDialog::setDefaultColor);
    connect(m_hideTalk, &QCheckBox::clicked, this, [this] {
        SaveTalkSetting();
        m_options.SetTalkDisplay();
    });
    connect(close, &QPushButton::clicked, this, &OptionsDialog::closeDialog);

    m_tabs->setCurrentIndex(0);
    m_speed->showPause();
    SetTalkSettingDisplay();
}

void OptionsDialog::SaveTalkSetting()
{
    m_options.SaveTalkSetting(m_hideTalk->isChecked());
}

void OptionsDialog::SaveSetOption()
{
    m_options.SaveSetOption();
}

void OptionsDialog::SetTalkSettingDisplay()
{
    m_hideTalk->setChecked(m_options.talkHidden());
}

void OptionsDialog::changeColor()
{
    // Opened on the board's colour, so OK at once keeps the board as it is.
    const auto color = chooseColor(this, QColor(Surface::fromStored(m_options.boardColor())));
    if (!color)
        return;
    closeWithColor(int(Surface::toStored(color->rgb())));
}

void OptionsDialog::setDefaultColor()
{
    closeWithColor(DefaultColor);
}

void OptionsDialog::closeWithColor(int color)
{
    // The main window repaints without the dialog over it before the new colour is drawn.
    hide();
    m_options.processEvents();
    SaveBoardColor(m_options, color);
    done(QDialog::Accepted);
}

void OptionsDialog::closeDialog()
{
    m_speed->applyPause();
    SaveSetOption();
    done(QDialog::Accepted);
}
