#pragma once

#include <QString>

// Numbers held as text are read the forgiving way the collection files and the
// settings store rely on: spaces anywhere are skipped, reading stops at the
// first character that cannot continue the number, and no digits reads as 0.
// A number too large for a double reads as infinity, one too small as 0.
double textToNumber(const QString &text);

// textToNumber as a whole number, cut toward zero; a value no int can hold
// (1e11, 4.1e100, infinity) reads as not a number, that is as 0.
int textToInt(const QString &text);

// Rounds to the nearest integer with halves to even (2.5 -> 2, 62.5 -> 62).
long long roundHalfEven(double value);

// The shortest decimal text that reads back as exactly the same float.
QString floatToText(float value);
