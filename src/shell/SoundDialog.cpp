#include "SoundDialog.h"

#include "MainWindowLayout.h"
#include "layout/WindowPlace.h"
#include "core/DrillState.h"
#include "feedback/SoundCues.h"
#include "layout/DialogFont.h"
#include "platform/SettingsStore.h"

#include <QPushButton>

SoundDialog::SoundDialog(SoundCues &cues, DrillState &state, QWidget *parent)
    // A fixed dialog frame: a title and a close box, no minimise or maximise buttons.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_cues(cues), m_state(state)
{
    setObjectName(QStringLiteral("frmSound"));
    setWindowTitle(tr("Sound"));
    setFont(dialogFont());
    m_toggle = new QPushButton(tr("&Sound On/Off"), this);
    m_toggle->setObjectName(QStringLiteral("cmdToggleSound"));
    m_toggle->setGeometry(tw(960), tw(600), tw(1335), tw(855));
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(tw(2520), tw(1800), tw(615), tw(375));
    // 3270 x 2295 is the size of the whole window, title bar and borders included,
    // which leaves "&Close" no room under this platform's taller title bar: the
    // client area alone takes that size, keeping the gap below "&Close" even.
    setFixedSize(tw(3270), tw(2295));
    centreOnScreen(this);
    connect(m_toggle, &QPushButton::clicked, this, &SoundDialog::toggle);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void SoundDialog::setCaption(const QString &state)
{
    m_toggle->setText(stateCaption(state));
}

// The settings keep the English words older files hold; the button says them in the user's language.
QString SoundDialog::stateCaption(const QString &state)
{
    if (state == QLatin1String(Settings::SoundOn))
        return tr("Sound is on");
    if (state == QLatin1String(Settings::SoundOff))
        return tr("Sound is off");
    return state;
}

void SoundDialog::toggle()
{
    const QString next = m_state.SoundOnOff == QLatin1String(Settings::SoundOff) ? QLatin1String(Settings::SoundOn)
                                                                                 : QLatin1String(Settings::SoundOff);
    m_toggle->setText(stateCaption(next));
    m_state.SoundOnOff = next;
    m_cues.SaveSoundStatus(next);
}
