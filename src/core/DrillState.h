#pragma once

#include "board/BoardGrid.h"

#include <QString>
#include <array>

// The play state shared by the routines of the drill: which collection, book and
// puzzle are open, the position and its line, and the flags that keep presses
// from starting a second judgement while one is running. Flags keep their
// stored meanings: LineEnded, ReplyBusy and ResetBusy use -1 for "set",
// AnimationBusy, BlackMode, OpponentMovesFirst and PuzzleMissed use 1.
struct DrillState {
    static constexpr int MoveListSize = 150;

    // Collection and position within it.
    QString GameName;
    QString EndMessage;
    qint16 BookNo = 1;
    qint16 PuzzleNo = 1;

    BoardGrid Board;
    // Entries 1..150 (the recorder also uses 0), each a 5-character cell.
    std::array<QString, MoveListSize + 1> MoveList{};
    qint16 MoveIndex = 0;

    qint16 LineEnded = 0;
    qint16 OpponentMovesFirst = 0;
    qint16 BlackMode = 0;

    // Scores of the current puzzle.
    qint16 PuzzleMissed = 0;
    // 1 once the program showed or played the answer of the current puzzle: the
    // attempt is then no longer the user's own and cannot pass.
    qint16 AnswerShown = 0;
    QString LastStatus;
    qint16 ResetBusy = 0;
    qint16 TryCount = 0;
    qint16 MissCount = 0;
    qint16 AveragePercent = 0;
    QString CorrectionMark;
    qint16 Replaying = 0;
    qint16 ReplayCount = 0;

    // Press and move bookkeeping.
    qint16 ClickCol = 0;
    qint16 ClickRow = 0;
    qint16 LastButton = 0;
    qint16 RightDestCol = 0;
    qint16 RightDestRow = 0;
    qint16 LastDestCol = 0;
    qint16 LastDestRow = 0;
    qint16 RookPending = 0;
    qint16 AnimationBusy = 0;
    qint16 ReplyBusy = 0;

    // Glide speed and the talk panel.
    float Pausetime = 0.0f;
    float DragSpeed = 0.0f;
    qint16 TalkFlag = 0;
    QString SoundOnOff;

    // Caption of the tall finish button, which is part of the play state.
    QString FinishCaption = QStringLiteral("&Finish for me...");
    // Caption of the pass-grade label, written back as the file's first line.
    QString GradeText = QStringLiteral("100");

    // Recorder (authoring mode).
    qint16 EditMode = 0;
    qint16 RecordMode = 0;
};
