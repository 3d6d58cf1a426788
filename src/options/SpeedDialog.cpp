/*
 * Builds the speed-only options dialog: the shared SpeedFrame, a "&Close" button that applies and
 * stores the pause before accepting, and a label that restates the box's text in milliseconds. The
 * window is given no close-box hint, so only "&Close" stores anything.
 */
#include "SpeedDialog.h"

#include "layout/DialogFont.h"
#include "SpeedFrame.h"
#include "SpeedText.h"
#include "layout/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SpeedDialog::SpeedDialog(DrillOptions &options, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmGetSpeed"));
    setFont(dialogFont());
    setWindowTitle(tr("Options"));
    setModal(true);
    setFixedSize(tw(3405), tw(2385));
    centreOnScreen(this);
    m_speed = new SpeedFrame(options, "Label2", this);
    m_speed->move(tw(480), tw(240));
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(tw(2640), tw(1920), tw(615), tw(375));
    connect(close, &QPushButton::clicked, this, [this] {
        m_speed->applyPause();
        accept();
    });
    // The seconds in the box, in words: the pause of each glide step in milliseconds.
    auto *words = new QLabel(this);
    words->setObjectName(QStringLiteral("lblSpeedWords"));
    // Spans from the frame's left edge to tw(120) short of "&Close", so long words wrap beside the
    // button.
    words->setGeometry(tw(480), tw(1770), close->x() - tw(480) - tw(120), tw(540));
    words->setWordWrap(true);
    // Connected before showPause below, so the first text put in the box already fills the label.
    connect(m_speed->text(), &QLineEdit::textChanged, words,
            [words](const QString &text) { words->setText(SpeedText::inWords(text)); });
    m_speed->showPause();
}
