#pragma once

#include "import/PuzzleImport.h"

#include <QDialog>

#include <functional>
#include <QFuture>
#include <QPointer>
#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// "Import puzzles": a file, a collection, a book and a depth; the proofs run in
// the engine's process while the window stays live (progress, Cancel), the
// report lists every puzzle, and only a Yes writes the accepted ones.
class ImportDialog : public QDialog {
    Q_OBJECT
  public:
    ImportDialog(const QString &currentCollection, QWidget *parent = nullptr);
    ~ImportDialog() override;

    // The collection written to, or empty when nothing was written.
    QString writtenCollection() const { return m_written; }
    // The books whose records the written puzzles replaced.
    QList<int> writtenBooks() const { return m_writtenBooks; }
    // Called on the reading thread at each thousand puzzles read: a test holds the
    // reading there, so that a small file is still being read when it looks.
    std::function<void(int read)> whileReading;

  protected:
    void reject() override;

  private:
    void browse();
    void startImport();
    void readingEnded(PuzzleImport *import);
    void startProofs(PuzzleImport *import);
    void finishImport();
    void setRunning(bool running);

    QLineEdit *m_file;
    QPushButton *m_browse;
    QComboBox *m_collection;
    QComboBox *m_book;
    QCheckBox *m_append;
    QSpinBox *m_depth;
    QSpinBox *m_timeLimit; // seconds a search may take; 0: scaled with the depth
    QProgressBar *m_progress;
    QPlainTextEdit *m_report;
    QPushButton *m_start;
    QPushButton *m_cancel;
    QPointer<PuzzleImport> m_import;
    QString m_written;
    QList<int> m_writtenBooks;
    // The file is read on a thread of its own before the proofs; the thread and
    // the window share only these two numbers.
    struct Reading {
        std::atomic<int> read{0};
        std::atomic<bool> stop{false};
    };
    std::shared_ptr<Reading> m_reading; // set while the file is read
    QFuture<PuzzleImport::Count> m_counted;
    QTimer *m_readingShown;             // shows the count read so far
};
