#pragma once

#include "PrintPage.h"

#include <QImage>
#include <QPrinter>
#include <QWidget>
#include <functional>

class QLabel;

// frmPrintPreview: the print-style board as it was when "&Print" was chosen.
// Every activation repaints the picture from the captured pixels and writes it
// to "puzzle.bmp" in the current folder; "&Print" asks for a printer and prints
// one page per copy through the print pad. A bitmap that cannot be written or
// read is reported once, and the picture held in memory is printed instead.
class PrintPreview : public QWidget {
    Q_OBJECT
  public:
    PrintPreview(const QImage &picWork, QWidget *parent, const PrintCaption &caption = {});
    ~PrintPreview() override;

    static constexpr const char *BitmapName = "puzzle.bmp";

    // Asks for the printer and the copies; false for a cancel. Tests replace it.
    std::function<bool(QPrinter &printer)> choosePrinter;
    // Shows a problem to the user. Tests replace it.
    std::function<void(const QString &message)> report;
    // The print-style board drawn again at `scale` times its pixels, for a printer's dots;
    // unset or null: the captured picture is printed, enlarged.
    std::function<QImage(qreal scale)> sharpBoard;

    QPrinter &printer() { return m_printer; }
    QImage picture() const { return m_picture; }
    const PrintCaption &caption() const { return m_caption; }
    // Pages sent to the printer by the last "&Print".
    int pagesPrinted() const { return m_pages; }

    // The activation: repaint from the captured pixels and save the bitmap.
    void refresh();

  protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void print();

    QImage m_printPixels;
    QImage m_picture;
    PrintCaption m_caption;
    QLabel *m_pictureBox;
    QPrinter m_printer;
    bool m_saveReported = false;
    int m_pages = 0;
    int m_refreshing = 0;
    bool m_closeWhenRefreshed = false;
};

// frmPrintPad: a borderless window with the saved picture at its top left that
// prints it as one page: the board centred under its caption, at its size on the screen.
class PrintPad : public QWidget {
    Q_OBJECT
  public:
    PrintPad(const QImage &picture, QWidget *owner, const PrintCaption &caption = {});
    // Screen pixels to printer dots: the diagram keeps its size on the screen.
    double screenToPrinter(const QPrinter &printer) const;
    // sharp: the same board drawn at screenToPrinter() times its pixels, or null.
    void printPage(QPainter &painter, QPrinter &printer, const QImage &sharp = {});

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QImage m_picture;
    PrintCaption m_caption;
};

bool askPrinter(QPrinter &printer, QWidget *parent);
