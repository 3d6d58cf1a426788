// Checks the committed artwork and sounds against what the board, the recorder, the
// print diagram and the sound cues rely on. Regenerating the assets must keep these.

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

QString assetPath(const QString &relative)
{
    return QStringLiteral(BRENNOLIX_ASSET_ROOT "/") + relative;
}

QImage loadImage(const QString &relative)
{
    QImage image(assetPath(relative));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

int luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

const QStringList kSets = {QStringLiteral("standard"), QStringLiteral("merrowind")};
const QStringList kPieces = {"wk", "wq", "wr", "wb", "wn", "wp", "bk", "bq", "br", "bb", "bn", "bp"};

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void pieceSpriteAndMask_data();
    void pieceSpriteAndMask();
    void piecesAllDiffer();
    void printTilePattern();
    void palette();
    void fixedSizePictures_data();
    void fixedSizePictures();
    void soundCue_data();
    void soundCue();
};

void TestAssets::pieceSpriteAndMask_data()
{
    QTest::addColumn<QString>("base");
    for (const QString &set : kSets)
        for (const QString &piece : kPieces)
            QTest::newRow(qPrintable(set + "/" + piece)) << QStringLiteral("pieces/%1/%2").arg(set, piece);
}

// The board ANDs the mask and XORs the sprite over the inner 46 x 46 block. Where
// the mask keeps the square (white), any colour in the sprite would tint the square.
void TestAssets::pieceSpriteAndMask()
{
    QFETCH(QString, base);
    const QImage sprite = loadImage(base + ".png");
    const QImage mask = loadImage(base + "_mask.png");
    QCOMPARE(sprite.size(), QSize(48, 48));
    QCOMPARE(mask.size(), QSize(48, 48));

    int shape = 0, light = 0, dark = 0;
    QRect extent;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const QRgb m = mask.pixel(x, y) & 0xffffff;
            const QRgb s = sprite.pixel(x, y) & 0xffffff;
            QVERIFY2(m == 0 || m == 0xffffff, qPrintable(QStringLiteral("mask pixel (%1,%2) is grey").arg(x).arg(y)));
            const bool frame = x == 0 || y == 0 || x == 47 || y == 47;
            if (frame)
                QVERIFY2(m == 0xffffff, qPrintable(QStringLiteral("mask frame pixel (%1,%2)").arg(x).arg(y)));
            if (m == 0xffffff) {
                QVERIFY2(s == 0, qPrintable(QStringLiteral("sprite not black outside the shape at (%1,%2)").arg(x).arg(y)));
                continue;
            }
            ++shape;
            extent |= QRect(x, y, 1, 1);
            light += luma(s) >= 170;
            dark += luma(s) <= 70;
        }
    }
    // A piece fills most of its square, centred.
    QVERIFY2(extent.height() >= 34 && extent.height() <= 46, qPrintable(QString::number(extent.height())));
    QVERIFY2(extent.width() >= 20, qPrintable(QString::number(extent.width())));
    QVERIFY2(std::abs(extent.center().x() - 23.5) <= 3.0, qPrintable(QString::number(extent.center().x())));
    QVERIFY(shape >= 300);
    // White pieces show plenty of white inside a dark outline; black pieces are mostly
    // dark with a light rim or highlight so they still read on a dark square.
    const bool white = base.section('/', -1).startsWith('w');
    const QString counts = QStringLiteral("%1 light, %2 dark of %3").arg(light).arg(dark).arg(shape);
    if (white)
        QVERIFY2(light * 100 >= 35 * shape && dark * 100 >= 10 * shape, qPrintable(counts));
    else
        QVERIFY2(dark * 100 >= 50 * shape && light * 100 >= 5 * shape && light * 100 <= 30 * shape,
                 qPrintable(counts));
}

// A copy-paste slip in the generator would give two pieces the same picture.
void TestAssets::piecesAllDiffer()
{
    QList<QImage> seen;
    QStringList names;
    for (const QString &set : kSets) {
        for (const QString &piece : kPieces) {
            const QString name = QStringLiteral("pieces/%1/%2.png").arg(set, piece);
            const QImage image = loadImage(name);
            QVERIFY2(!image.isNull(), qPrintable(name));
            const int same = seen.indexOf(image);
            QVERIFY2(same < 0, qPrintable(name + " equals " + (same < 0 ? QString() : names[same])));
            seen << image;
            names << name;
        }
    }
}

void TestAssets::printTilePattern()
{
    const QImage tile = loadImage("pieces/printgrid.png");
    QCOMPARE(tile.size(), QSize(47, 47));
    for (int y = 0; y < 46; ++y) {
        for (int x = 0; x < 46; ++x) {
            QRgb want = qRgb(236, 233, 216);
            if (y == 0)
                want = qRgb(255, 255, 255);
            else if (y % 2 == 1 && x % 2 == 1)
                want = qRgb(0, 0, 0);
            QVERIFY2(tile.pixel(x, y) == want, qPrintable(QStringLiteral("tile pixel (%1,%2)").arg(x).arg(y)));
        }
    }
}

// The recorder picks a piece by where the press falls in the palette: cells 30 wide
// from x = 7, white pieces between y = 9 and 39, black ones between 39 and 69.
void TestAssets::palette()
{
    const QImage palette = loadImage("pieces/palette.png");
    QCOMPARE(palette.size(), QSize(198, 78));
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i) {
            const QRect cell(8 + 30 * i, 10 + 30 * row, 28, 28);
            const QRgb square = palette.pixel(cell.topLeft());
            int drawn = 0, lumaSum = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (palette.pixel(x, y) != square) {
                        ++drawn;
                        lumaSum += luma(palette.pixel(x, y));
                    }
            const QString what = QStringLiteral("row %1 cell %2: %3 piece pixels").arg(row).arg(i).arg(drawn);
            QVERIFY2(drawn >= 120, qPrintable(what));
            // The upper row holds the white pieces, the lower the black ones. (A white
            // piece on a white square differs from it only by its outline.)
            const int mean = lumaSum / drawn;
            if (row == 1 || square != qRgb(255, 255, 255))
                QVERIFY2(row == 0 ? mean >= 135 : mean <= 125,
                         qPrintable(what + QStringLiteral(", mean %1").arg(mean)));
        }
    }
    // Outside the cells lies the frame, not piece pixels.
    QVERIFY(qBlue(palette.pixel(1, 40)) > qRed(palette.pixel(1, 40)) + 40);
}

void TestAssets::fixedSizePictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("splash") << "splash/splash.png" << QSize(197, 157);
    QTest::newRow("small") << "splash/small.png" << QSize(59, 33);
    QTest::newRow("icon") << "icons/brennolix.png" << QSize(256, 256);
    for (int s : {16, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(s)))
            << QStringLiteral("icons/hicolor/%1x%1/apps/brennolix.png").arg(s) << QSize(s, s);
}

void TestAssets::fixedSizePictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QImage image(assetPath(file));
    QVERIFY2(!image.isNull(), qPrintable(file));
    QCOMPARE(image.size(), size);
    // Not a blank picture: plenty of distinct colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= 8, qPrintable(QString::number(colours.size())));
}

void TestAssets::soundCue_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minCrossings");
    QTest::addColumn<int>("maxCrossings");
    // Zero crossings per second tell a bright click from a low buzz.
    QTest::newRow("click") << "sounds/laser.wav" << 2000 << 8000;
    QTest::newRow("miss") << "sounds/sound8.wav" << 100 << 600;
}

void TestAssets::soundCue()
{
    QFETCH(QString, file);
    QFETCH(int, minCrossings);
    QFETCH(int, maxCrossings);
    QFile f(assetPath(file));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray b = f.readAll();
    QVERIFY(b.size() > 44);
    const char *d = b.constData();
    QCOMPARE(b.left(4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(d + 4), quint32(b.size() - 8));
    QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint32>(d + 16), 16u);
    QCOMPARE(qFromLittleEndian<quint16>(d + 20), quint16(1));     // PCM
    QCOMPARE(qFromLittleEndian<quint16>(d + 22), quint16(1));     // mono
    QCOMPARE(qFromLittleEndian<quint32>(d + 24), 44100u);
    QCOMPARE(qFromLittleEndian<quint32>(d + 28), 88200u);
    QCOMPARE(qFromLittleEndian<quint16>(d + 32), quint16(2));
    QCOMPARE(qFromLittleEndian<quint16>(d + 34), quint16(16));
    QCOMPARE(b.mid(36, 4), QByteArray("data"));
    const quint32 bytes = qFromLittleEndian<quint32>(d + 40);
    QCOMPARE(bytes, quint32(b.size() - 44));

    const int n = int(bytes / 2);
    const double seconds = n / 44100.0;
    QVERIFY2(seconds >= 0.08 && seconds <= 0.35, qPrintable(QString::number(seconds)));
    int peak = 0, crossings = 0, previous = 0;
    for (int i = 0; i < n; ++i) {
        const int s = qFromLittleEndian<qint16>(d + 44 + 2 * i);
        peak = std::max(peak, std::abs(s));
        if ((s > 0 && previous < 0) || (s < 0 && previous > 0))
            ++crossings;
        if (s != 0)
            previous = s;
    }
    // Loud enough to hear, with headroom, and silent at both ends so nothing pops.
    QVERIFY2(peak >= 8000 && peak <= 30000, qPrintable(QString::number(peak)));
    for (int i : {0, n - 1})
        QVERIFY(std::abs(qFromLittleEndian<qint16>(d + 44 + 2 * i)) <= 200);
    const double rate = crossings / seconds;
    QVERIFY2(rate >= minCrossings && rate <= maxCrossings, qPrintable(QString::number(rate)));
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
