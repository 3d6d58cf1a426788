/*
 * Runs a puzzle import in two phases. startImport builds an ImportRequest from the form and opens
 * a PuzzleImport; the file is then counted on a worker thread that shares only a Reading struct of
 * atomics with the window, while a 250 ms timer shows the count. When counting ends, readingEnded
 * hands the count to the import and either reports an error or calls startProofs, whose progressed
 * and finished signals drive the bar and lead to finishImport, which asks before writing. reject
 * doubles as Cancel for either phase, and setRunning locks the form while one runs.
 */
#include "ImportDialog.h"

#include "collections/Catalogue.h"
#include "import/PuzzleImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QVBoxLayout>

namespace {
const QString Title = QStringLiteral("Brennolix");
}

ImportDialog::ImportDialog(const QString &currentCollection, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(tr("Import puzzles"));
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("txtImportFile"));
    m_browse = new QPushButton(tr("&Browse..."), this);
    m_browse->setObjectName(QStringLiteral("cmdImportBrowse"));
    m_collection = new QComboBox(this);
    m_collection->setObjectName(QStringLiteral("cboImportCollection"));
    // Each item carries its entry's game name as data, read back as request.collection. The entry
    // matching currentCollection is preselected; with no match, index 0 stays.
    for (int i = 0; i < Catalogue::Count; ++i) {
        const CatalogueEntry &e = Catalogue::entries()[i];
        m_collection->addItem(Catalogue::caption(i), QString::fromLatin1(e.gameName));
        if (currentCollection == QLatin1String(e.gameName))
            m_collection->setCurrentIndex(i);
    }
    m_book = new QComboBox(this);
    m_book->setObjectName(QStringLiteral("cboImportBook"));
    // Items carry the book numbers 1 to 5 as data and "All five" carries 0, all passed on as
    // request.book.
    for (int b = 1; b <= 5; ++b)
        m_book->addItem(QString::number(b), b);
    m_book->addItem(tr("All five"), 0);
    m_append = new QCheckBox(tr("&Only fill free places (replace nothing)"), this);
    m_append->setObjectName(QStringLiteral("chkImportAppend"));
    m_depth = new QSpinBox(this);
    m_depth->setObjectName(QStringLiteral("txtImportDepth"));
    m_depth->setRange(1, 60);
    m_depth->setValue(18);
    // The value 0 is shown as "By the depth". startImport multiplies by 1000, so 0 s becomes
    // moveTimeMs 0 and 30 s becomes 30000.
    m_timeLimit = new QSpinBox(this);
    m_timeLimit->setObjectName(QStringLiteral("txtImportTimeLimit"));
    m_timeLimit->setRange(0, 86400);
    m_timeLimit->setSuffix(tr(" s"));
    m_timeLimit->setSpecialValueText(tr("By the depth"));
    m_timeLimit->setValue(0);
    m_timeLimit->setToolTip(tr("How long one search may take before the import stops. By the depth: "
                               "60 s up to depth 18, twice that for every three plies more."));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgImport"));
    m_progress->setValue(0);
    m_report = new QPlainTextEdit(this);
    m_report->setObjectName(QStringLiteral("txtImportReport"));
    m_report->setReadOnly(true);
    m_report->setAccessibleName(tr("Import report"));
    m_report->setPlaceholderText(tr("PGN (with [FEN]), EPD (bm, pv) or a puzzle CSV (PuzzleId,FEN,Moves). "
                                    "Every puzzle is proven by Stockfish before it is offered."));
    m_start = new QPushButton(tr("&Start"), this);
    m_start->setObjectName(QStringLiteral("cmdImportStart"));
    m_start->setDefault(true);
    m_cancel = new QPushButton(tr("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdImportCancel"));

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto *form = new QFormLayout;
    form->addRow(tr("&File:"), fileRow);
    form->addRow(tr("Co&llection:"), m_collection);
    form->addRow(tr("Boo&k:"), m_book);
    form->addRow(QString(), m_append);
    form->addRow(tr("Engine &depth:"), m_depth);
    form->addRow(tr("T&ime limit a search:"), m_timeLimit);
    // The File row's field is a layout, not a widget, so its label's buddy is set by hand to let
    // the mnemonic reach the line edit.
    static_cast<QLabel *>(form->labelForField(fileRow))->setBuddy(m_file);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_report, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    // The timer reads the atomic count on the GUI thread, so the worker never touches a widget.
    m_readingShown = new QTimer(this);
    m_readingShown->setInterval(250);
    connect(m_readingShown, &QTimer::timeout, this, [this] {
        if (m_reading)
            m_report->setPlainText(tr("Reading: %1 puzzles...").arg(m_reading->read.load()));
    });

    connect(m_browse, &QPushButton::clicked, this, &ImportDialog::browse);
    connect(m_start, &QPushButton::clicked, this, &ImportDialog::startImport);
    connect(m_cancel, &QPushButton::clicked, this, &ImportDialog::reject);
}

ImportDialog::~ImportDialog()
{
    // The reading thread stops within a thousand puzzles; it touches nothing of the window.
    if (m_reading) {
        // Setting stop makes the counting callback return false, which ends the count. The wait
        // keeps the worker from outliving the dialog.
        m_reading->stop = true;
        m_counted.waitForFinished();
    }
    // m_import is a QPointer, so it is null once the import has been deleted.
    if (m_import)
        m_import->cancel();
}

void ImportDialog::browse()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Import puzzles"), m_file->text(),
                                                        tr("Puzzles (*.pgn *.epd *.csv);;All files (*)"));
    if (!chosen.isEmpty())
        m_file->setText(chosen);
}

// Whether Start is enabled also tells reject if proofs are running.
void ImportDialog::setRunning(bool running)
{
    for (QWidget *w :
         {static_cast<QWidget *>(m_file), static_cast<QWidget *>(m_browse), static_cast<QWidget *>(m_collection),
          static_cast<QWidget *>(m_book), static_cast<QWidget *>(m_append), static_cast<QWidget *>(m_depth),
          static_cast<QWidget *>(m_timeLimit),
          static_cast<QWidget *>(m_start)})
        w->setEnabled(!running);
    m_cancel->setText(running ? tr("&Cancel") : tr("&Close"));
}

void ImportDialog::startImport()
{
    ImportRequest request;
    request.puzzleFile = m_file->text().trimmed();
    request.collection = m_collection->currentData().toString();
    request.book = m_book->currentData().toInt();
    request.depth = m_depth->value();
    request.moveTimeMs = m_timeLimit->value() * 1000;
    request.append = m_append->isChecked();
    auto *import = new PuzzleImport(request, this);
    // open returns an optional error. On failure the import is deleted before setRunning is
    // called, so the form stays usable.
    if (const auto error = import->open()) {
        delete import;
        QMessageBox::warning(this, Title, *error);
        return;
    }
    // A big file takes seconds to count: it is read on another thread while the
    // report shows how far it got, and Cancel stops it.
    setRunning(true);
    auto reading = std::make_shared<Reading>();
    m_reading = reading;
    m_report->setPlainText(tr("Reading: %1 puzzles...").arg(0));
    m_progress->setRange(0, 0); // busy: the count is not known yet
    m_readingShown->start();
    // The worker captures the counting function, the shared Reading and a copy of whileReading.
    // Its callback stores each count, calls the hook, and returns false once stop is set.
    m_counted = QtConcurrent::run([count = import->counting(), reading, hook = whileReading] {
        return count([&reading, &hook](int read) {
            reading->read = read;
            if (hook)
                hook(read);
            return !reading->stop.load();
        });
    });
    // The finished signal arrives on the GUI thread. The import rides along in the lambda because
    // m_import is only set in startProofs.
    auto *watcher = new QFutureWatcher<PuzzleImport::Count>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, import] {
        watcher->deleteLater();
        readingEnded(import);
    });
    watcher->setFuture(m_counted);
}

void ImportDialog::readingEnded(PuzzleImport *import)
{
    m_readingShown->stop();
    // result does not block here, because the future has already finished.
    PuzzleImport::Count count = m_counted.result();
    // A Cancel after the last thousand puzzles still counts.
    count.stopped = count.stopped || m_reading->stop;
    m_reading.reset();
    m_progress->setRange(0, 1); // busy no more
    m_progress->setValue(0);
    // take returns an optional error. After a Cancel the error text goes into the report; any
    // other error is shown in a message box and the report is cleared.
    const auto error = import->take(count);
    if (error) {
        const bool cancelled = count.stopped;
        setRunning(false);
        delete import;
        if (cancelled)
            m_report->setPlainText(*error);
        else {
            m_report->clear();
            QMessageBox::warning(this, Title, *error);
        }
        return;
    }
    startProofs(import);
}

void ImportDialog::startProofs(PuzzleImport *import)
{
    m_import = import;
    m_report->clear();
    m_progress->setRange(0, import->total());
    m_progress->setValue(0);
    setRunning(true);
    connect(import, &PuzzleImport::progressed, this, [this](int done, int total) {
        m_progress->setValue(done);
        // Shows the puzzle being proven rather than the count done: 3 of 10 done reads "Proving 4
        // of 10", and 10 of 10 stays "10 of 10".
        m_report->setPlainText(tr("Proving %1 of %2 puzzles...").arg(done + (done < total)).arg(total));
    });
    connect(import, &PuzzleImport::finished, this, &ImportDialog::finishImport);
    m_report->setPlainText(tr("Proving 1 of %1 puzzles...").arg(import->total()));
    import->start();
}

void ImportDialog::finishImport()
{
    // finishImport runs only from the import's finished signal, so the pointer is still valid
    // here.
    PuzzleImport *import = m_import;
    setRunning(false);
    QString report = import->report();
    m_report->setPlainText(report);
    // Only a complete run with at least one accepted puzzle leads to the question. No is the
    // default button, so pressing Enter writes nothing.
    if (import->isComplete() && import->acceptedCount() > 0) {
        QStringList books;
        for (int b : import->booksReplaced())
            books << QString::number(b);
        const QString collection = Catalogue::caption(import->collectionEntry()->index);
        // The wording follows the append box. The books are joined with commas, for example "1,
        // 3".
        const QString question =
            m_append->isChecked()
                ? tr("Add the %1 accepted puzzles to the free places of book %2 of %3?")
                      .arg(import->acceptedCount())
                      .arg(books.join(QStringLiteral(", ")), collection)
                : tr("Replace book %1 of %2 with the %3 accepted puzzles?\n\nThe records they replace "
                     "are kept in %4 first.")
                      .arg(books.join(QStringLiteral(", ")), collection)
                      .arg(import->acceptedCount())
                      .arg(import->backupFile());
        if (QMessageBox::question(this, Title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
            QMessageBox::Yes) {
            QString summary;
            if (auto error = import->apply(&summary)) {
                QMessageBox::warning(this, Title, *error);
                report += tr("\nNothing was written.");
            } else {
                // These are set only after a successful apply, so writtenCollection stays empty in
                // every other case.
                m_written = QString::fromLatin1(import->collectionEntry()->gameName);
                m_writtenBooks = import->booksReplaced();
                report += QLatin1Char('\n') + summary;
            }
        } else {
            report += tr("\nNothing was written.");
        }
        m_report->setPlainText(report);
    }
    import->deleteLater();
}

void ImportDialog::reject()
{
    // Cancel while the file is read or the proofs run stops them; the dialog stays to show the report.
    if (m_reading) {
        // While the file is read, Cancel only raises stop; readingEnded then reports the cancel.
        m_reading->stop = true;
        return;
    }
    // Start is disabled only while proofs run, so after a finished import Cancel, now labelled
    // Close, falls through to closing the dialog.
    if (m_import && !m_start->isEnabled()) {
        m_import->cancel();
        return;
    }
    QDialog::reject();
}
