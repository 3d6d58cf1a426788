#pragma once

// What a screen reader meets on the main window's own drawn controls: the board
// ("Board", the position as its description, the cursor square as its value and
// as the focused one of its 64 squares) and the talk panel (a label whose name
// is its text). Installed before the main window's controls are built; safe to
// call more than once.
void installAccessibleViews();
