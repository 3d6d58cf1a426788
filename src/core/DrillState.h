#pragma once

#include "board/BoardState.h"
#include "collections/PuzzleState.h"
#include "feedback/FeedbackState.h"
#include "scores/AttemptState.h"

// The whole play state, made of the pieces each part of the drill owns or
// reads. A component is handed only its pieces; the drill holds them together.
// Flags keep their stored meanings: LineEnded, ReplyBusy and ResetBusy use -1
// for "set", AnimationBusy, BlackMode, OpponentMovesFirst and PuzzleMissed use 1.
struct DrillState : BoardState, PressState, GlideState, PuzzleState, AttemptState, FeedbackState {};
