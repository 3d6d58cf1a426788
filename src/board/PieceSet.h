#pragma once

#include <QChar>
#include <QImage>
#include <QString>
#include <array>
#include <map>
#include <utility>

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
    // Draws the set from its vector shapes ":/pieces/<folder>/wk.svg", ... at a scale
    // other than 1: pictures of 48 x scale pixels, of that device pixel ratio.
    static PieceSet draw(const QString &folder, qreal scale);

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
    // The set for a board drawn at a scale: the shipped pictures at 1, else drawn
    // from the vector shapes once and kept.
    const PieceSet *byName(const QString &name, qreal scale) const;
    // The recorder palette and the print tile, drawn alongside the Standard set.
    QImage palette() const { return m_palette; }
    QImage palette(qreal scale) const;
    QImage printGrid() const { return m_printGrid; }
    // The dotted tile at a scale: each dot grows into a block, as a printer's dots would.
    QImage printGrid(qreal scale) const;

private:
    bool m_registered;
    PieceSet m_standard;
    PieceSet m_merrowind;
    QImage m_palette;
    QImage m_printGrid;
    mutable std::map<std::pair<QString, qreal>, PieceSet> m_drawn;
    mutable std::map<qreal, QImage> m_palettes;
};
