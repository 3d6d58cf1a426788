#include "PieceSet.h"

#include "PieceRaster.h"

#include <QImageReader>

// The pictures are compiled into the core library, which is static: register them by hand.
static void initPieceResources() { Q_INIT_RESOURCE(pieces); }

namespace {
// Order of m_pictures and the file names that go with it.
constexpr const char *Names[12] = {"wk", "wq", "wr", "wb", "wn", "wp", "bk", "bq", "br", "bb", "bn", "bp"};
constexpr char Codes[] = "cqrbkpCQRBKP";

QImage loadRgb32(const QString &path)
{
    QImage image(path);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The vector picture at width x height board pixels times the scale, over transparency;
// a null image when the file is missing or no picture. Drawn by Qt's SVG image plugin,
// loaded only here: a board at scale 1 never loads it, and the program's start does not wait for it.
QImage drawSvg(const QString &path, QSize size, qreal scale)
{
    QImageReader reader(path, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(QSize(qRound(size.width() * scale), qRound(size.height() * scale)));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return image;
}
} // namespace

PieceSet PieceSet::load(const QString &folder)
{
    PieceSet set;
    for (int i = 0; i < 12; ++i) {
        const QString base = QStringLiteral(":/pieces/%1/%2").arg(folder, QLatin1String(Names[i]));
        set.m_pictures[i].sprite = loadRgb32(base + QStringLiteral(".png"));
        set.m_pictures[i].mask = loadRgb32(base + QStringLiteral("_mask.png"));
    }
    return set;
}

PieceSet PieceSet::draw(const QString &folder, qreal scale)
{
    PieceSet set;
    for (int i = 0; i < 12; ++i) {
        const QString path = QStringLiteral(":/pieces/%1/%2.svg").arg(folder, QLatin1String(Names[i]));
        const QImage art = drawSvg(path, QSize(48, 48), scale);
        if (art.isNull())
            continue;
        PieceRaster::Cut cut = PieceRaster::cut(art);
        set.m_pictures[i] = Picture{std::move(cut.sprite), std::move(cut.mask)};
    }
    return set;
}

const PieceSet::Picture *PieceSet::forCode(QChar code) const
{
    for (int i = 0; i < 12; ++i) {
        if (code == QLatin1Char(Codes[i]))
            return m_pictures[i].isNull() ? nullptr : &m_pictures[i];
    }
    return nullptr;
}

bool PieceSet::complete() const
{
    for (const auto &picture : m_pictures) {
        if (picture.isNull())
            return false;
    }
    return true;
}

static bool registerPieceResources()
{
    initPieceResources();
    return true;
}

PieceSets::PieceSets()
    : m_registered(registerPieceResources()), m_standard(PieceSet::load(QStringLiteral("standard"))),
      m_merrowind(PieceSet::load(QStringLiteral("merrowind"))),
      m_palette(loadRgb32(QStringLiteral(":/pieces/palette.png"))),
      m_printGrid(loadRgb32(QStringLiteral(":/pieces/printgrid.png")))
{
}

const PieceSet *PieceSets::byName(const QString &name, qreal scale) const
{
    const PieceSet *shipped = byName(name);
    if (!shipped || scale == 1.0)
        return shipped;
    auto key = std::make_pair(name, scale);
    auto it = m_drawn.find(key);
    if (it == m_drawn.end()) {
        PieceSet drawn = PieceSet::draw(name.toLower(), scale);
        // Without its vector shapes a set is still shown, from its pictures at their size.
        it = m_drawn.emplace(std::move(key), drawn.complete() ? std::move(drawn) : *shipped).first;
    }
    return &it->second;
}

QImage PieceSets::palette(qreal scale) const
{
    if (scale == 1.0)
        return m_palette;
    QImage &drawn = m_palettes[scale];
    if (drawn.isNull()) {
        drawn = drawSvg(QStringLiteral(":/pieces/palette.svg"), m_palette.size(), scale);
        drawn = drawn.isNull() ? m_palette : drawn.convertToFormat(QImage::Format_RGB32);
    }
    return drawn;
}

QImage PieceSets::printGrid(qreal scale) const
{
    if (scale == 1.0 || m_printGrid.isNull())
        return m_printGrid;
    QImage tile = m_printGrid.scaled(m_printGrid.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    tile.setDevicePixelRatio(scale);
    return tile;
}

const PieceSet *PieceSets::byName(const QString &name) const
{
    if (name == QLatin1String("Standard"))
        return &m_standard;
    if (name == QLatin1String("Merrowind"))
        return &m_merrowind;
    return nullptr;
}
