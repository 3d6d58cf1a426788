#include "ImportDialog.h"
#include "import/UciEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTimer>
#include <QtTest>

namespace {
const char *const Puzzles =
    "[FEN \"6rk/6p1/4R2p/p2pP2b/5Q2/2P2PB1/1q4PK/8 w - - 1 1\"]\n\n1. Rxh6+ gxh6 2. Qxh6# 1-0\n\n"
    "[FEN \"6k1/5ppp/8/8/8/8/8/RR4K1 w - - 0 1\"]\n\n1. Ra8# 1-0\n";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_old;

    // Answers the next question box with the button given, whenever it comes.
    void answerNextQuestion(QMessageBox::StandardButton answer, bool *asked)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, answer, asked] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (box && box->isVisible()) {
                    *asked = true;
                    box->button(answer)->click();
                    timer->deleteLater();
                    return;
                }
            }
        });
        timer->start(20);
    }

  private Q_SLOTS:
    void initTestCase()
    {
        m_old = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QFile::copy(QStringLiteral(BRENNOLIX_COLLECTIONS "/mates1.txt"), m_dir.filePath("mates1.txt"));
        QFile::setPermissions(m_dir.filePath("mates1.txt"), QFile::ReadOwner | QFile::WriteOwner);
        QFile f(m_dir.filePath("p.pgn"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Puzzles);
    }
    void cleanupTestCase() { QDir::setCurrent(m_old); }

    // "No" writes nothing; "Yes" replaces the book and names the collection for reopening.
    void answerDecides_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void answerDecides()
    {
        if (UciEngine::findStockfish().isEmpty())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        QFETCH(bool, yes);
        const QByteArray before = readAll(m_dir.filePath("mates1.txt"));
        ImportDialog dialog(QStringLiteral("mates1"));
        dialog.show();
        dialog.findChild<QLineEdit *>("txtImportFile")->setText(m_dir.filePath("p.pgn"));
        dialog.findChild<QComboBox *>("cboImportBook")->setCurrentIndex(2); // book 3, where the mate in two stands
        dialog.findChild<QSpinBox *>("txtImportDepth")->setValue(10);
        bool asked = false;
        answerNextQuestion(yes ? QMessageBox::Yes : QMessageBox::No, &asked);
        dialog.findChild<QPushButton *>("cmdImportStart")->click();
        auto *report = dialog.findChild<QPlainTextEdit *>("txtImportReport");
        QTRY_VERIFY_WITH_TIMEOUT(report->toPlainText().contains(yes ? "Written to" : "Nothing was written"), 60000);
        QVERIFY(asked);
        QVERIFY(report->toPlainText().contains("refused: 1.Ra8# (mate in 1) is not the only answer"));
        if (yes) {
            QCOMPARE(dialog.writtenCollection(), QStringLiteral("mates1"));
            QVERIFY(readAll(m_dir.filePath("mates1.txt")) != before);
            QVERIFY(QFile::exists(m_dir.filePath("mates1.txt.bak")));
        } else {
            QCOMPARE(dialog.writtenCollection(), QString());
            QCOMPARE(readAll(m_dir.filePath("mates1.txt")), before);
        }
    }

    // A deep search stopped, by Cancel or by the time-limit field, leaves the
    // collection alone and the report open to be read. A Cancel pressed before
    // the reading thread answers (a small file is read at once) still holds.
    void stoppedProofsWriteNothing_data()
    {
        QTest::addColumn<int>("timeLimit"); // seconds; 0: by the depth
        QTest::addColumn<QString>("cancelWhen"); // the report's first word then; empty: no Cancel
        QTest::addColumn<QString>("says");
        QTest::newRow("Cancel while reading") << 0 << "Reading" << "Cancelled while reading";
        QTest::newRow("Cancel while proving") << 0 << "Proving" << "Cancelled";
        QTest::newRow("time limit") << 1 << "" << "timeout: the engine needed more than 1 s";
    }
    void stoppedProofsWriteNothing()
    {
        if (UciEngine::findStockfish().isEmpty())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        QFETCH(int, timeLimit);
        QFETCH(QString, cancelWhen);
        QFETCH(QString, says);
        const QByteArray before = readAll(m_dir.filePath("mates1.txt"));
        ImportDialog dialog(QStringLiteral("mates1"));
        dialog.show();
        dialog.findChild<QLineEdit *>("txtImportFile")->setText(m_dir.filePath("p.pgn"));
        dialog.findChild<QSpinBox *>("txtImportDepth")->setValue(60);
        auto *limit = dialog.findChild<QSpinBox *>("txtImportTimeLimit");
        QCOMPARE(limit->text(), QStringLiteral("By the depth"));
        limit->setValue(timeLimit);
        dialog.findChild<QPushButton *>("cmdImportStart")->click();
        auto *stop = dialog.findChild<QPushButton *>("cmdImportCancel");
        QCOMPARE(stop->text(), QStringLiteral("&Cancel"));
        auto *report = dialog.findChild<QPlainTextEdit *>("txtImportReport");
        if (!cancelWhen.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(report->toPlainText().startsWith(cancelWhen), 30000);
            stop->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(report->toPlainText().contains(says), 30000);
        QVERIFY(dialog.isVisible());
        QCOMPARE(stop->text(), QStringLiteral("&Close"));
        QCOMPARE(dialog.writtenCollection(), QString());
        QCOMPARE(readAll(m_dir.filePath("mates1.txt")), before);
    }

    // A big file is read on a thread of its own: the window's timers keep firing
    // and its report counts up while it is read, and Cancel ends the reading with
    // nothing written.
    void readingKeepsTheWindowLive()
    {
        if (UciEngine::findStockfish().isEmpty())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        const QString big = m_dir.filePath("big.csv");
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("PuzzleId,FEN,Moves,Rating,Themes,GameUrl\n");
            QByteArray lines;
            for (int i = 0; i < 20000; ++i)
                lines += "p" + QByteArray::number(i) +
                         ",1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1,b8b2 a1a8 b2b8 a8b8,900,mate mateIn2 short,"
                         "https://example.org/training/" + QByteArray::number(i) + "\n";
            f.write(lines);
        }
        const QByteArray before = readAll(m_dir.filePath("mates1.txt"));
        // The reading waits at its first thousand until the test has looked and pressed
        // Cancel: on a busy machine it could otherwise end before the window shows a count.
        // (Declared first: the dialog waits for its reading thread when it goes.)
        QSemaphore looked;
        ImportDialog dialog(QStringLiteral("mates1"));
        dialog.whileReading = [&looked](int read) {
            if (read == 1000)
                looked.tryAcquire(1, 60000);
        };
        auto letItGoOn = std::make_optional(qScopeGuard([&looked] { looked.release(); }));
        dialog.show();
        dialog.findChild<QLineEdit *>("txtImportFile")->setText(big);
        auto *report = dialog.findChild<QPlainTextEdit *>("txtImportReport");
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
        tick.start(5);
        dialog.findChild<QPushButton *>("cmdImportStart")->click();
        QVERIFY(report->toPlainText().startsWith("Reading: "));
        // The count shown grows past zero only while the reading runs and the event loop with it.
        QTRY_VERIFY_WITH_TIMEOUT(report->toPlainText().contains(QRegularExpression("^Reading: [1-9]")), 30000);
        QVERIFY(ticks > 0);
        dialog.findChild<QPushButton *>("cmdImportCancel")->click();
        letItGoOn.reset();
        QTRY_VERIFY_WITH_TIMEOUT(report->toPlainText().startsWith("Cancelled while reading"), 10000);
        QVERIFY(dialog.findChild<QProgressBar *>("prgImport")->maximum() > 0); // no longer busy
        QCOMPARE(dialog.findChild<QPushButton *>("cmdImportCancel")->text(), QStringLiteral("&Close"));
        QVERIFY(dialog.findChild<QPushButton *>("cmdImportStart")->isEnabled());
        QCOMPARE(dialog.writtenCollection(), QString());
        QCOMPARE(readAll(m_dir.filePath("mates1.txt")), before);
    }
};

QTEST_MAIN(ImportDialogTest)
#include "tst_import_dialog.moc"
