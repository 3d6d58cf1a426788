#pragma once

#include <QString>
#include <optional>

struct BoardState;

// The 22 collections of the Books panel: the caption of each button, the file
// it opens, the text said at the end of its lines and the side the user plays.
struct CatalogueEntry {
    int index; // the button's index in the cmdSetBook array
    const char *caption;
    int top; // twips from the top of the client area
    const char *gameName;
    bool blackSide;
    bool mates; // ends its lines with "Check Mate!"
};

class Catalogue {
  public:
    explicit Catalogue(BoardState &position) : m_position(position) {}

    static const CatalogueEntry *entries(); // 22 rows in index order
    static constexpr int Count = 22;
    // The row whose caption matches once surrounding spaces are removed.
    static const CatalogueEntry *byCaption(const QString &caption);
    // What the talk panel says when a line of this collection ends.
    static QString endMessageFor(const CatalogueEntry &row);
    // The caption as shown on the button ("Kings Indian 2" has a leading blank there).
    static QString buttonCaption(int index);
    // The caption in the user's language, for showing only (buttonCaption stays the key).
    static QString caption(int index);
    static QString shownButtonCaption(int index);

    // In a collection played from Black's side, puts the kings and queens where
    // the turned board shows them (the stored positions are seen from White's side).
    void SetBlackMode();

  private:
    BoardState &m_position;
};
