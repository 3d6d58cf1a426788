#pragma once

#include <QChar>
#include <QImage>
#include <QString>
#include <array>

// One piece set: twelve 48 x 48 sprite/mask pairs (sprite on black, mask in black
// on white), of which the inner 46 x 46 block from (1, 1) is drawn.
class PieceSet {
public:
    struct Picture {
        QImage sprite;
        QImage mask;
        bool isNull() const { return sprite.isNull() || mask.isNull(); }
    };

    // Loads ":/pieces/<folder>/wk.png", "wk_mask.png", ... A missing picture stays null and draws nothing.
    static PieceSet load(const QString &folder);

    // The picture for a grid code ("c" White king ... "P" Black pawn), or nullptr
    // for an empty square or any other code.
    const Picture *forCode(QChar code) const;

    bool complete() const;

private:
    std::array<Picture, 12> m_pictures; // White k q r b n p, then Black
};

// The two sets the program knows, named as the setting "pieces" stores them.
class PieceSets {
public:
    PieceSets();
    // Exact, case-sensitive names: "Standard" and "Merrowind"; anything else is no set.
    const PieceSet *byName(const QString &name) const;
    // The recorder palette and the print tile, drawn alongside the Standard set.
    QImage palette() const { return m_palette; }
    QImage printGrid() const { return m_printGrid; }

private:
    bool m_registered;
    PieceSet m_standard;
    PieceSet m_merrowind;
    QImage m_palette;
    QImage m_printGrid;
};
