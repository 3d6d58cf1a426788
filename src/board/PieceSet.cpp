#include "PieceSet.h"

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

const PieceSet *PieceSets::byName(const QString &name) const
{
    if (name == QLatin1String("Standard"))
        return &m_standard;
    if (name == QLatin1String("Merrowind"))
        return &m_merrowind;
    return nullptr;
}
