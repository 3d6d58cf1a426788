#pragma once

#include <QString>
#include <optional>

class Drill;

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
    explicit Catalogue(Drill &drill) : m_d(drill) {}

    static const CatalogueEntry *entries(); // 22 rows in index order
    static constexpr int Count = 22;
    // The row whose caption matches once surrounding spaces are removed.
    static const CatalogueEntry *byCaption(const QString &caption);
    // What the talk panel says when a line of this collection ends.
    static QString endMessageFor(const CatalogueEntry &row);
    // The caption as shown on the button ("Kings Indian 2" has a leading blank there).
    static QString buttonCaption(int index);

    void cmdSetBookClick(int index);
    void ChangeBook();
    void SetBlackMode();

  private:
    Drill &m_d;
};
