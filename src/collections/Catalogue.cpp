/*
 * Holds the fixed table of the 22 book collections. Each row gives a caption, a vertical place, a
 * game file name, the side played and whether its lines end in mate. Static lookups return the raw
 * caption, which serves as the key, or the translated one for display. SetBlackMode edits the grid
 * of the BoardState the object is bound to.
 */
#include "Catalogue.h"

#include "board/BoardState.h"

#include <QCoreApplication>

namespace {
// Each row's index matches its place in the array, which the lookups by index rely on; captions
// are stored untranslated and translated only when shown.
const CatalogueEntry Rows[Catalogue::Count] = {
    {0, QT_TRANSLATE_NOOP("Catalogue", "Mates 1"), 240, "mates1", false, true},
    {1, QT_TRANSLATE_NOOP("Catalogue", "Mates 2"), 720, "mates2", false, true},
    {2, QT_TRANSLATE_NOOP("Catalogue", "Mates 3"), 960, "mates3", false, true},
    {3, QT_TRANSLATE_NOOP("Catalogue", "Endings 1"), 480, "endings1", false, false},
    {4, QT_TRANSLATE_NOOP("Catalogue", "Endings 2"), 1200, "endings2", false, false},
    {5, QT_TRANSLATE_NOOP("Catalogue", "Endings 3"), 1440, "endings3", false, false},
    {6, QT_TRANSLATE_NOOP("Catalogue", "Combinations"), 1680, "Combinations", false, false},
    {7, QT_TRANSLATE_NOOP("Catalogue", "Tactics 1"), 2640, "WTactic1", false, false},
    {8, QT_TRANSLATE_NOOP("Catalogue", "Najdorf 1"), 3360, "Najdorf1", true, false},
    {9, QT_TRANSLATE_NOOP("Catalogue", "Kings Indian 1"), 3840, "kingsIndian1", true, false},
    {10, QT_TRANSLATE_NOOP("Catalogue", "Kings Indian 2"), 4080, "kingsIndian2", true, false},
    {11, QT_TRANSLATE_NOOP("Catalogue", "Tactics 2"), 2880, "WTactic2", false, false},
    {12, QT_TRANSLATE_NOOP("Catalogue", "Najdorf 2"), 3600, "Najdorf2", true, false},
    {13, QT_TRANSLATE_NOOP("Catalogue", "French"), 4320, "French", false, false},
    {14, QT_TRANSLATE_NOOP("Catalogue", "Sicilian 1"), 1920, "Sicil1", false, false},
    {15, QT_TRANSLATE_NOOP("Catalogue", "Sicilian 2"), 2160, "Sicil2", false, false},
    {16, QT_TRANSLATE_NOOP("Catalogue", "Alekhine"), 4560, "Alek", false, false},
    {17, QT_TRANSLATE_NOOP("Catalogue", "Petrov"), 4800, "Pet", false, false},
    {18, QT_TRANSLATE_NOOP("Catalogue", "Philador"), 5040, "Phil", false, false},
    {19, QT_TRANSLATE_NOOP("Catalogue", "Caro Kann"), 5280, "Caro", false, false},
    {20, QT_TRANSLATE_NOOP("Catalogue", "Sicilian 3"), 2400, "Sicil3", false, false},
    {21, QT_TRANSLATE_NOOP("Catalogue", "Master Mates 1"), 3120, "masters1", false, false},
};
} // namespace

const CatalogueEntry *Catalogue::entries()
{
    return Rows;
}

const CatalogueEntry *Catalogue::byCaption(const QString &caption)
{
    // A button caption such as " Kings Indian 2" still matches once trimmed.
    const QString wanted = caption.trimmed();
    for (const CatalogueEntry &row : Rows) {
        // Only the untranslated caption matches: a translated one finds no row.
        if (wanted == QLatin1String(row.caption))
            return &row;
    }
    return nullptr;
}

QString Catalogue::endMessageFor(const CatalogueEntry &row)
{
    return row.mates ? QCoreApplication::translate("Talk", "Check Mate!") : QCoreApplication::translate("Talk", "End!");
}

QString Catalogue::buttonCaption(int index)
{
    // An index outside 0 to 21 gives an empty string.
    if (index < 0 || index >= Count)
        return {};
    const QString caption = QLatin1String(Rows[index].caption);
    return index == 10 ? QLatin1Char(' ') + caption : caption;
}

QString Catalogue::caption(int index)
{
    // The index is not checked here, so it must lie in 0 to Count - 1.
    return QCoreApplication::translate("Catalogue", Rows[index].caption);
}

QString Catalogue::shownButtonCaption(int index)
{
    // This adds the same leading blank for index 10 as buttonCaption, but to the translated text.
    return index == 10 ? QLatin1Char(' ') + caption(index) : caption(index);
}

void Catalogue::SetBlackMode()
{
    // A BlackMode of zero means White's side, and the grid is left as it is.
    if (m_position.BlackMode == 0)
        return;
    BoardGrid &grid = m_position.Board;
    // These four cells are overwritten with White's queen and king ('q', 'c') and Black's ('Q',
    // 'C'); no other cell is touched.
    grid.at(5, 1) = QLatin1Char('q');
    grid.at(4, 1) = QLatin1Char('c');
    grid.at(5, 8) = QLatin1Char('Q');
    grid.at(4, 8) = QLatin1Char('C');
}
