#pragma once

class BoardWidget;

// What a screen reader meets on the main window's own drawn controls: the board
// ("Board", the position as its description, the cursor square as its value and
// as the focused one of its 64 squares) and the talk panel (a label whose name
// is its text). Safe to call more than once.
void installAccessibleViews();

// Tells assistive technology that the board's cursor square (or its content) changed.
void announceBoardCursor(BoardWidget *board);
