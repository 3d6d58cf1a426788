#pragma once

// Places and sizes of windows and controls are given in twips, 1/1440 inch:
// 15 to a pixel at the usual screen setting.
inline int tw(int twips)
{
    return (twips + 7) / 15;
}
