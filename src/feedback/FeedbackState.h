#pragma once

#include <QString>

// The user's choices for the program's voice: TalkFlag 1 hides the talk panel,
// SoundOnOff holds the stored "Sound is on" or "Sound is off".
struct FeedbackState {
    qint16 TalkFlag = 0;
    QString SoundOnOff;
};
