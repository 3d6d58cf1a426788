#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The source tree stands in layers: the platform at the bottom, the drill's
// parts above it, the drill that mediates between them, and the dialogs and
// the shell on top. A part may include what lies below it, never what lies
// above, so a change to one part can only move the parts that stand on it.
// A folder not listed here fails the test until it is given its place.
static const QStringList Layers = {
    QStringLiteral("platform"),    // the interfaces the core calls and their small helpers
    QStringLiteral("rules"),       // chess rules: legal moves, check and mate, move names
    QStringLiteral("board"),       // the grid, drawing surfaces, the glide
    QStringLiteral("events"),      // the drill's events and their listener interface
    QStringLiteral("collections"), // collection files, catalogue, navigation
    QStringLiteral("feedback"),    // talk panel and sound cues: listeners of the events
    QStringLiteral("scores"),      // statuses, pass test, counters
    QStringLiteral("play"),        // judging presses, playing the line, Show me
    QStringLiteral("recorder"),    // the authoring recorder
    QStringLiteral("import"),      // the puzzle importer
    QStringLiteral("core"),        // the drill: the state, its parts, the mediator
    QStringLiteral("layout"),      // twips, fonts and window places shared by every window
    QStringLiteral("printing"),    // print style and preview
    QStringLiteral("options"),     // the options dialogs
    QStringLiteral("help"),        // help and the feedback page
    QStringLiteral("about"),       // the about box
    QStringLiteral("shell"),       // main(), the main window and its wiring
};

using Graph = QMap<QString, QSet<QString>>;

// One cycle of the graph as its nodes in order (the first repeated at the end), or nothing.
static QStringList findCycle(const Graph &graph)
{
    enum Mark { Unseen, Open, Done };
    QMap<QString, Mark> marks;
    QStringList path;
    QStringList found;
    std::function<bool(const QString &)> visit = [&](const QString &node) {
        marks[node] = Open;
        path << node;
        QStringList next = graph.value(node).values();
        next.sort(); // the same cycle is reported at every run
        for (const QString &to : std::as_const(next)) {
            if (to == node)
                continue;
            if (marks.value(to, Unseen) == Open) {
                found = path.mid(path.indexOf(to)) << to;
                return true;
            }
            if (marks.value(to, Unseen) == Unseen && visit(to))
                return true;
        }
        path.removeLast();
        marks[node] = Done;
        return false;
    };
    QStringList nodes = graph.keys();
    for (const QString &node : std::as_const(nodes)) {
        if (marks.value(node, Unseen) == Unseen && visit(node))
            return found;
    }
    return {};
}

// A source file and what it includes of the tree, as paths below src/.
struct SourceFile {
    QString path;
    QString text;
    QStringList includes;
};

static QList<SourceFile> readTree(const QString &root)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QList<SourceFile> files;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString full = it.next();
        QFile f(full);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        SourceFile file{base.relativeFilePath(full), QString::fromUtf8(f.readAll()), {}};
        const QString folder = QFileInfo(full).absolutePath();
        for (auto m = include.globalMatch(file.text); m.hasNext();) {
            const QString name = m.next().captured(1);
            // Beside the file first, then from src/; anything else is not ours (Qt, generated files).
            const QString beside = QDir(folder).filePath(name);
            const QString fromRoot = base.filePath(name);
            if (QFileInfo::exists(beside))
                file.includes << base.relativeFilePath(QFileInfo(beside).canonicalFilePath());
            else if (QFileInfo::exists(fromRoot))
                file.includes << QDir::cleanPath(name);
        }
        files << file;
    }
    return files;
}

static QString folderOf(const QString &path)
{
    return path.section(QLatin1Char('/'), 0, 0);
}

// A header and its source are one unit: x.cpp including x.h is no edge.
static QString unitOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('.')));
}

class TestLayers : public QObject {
    Q_OBJECT
    QList<SourceFile> m_files;

  private Q_SLOTS:
    void initTestCase()
    {
        m_files = readTree(QStringLiteral(BRENNOLIX_SOURCE_DIR));
        QVERIFY2(m_files.size() > 50, "the source tree was not found");
    }

    // The checker itself, on small graphs whose answer is known.
    void cyclesAreFound_data()
    {
        QTest::addColumn<QStringList>("edges"); // "a>b" pairs
        QTest::addColumn<bool>("cycle");
        QTest::newRow("none") << QStringList{"a>b", "b>c", "a>c"} << false;
        QTest::newRow("a file including itself") << QStringList{"a>a", "a>b"} << false;
        QTest::newRow("two files") << QStringList{"a>b", "b>a"} << true;
        QTest::newRow("three files, late in the order") << QStringList{"a>b", "c>d", "d>e", "e>c"} << true;
    }
    void cyclesAreFound()
    {
        QFETCH(QStringList, edges);
        QFETCH(bool, cycle);
        Graph graph;
        for (const QString &edge : std::as_const(edges))
            graph[edge.section(QLatin1Char('>'), 0, 0)] << edge.section(QLatin1Char('>'), 1, 1);
        const QStringList found = findCycle(graph);
        QCOMPARE(!found.isEmpty(), cycle);
        if (cycle)
            QCOMPARE(found.first(), found.last());
    }

    void everyFolderHasItsLayer()
    {
        QStringList unplaced;
        for (const SourceFile &f : std::as_const(m_files)) {
            const QString folder = folderOf(f.path);
            if (!Layers.contains(folder) && !unplaced.contains(folder))
                unplaced << folder;
        }
        QVERIFY2(unplaced.isEmpty(), qPrintable(QStringLiteral("folders without a layer: ") + unplaced.join(u' ')));
    }

    void includesRunOnlyDownward()
    {
        QStringList upward;
        for (const SourceFile &f : std::as_const(m_files)) {
            const qsizetype from = Layers.indexOf(folderOf(f.path));
            for (const QString &to : f.includes) {
                const qsizetype target = Layers.indexOf(folderOf(to));
                if (folderOf(to) != folderOf(f.path) && target >= from)
                    upward << f.path + QStringLiteral(" -> ") + to;
            }
        }
        QVERIFY2(upward.isEmpty(),
                 qPrintable(QStringLiteral("includes running up or sideways:\n") + upward.join(u'\n')));
    }

    void noCycleBetweenFilesOrFolders()
    {
        Graph units, folders;
        for (const SourceFile &f : std::as_const(m_files)) {
            for (const QString &to : f.includes) {
                units[unitOf(f.path)] << unitOf(to);
                folders[folderOf(f.path)] << folderOf(to);
            }
        }
        const QStringList unitCycle = findCycle(units);
        QVERIFY2(unitCycle.isEmpty(), qPrintable(QStringLiteral("files in a cycle: ") + unitCycle.join(" -> ")));
        const QStringList folderCycle = findCycle(folders);
        QVERIFY2(folderCycle.isEmpty(), qPrintable(QStringLiteral("folders in a cycle: ") + folderCycle.join(" -> ")));
    }

    // Only the drill itself and the window that owns it hold the whole drill;
    // every other part is handed its pieces.
    void onlyCoreAndShellHoldTheDrill()
    {
        static const QRegularExpression wholeDrill(QStringLiteral("\\bDrill\\s*&|\"core/Drill\\.h\""));
        QStringList holders;
        for (const SourceFile &f : std::as_const(m_files)) {
            const QString folder = folderOf(f.path);
            if (folder != QLatin1String("core") && folder != QLatin1String("shell") &&
                wholeDrill.match(f.text).hasMatch())
                holders << f.path;
        }
        QVERIFY2(holders.isEmpty(), qPrintable(QStringLiteral("the whole drill held by: ") + holders.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
