#pragma once

#include <QString>
#include <optional>

// The text of the drag-speed box. Only a plain number from zero to the longest
// pause a glide takes (Glide::LongestPause) counts;
// anything else leaves the speed as it was. Numbers are shown in plain decimal
// form, never with an exponent, and always read back as the same value.
namespace SpeedText {

constexpr double Step = 0.0005;
// "&Faster" below zero lands here rather than at a pause the glide cannot use.
constexpr double Smallest = 0.000001;

std::optional<double> read(const QString &text);
// A 32-bit pause as the shortest text that reads back as the same float.
QString fromPause(float seconds);
// A sum of steps rounded to 15 significant digits.
QString fromSum(double seconds);
// Moves the decimal point of a number in exponent form ("1.5e-06") to write it plainly.
QString plainDecimal(const QString &text);

// The texts that "&Faster" and "&Slower" leave in the box; current is the pause in use.
QString faster(const QString &text, float current);
QString slower(const QString &text, float current);
// The box's text as a person reads it: "10.6 ms per step" (each step of a glide
// waits that long), or what "&Close" would do with a text that is no speed.
QString inWords(const QString &text);

// The pause that "&Close" takes from the box.
float closing(const QString &text, float current);

} // namespace SpeedText
