/*
 * Builds the "Piece Drag Speed" group: a caption, the text box and three buttons. "&Faster" and
 * "&Slower" only rewrite the box's text through SpeedText, starting from the pause in use when the
 * text is no speed. "&Default" asks the options to measure the speed and shows the result, and
 * applyPause turns the box's text into the stored pause.
 */
#include "SpeedFrame.h"

#include "SpeedText.h"
#include "core/DrillOptions.h"
#include "layout/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The three buttons share the row at tw(960); only the left edge, in twips, differs (120, 840,
// 1560).
static QPushButton *speedButton(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(tw(left), tw(960), tw(735), tw(375));
    return button;
}

SpeedFrame::SpeedFrame(DrillOptions &options, const char *labelName, QWidget *parent)
    : QGroupBox(tr("Piece Drag Speed"), parent), m_options(options)
{
    setObjectName(QStringLiteral("Frame1"));
    resize(tw(2415), tw(1515));
    auto *label = new QLabel(tr("Seconds to wait"), this);
    label->setObjectName(QLatin1String(labelName));
    // At least its laid-out width, or wider when the translated caption needs it.
    label->setGeometry(tw(600), tw(360), std::max(tw(1335), label->sizeHint().width()), tw(255));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("txtDragSpeed"));
    // Wide enough for any pause as its shortest exact text ("0.0026000002", "0.000123456789"),
    // so the whole number shows, not just its leading digits.
    const int widest = m_text->fontMetrics().horizontalAdvance(QStringLiteral("0.000123456789")) + 10;
    m_text->setGeometry(tw(600), tw(600), std::max(tw(1215), widest), tw(285));
    auto *faster = speedButton(this, "cmdFaster", tr("&Faster"), 120);
    auto *slower = speedButton(this, "cmdSlower", tr("&Slower"), 840);
    auto *standard = speedButton(this, "cmdSetDefault", tr("&Default"), 1560);

    connect(faster, &QPushButton::clicked, this,
            [this] { showText(SpeedText::faster(m_text->text(), m_options.pause())); });
    connect(slower, &QPushButton::clicked, this,
            [this] { showText(SpeedText::slower(m_text->text(), m_options.pause())); });
    // showPause reads the pause back after measureSpeed, so the box shows whatever the measurement
    // left in the options.
    connect(standard, &QPushButton::clicked, this, [this] {
        m_options.measureSpeed();
        showPause();
    });
}

void SpeedFrame::showPause()
{
    showText(SpeedText::fromPause(m_options.pause()));
}

void SpeedFrame::showText(const QString &text)
{
    m_text->setText(text);
    m_text->setCursorPosition(0); // a long number shows its leading digits
}

void SpeedFrame::applyPause()
{
    // Text that is no speed keeps the pause in use. The save reads the pause back after setPause,
    // so the stored value is the float actually set.
    m_options.setPause(SpeedText::closing(m_text->text(), m_options.pause()));
    m_options.SaveSpeedOption(m_options.pause());
}
