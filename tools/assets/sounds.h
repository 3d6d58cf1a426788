#pragma once

#include <QByteArray>
#include <QList>

inline constexpr int kSampleRate = 44100;

// The cue sounded at every press on the board: a short bright click.
QList<double> clickCue();

// The cue sounded on a miss: a low buzz.
QList<double> missCue();

// 16-bit PCM mono WAV bytes of samples in [-1, 1].
QByteArray wavFile(const QList<double> &samples);
