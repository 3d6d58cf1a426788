#pragma once

#include "platform/UserInterface.h"

#include <QMap>
#include <QStringList>
#include <functional>

// A recording stand-in for the main window. It keeps what the drill last set
// (captions, colours, the board picture), logs every call in order, answers
// questions from a script, and runs a test's hook whenever the drill lets
// window events run, so a press can arrive in the middle of a glide or a wait.
// Its clock only moves when a test (or the hook) advances it, and a wait until
// a deadline moves it there at once instead of sleeping.
class FakeUserInterface : public UserInterface {
  public:
    QMap<Label, QString> texts;
    QMap<Label, QRgb> colors;
    bool talkVisible = true;
    QString finishCaption = QStringLiteral("&Finish for me...");
    QImage board;
    int boardShows = 0;
    QVector<QImage> frames;        // every picture shown, when keepFrames is set
    bool keepFrames = false;
    int pixelsChangedOutside = 0; // a partial show's changes outside the part it named
    bool boardEnabled = true;
    QVector<QStringList> gridRows;
    int gridRow = -1, gridColumn = -1;
    QStringList messages;
    QStringList announcements; // what a screen reader was told
    QStringList questions;
    bool answerYes = true;
    QStringList sounds;
    QStringList log; // "text:Talk=..." style entries, in call order

    double clock = 0.0;
    // Seconds the clock moves on at every processEvents (0: only the hook moves it).
    double tickPerEvent = 0.0;
    // Seconds the clock moves on at every showBoard: what drawing a frame costs.
    double tickPerShow = 0.0;
    int eventRuns = 0;
    int waits = 0;
    std::function<void()> onProcessEvents;
    std::function<void(Label, const QString &)> onText;
    // A real clock and wait for measurements; tests leave them empty and move `clock` by hand.
    std::function<double()> clockSource;
    std::function<void(double)> waitSource;

    void setText(Label label, const QString &text) override
    {
        texts[label] = text;
        log << QStringLiteral("text:%1=%2").arg(int(label)).arg(text);
        if (onText)
            onText(label, text);
    }
    void setTextColor(Label label, QRgb color) override
    {
        colors[label] = color;
        log << QStringLiteral("color:%1=%2").arg(int(label)).arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    void setTalkVisible(bool visible) override { talkVisible = visible; }
    void setFinishCaption(const QString &caption) override
    {
        finishCaption = caption;
        log << QStringLiteral("finish:") + caption;
    }
    void showBoard(const QImage &image) override
    {
        board = image.copy();
        ++boardShows;
        clock += tickPerShow;
        if (keepFrames)
            frames << board;
    }
    void showBoardPart(const QImage &image, const QRect &changed) override
    {
        // A window repaints only `changed`: a pixel that changed elsewhere would stay stale on the screen.
        const qreal scale = image.devicePixelRatio();
        const QRect part = QRectF(QPointF(changed.topLeft()) * scale, QSizeF(changed.size()) * scale).toAlignedRect();
        if (board.size() == image.size()) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    pixelsChangedOutside += !part.contains(x, y) && image.pixel(x, y) != board.pixel(x, y);
        }
        showBoard(image);
    }
    void setBoardEnabled(bool enabled) override
    {
        boardEnabled = enabled;
        log << QStringLiteral("boardEnabled:%1").arg(enabled);
    }
    void setGridRows(const QVector<QStringList> &rows) override { gridRows = rows; }
    void layoutGrid() override { log << QStringLiteral("layoutGrid"); }
    void selectGridCell(int row, int column) override
    {
        gridRow = row;
        gridColumn = column;
    }
    void focusGrid() override {}
    void announce(const QString &text) override
    {
        announcements << text;
        log << QStringLiteral("announce:") + text;
    }
    void message(const QString &text) override
    {
        messages << text;
        log << QStringLiteral("message:") + text;
    }
    bool confirm(const QString &text) override
    {
        questions << text;
        return answerYes;
    }
    void playWave(const QString &path) override
    {
        sounds << path;
        log << QStringLiteral("sound:") + path;
    }
    void processEvents() override
    {
        ++eventRuns;
        clock += tickPerEvent;
        if (onProcessEvents) {
            auto hook = onProcessEvents; // the hook may replace itself
            hook();
        }
    }
    double now() override { return clockSource ? clockSource() : clock; }
    // Events run at least once, in steps of tickPerEvent; with no tick the
    // clock jumps to the deadline after the first run.
    void waitUntil(double deadline) override
    {
        if (now() >= deadline)
            return;
        ++waits;
        if (waitSource) {
            waitSource(deadline);
            return;
        }
        while (now() < deadline) {
            processEvents();
            if (tickPerEvent <= 0.0 && !clockSource && clock < deadline)
                clock = deadline;
        }
    }
    void repaintWindow() override {}

    QString talk() const { return texts.value(Label::Talk); }
};
