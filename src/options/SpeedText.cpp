/*
 * Converts between the drag-speed box's text and pause values. read accepts only plain numbers in
 * range, and plainDecimal rewrites exponent forms. faster, slower, closing and inWords all judge
 * the text through read, so they agree on what counts as a speed.
 */
#include "SpeedText.h"

#include "board/Glide.h"
#include "platform/TextNumber.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace SpeedText {

std::optional<double> read(const QString &text)
{
    bool ok = false;
    // The C locale takes "." as the decimal point whatever the user's locale.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Above the longest pause a glide would all but stop (1e30 never ends): not a speed.
    if (!ok || !std::isfinite(value) || value < 0.0 || value > Glide::LongestPause)
        return std::nullopt;
    // "-0" passes the negative test because -0.0 < 0.0 is false, so it is turned into plain 0
    // here.
    return value == 0.0 ? 0.0 : value; // no "-0"
}

QString plainDecimal(const QString &text)
{
    const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    QString sign;
    if (mantissa.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        mantissa.remove(0, 1);
    }
    qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = mantissa.size();
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    qsizetype newPoint = point + exponent;
    // Example "1.5e-06": point 1, exponent -6, digits "15", newPoint -5. Five zeros are prepended,
    // whole becomes "0", and the result is "0.0000015".
    if (newPoint <= 0) {
        digits.prepend(QString(-newPoint, QLatin1Char('0')));
        newPoint = 0;
    } else if (newPoint > digits.size()) {
        digits.append(QString(newPoint - digits.size(), QLatin1Char('0')));
    }
    QString whole = digits.left(newPoint), fraction = digits.mid(newPoint);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return sign + whole + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}

QString fromPause(float seconds)
{
    return plainDecimal(floatToText(seconds));
}

QString fromSum(double seconds)
{
    // Fifteen significant digits drop the binary noise of adding steps, so 0.002 + 0.0005 shows as
    // "0.0025".
    return plainDecimal(QString::number(seconds, 'g', 15));
}

// The number in the box, or else the pause in use as the box would show it
// (0.002, not the float's 0.0020000000949949).
static double start(const QString &text, float current)
{
    if (const auto value = read(text))
        return *value;
    // The pause's shown text is read back; 0.0 is used if even that lies outside the accepted
    // range.
    return read(fromPause(current)).value_or(0.0);
}

QString faster(const QString &text, float current)
{
    const double value = start(text, current) - Step;
    const QString shown = fromSum(value);
    // From "0.0003" the sum is -0.0002, which read rejects, so the box gets Smallest as
    // "0.000001". From "0.0005" it lands on exactly "0".
    return read(shown) ? shown : fromSum(Smallest);
}

QString slower(const QString &text, float current)
{
    // Capped at Glide::LongestPause, so repeated "&Slower" stops at the largest value read
    // accepts.
    return fromSum(std::min(start(text, current) + Step, Glide::LongestPause));
}

float closing(const QString &text, float current)
{
    const auto value = read(text);
    return value ? float(*value) : current;
}

QString inWords(const QString &text)
{
    const auto seconds = read(text);
    if (!seconds)
        return QCoreApplication::translate("SpeedText", "Not a speed: the one in use stays");
    if (*seconds == 0.0)
        return QCoreApplication::translate("SpeedText", "0 ms per step: measured again");
    // Example "0.0106": "10.600" loses its trailing zeros to "10.6". "0.002" gives "2." and then
    // "2". A pause under half a microsecond rounds to "0.000" and is shown as "under 0.001".
    QString ms = QLocale::c().toString(*seconds * 1000.0, 'f', 3);
    while (ms.endsWith(QLatin1Char('0')))
        ms.chop(1);
    if (ms.endsWith(QLatin1Char('.')))
        ms.chop(1);
    if (ms == QLatin1String("0"))
        ms = QCoreApplication::translate("SpeedText", "under 0.001");
    return QCoreApplication::translate("SpeedText", "%1 ms per step").arg(ms);
}

} // namespace SpeedText
