// An opening's user move is one a club player may play: within this many centipawns of Stockfish's best
// move at this depth. Kept apart from the grower so the check reads it without the books.
export const OPENING_SEARCH_DEPTH = 20;
export const OPENING_MARGIN_CP = 50;
