#pragma once

#include "BoardGrid.h"

// The position on the board and how it is shown: the grid, which side is at the
// bottom (BlackMode 1 turns the board for the collections played from Black's
// side) and the last landing square, framed at a line's end and by "Show me".
struct BoardState {
    BoardGrid Board;
    qint16 BlackMode = 0;
    qint16 LastDestCol = 0;
    qint16 LastDestRow = 0;
};

// The last press on the board: its square (column, screen row), the mouse
// button, and the modes of the authoring recorder that give a press another meaning.
struct PressState {
    qint16 ClickCol = 0;
    qint16 ClickRow = 0;
    qint16 LastButton = 0;
    qint16 EditMode = 0;
    qint16 RecordMode = 0;
};

// The glide's pace and the flags that keep presses out while a piece moves:
// AnimationBusy is 1 during a glide, ReplyBusy -1 during the opponent's reply.
struct GlideState {
    float Pausetime = 0.0f;
    float DragSpeed = 0.0f;
    qint16 AnimationBusy = 0;
    qint16 ReplyBusy = 0;
};
