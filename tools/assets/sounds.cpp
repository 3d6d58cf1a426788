#include "sounds.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Raised-cosine ramps at both ends so playback starts and stops without a pop.
void fadeEnds(QList<double> &samples, double fadeIn, double fadeOut)
{
    const qsizetype in = qsizetype(fadeIn * kSampleRate);
    const qsizetype out = qsizetype(fadeOut * kSampleRate);
    for (qsizetype i = 0; i < in && i < samples.size(); ++i)
        samples[i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(in));
    for (qsizetype i = 0; i < out && i < samples.size(); ++i)
        samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(out));
}

void normalise(QList<double> &samples, double peak)
{
    double top = 0;
    for (double s : samples)
        top = std::max(top, std::abs(s));
    if (top > 0)
        for (double &s : samples)
            s *= peak / top;
}

} // namespace

namespace {

// Samples of a tone whose pitch may glide: `freq(t)` in Hz drives a running phase,
// and `voice(phase, freq, t)` turns it into the sample value.
template <typename Freq, typename Voice>
QList<double> synthesise(double seconds, Freq freq, Voice voice)
{
    QList<double> samples(qsizetype(seconds * kSampleRate));
    double phase = 0;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double f = freq(t);
        phase += 2 * kPi * f / kSampleRate;
        samples[i] = voice(phase, f, t);
    }
    return samples;
}

} // namespace

QList<double> clickCue()
{
    // A 2.9 kHz tone gliding down to 2.1 kHz with a fast exponential decay, plus a
    // quieter octave: short and bright without being shrill.
    QList<double> samples = synthesise(
        0.11, [](double t) { return 2100.0 + 800.0 * std::exp(-t / 0.02); },
        [](double phase, double, double t) {
            return std::exp(-t / 0.025) * (std::sin(phase) + 0.25 * std::sin(2 * phase));
        });
    fadeEnds(samples, 0.002, 0.02);
    normalise(samples, 0.7);
    return samples;
}

QList<double> missCue()
{
    // A 125 Hz sawtooth built from its harmonics up to 5 kHz (no aliasing), with a
    // slight downward bend and a soft envelope: low, rough, and clearly "wrong".
    constexpr double seconds = 0.3;
    QList<double> samples = synthesise(
        seconds, [](double t) { return 125.0 - 15.0 * t / seconds; },
        [](double phase, double freq, double t) {
            double v = 0;
            for (int h = 1; h * freq < 5000.0; ++h)
                v += std::sin(h * phase) / h;
            return std::min(1.0, t / 0.015) * (1.0 - 0.35 * t / seconds) * v;
        });
    fadeEnds(samples, 0.01, 0.06);
    normalise(samples, 0.6);
    return samples;
}

QByteArray wavFile(const QList<double> &samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(44 + dataBytes);
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    u32(16);                  // format chunk size
    u16(1);                   // PCM
    u16(1);                   // mono
    u32(kSampleRate);         // samples per second
    u32(kSampleRate * 2);     // bytes per second
    u16(2);                   // bytes per frame
    u16(16);                  // bits per sample
    out.append("data", 4);
    u32(dataBytes);
    for (double s : samples)
        u16(quint16(qint16(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0))));
    return out;
}
