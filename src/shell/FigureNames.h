#pragma once

#include "platform/UserInterface.h"

#include <QString>

// What a screen reader hears for a figure of the score frames: the frame's
// name with the figure, "Average 100 percent", "Right presses 3 of 4".
QString figureName(UserInterface::Label label, const QString &caption);
