// What opening a collection costs in memory, as the program opens "mates1"
// at start: the drill's load and first activation over a file given here.
//   build/bench/collection_memory make single|short FILE   writes a test file:
//       single  one line of 20 MB (the grade line)
//       short   a grade line and 100,000 lines of 23 characters
//   build/bench/collection_memory FILE                   opens it and prints
//       the file's size and the growth of the peak resident set over the open
// The peak is measured from /proc/self/status (VmHWM), reset just before the open.
#include "DrillFixture.h"
#include "ProcMemory.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {
int make(const QByteArray &kind, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    if (kind == "single") {
        const QByteArray chunk(1 << 20, '7');
        for (int i = 0; i < 20; ++i)
            f.write(chunk);
    } else {
        f.write("100\r\n");
        const QByteArray line = "1          1          *\r\n";
        for (int i = 0; i < 100000; ++i)
            f.write(line);
    }
    return f.error() == QFileDevice::NoError ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "make")
        return make(argv[2], QString::fromLocal8Bit(argv[3]));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE | make single|short FILE\n", argv[0]);
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    const qint64 size = source.size();
    DrillFixture f;
    if (!QFile::copy(source.fileName(), f.dir.filePath(QStringLiteral("mates1.txt"))))
        return 1;
    restartPeak();
    const long before = statusKb("VmRSS");
    f.start();
    const long peak = statusKb("VmHWM"), after = statusKb("VmRSS");
    std::printf("file %.1f MB; resident before %.1f MB, peak %.1f MB (+%.1f MB, %.1f x the file), after %.1f MB\n",
                double(size) / 1e6, before / 1e3, peak / 1e3, double(peak - before) / 1e3,
                double(peak - before) * 1e3 / double(size), after / 1e3);
    return 0;
}
