// brennolix_assetgen: draws the piece sets, print tile, palette, icons and splash
// pictures and synthesises the two sound cues, writing them under an output folder.
//
//   brennolix_assetgen [--font FILE] [--title-font FILE] [--preview FILE.png] OUTPUT_DIR
//
// The output is byte-for-byte the same on every run: no timestamps, no randomness,
// and glyph outlines read from the font files named, not from whatever fontconfig picks.

#include "pictures.h"
#include "sounds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QSvgGenerator>

#include <cstdio>
#include <functional>

namespace {

// The usage text is printed alone when no output folder is given, and after the message when an
// argument is not understood.
const char *const kUsage = "usage: brennolix_assetgen [--font FILE] [--title-font FILE] [--preview FILE.png] OUTPUT_DIR\n";

// Prefixes the message with the program's name on standard error and returns 1, so main can return
// the result directly as its exit status.
int fail(const QString &message)
{
    std::fprintf(stderr, "brennolix_assetgen: %s\n", qPrintable(message));
    return 1;
}

// Creates any missing parent folders before saving as PNG. On failure it sets *error to name the
// path and returns false, and the caller stops its chain of writes.
bool writeImage(const QImage &image, const QString &path, QString *error)
{
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Fails if the folders cannot be made, if the file cannot be opened, or if fewer bytes are written
// than given. A partly written file is left on disk.
bool writeBytes(const QByteArray &bytes, const QString &path, QString *error)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// The same drawing as vector shapes, for every size the program draws it at.
bool writeSvg(const QString &path, QSize size, const std::function<void(QPainter &)> &paint, QString *error)
{
    // The generator writes into an in-memory buffer, so the finished file goes through writeBytes,
    // with the same folder creation and error text as the other outputs.
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Brennolix"));
    svg.setDescription(QStringLiteral("Drawn by brennolix_assetgen"));
    {
        // The painter lives in its own scope so that it ends, and the SVG is complete in the
        // buffer, before the buffer's bytes are taken.
        QPainter painter(&svg);
        paint(painter);
    }
    return writeBytes(buffer.data(), path, error);
}

// Covers two styles, two sides and every kind in kAllKinds. Each combination writes a sprite PNG,
// a mask PNG and an SVG under root/pieces/<folder>/, named by a w or b side letter and the kind's
// letter. The first write that fails stops the walk with its message in *error.
bool writePieceSets(const PieceArtist &artist, const QString &root, QString *error)
{
    const std::pair<PieceStyle, const char *> sets[] = {{PieceStyle::Standard, "standard"},
                                                        {PieceStyle::Merrowind, "merrowind"}};
    for (const auto &[style, folder] : sets) {
        for (PieceSide side : {PieceSide::White, PieceSide::Black}) {
            for (PieceKind kind : kAllKinds) {
                // The first arg call fills %1 and %2. Each later call fills the lowest remaining
                // marker, so the side letter becomes %3 and the kind letter becomes %4.
                const QString base = QStringLiteral("%1/pieces/%2/%3%4")
                                         .arg(root, QLatin1String(folder))
                                         .arg(QLatin1Char(side == PieceSide::White ? 'w' : 'b'))
                                         .arg(QLatin1Char(kindLetter(kind)));
                const PieceImages images = artist.render(style, kind, side);
                if (!writeImage(images.sprite, base + ".png", error) ||
                    !writeImage(images.mask, base + "_mask.png", error) ||
                    !writeSvg(base + ".svg", QSize(kPieceImageSize, kPieceImageSize),
                              [&](QPainter &p) { artist.drawOnBox(p, style, kind, side); }, error))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is shown: the offscreen platform is enough for fonts and painting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // These paths are used unless --font or --title-font names other files.
    QString font = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    QString titleFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    QString preview;
    QString root;
    const QStringList args = app.arguments().mid(1);
    // Each option takes the following argument as its value. The run ends with the usage text on
    // any of these: an option with nothing after it, a second plain argument, or an unknown word
    // starting with "--".
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--font" && hasValue)
            font = args[++i];
        else if (a == "--title-font" && hasValue)
            titleFont = args[++i];
        else if (a == "--preview" && hasValue)
            preview = args[++i];
        else if (!a.startsWith("--") && root.isEmpty())
            root = a;
        else
            return fail(QStringLiteral("unexpected argument '%1'\n%2").arg(a, QLatin1String(kUsage)));
    }
    if (root.isEmpty())
        return fail(QString::fromLatin1(kUsage));
    // The title font is only checked for existence here; the path itself is handed to
    // splashPicture.
    if (!QFileInfo::exists(titleFont))
        return fail(QStringLiteral("cannot read the font file %1").arg(titleFont));

    PieceArtist artist;
    QString error;
    // If the standard font fails to load, the run ends before any file is written.
    if (!artist.loadStandardFont(font, &error))
        return fail(error);

    // The && chain runs each write only if every earlier one succeeded, so error holds the message
    // of the first failure.
    bool ok = writePieceSets(artist, root, &error) &&
              writeImage(printTile(), root + "/pieces/printgrid.png", &error) &&
              writeImage(piecePalette(artist), root + "/pieces/palette.png", &error) &&
              writeSvg(root + "/pieces/palette.svg", QSize(198, 78), [&](QPainter &p) { paintPalette(p, artist); },
                       &error) &&
              writeImage(splashPicture(artist, titleFont), root + "/splash/splash.png", &error) &&
              writeImage(smallPicture(artist), root + "/splash/small.png", &error) &&
              writeBytes(wavFile(clickCue()), root + "/sounds/laser.wav", &error) &&
              writeBytes(wavFile(missCue()), root + "/sounds/sound8.wav", &error);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // The second %2 also takes the size, so 32 gives icons/hicolor/32x32/apps/brennolix.png.
        // Once ok is false, the remaining sizes are skipped.
        ok = ok && writeImage(programIcon(artist, size),
                              QStringLiteral("%1/icons/hicolor/%2x%2/apps/brennolix.png").arg(root).arg(size),
                              &error);
    }
    ok = ok && writeImage(programIcon(artist, 256), root + "/icons/brennolix.png", &error) &&
         writeSvg(root + "/icons/hicolor/scalable/apps/brennolix.svg", QSize(256, 256),
                  [&](QPainter &p) { paintProgramIcon(p, artist, 256); }, &error);
    // The preview is written only when it was asked for and everything before it succeeded.
    if (ok && !preview.isEmpty())
        ok = writeImage(piecePreview(artist), preview, &error);
    // Files written before the failure stay in the output folder.
    if (!ok)
        return fail(error);
    return 0;
}
