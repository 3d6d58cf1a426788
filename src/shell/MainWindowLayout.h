#pragma once

#include "layout/Twips.h"

#include <QVector>

class QWidget;
class QLabel;
class QGroupBox;
class QPushButton;
class BoardWidget;
class TalkLabel;
class Announcer;
class WrapButton;
class ProgressGrid;

// Every control of the main window's client area, built at its place and named
// by its objectName. Places and sizes come in twips, 15 to a pixel.
struct MainControls {
    QLabel *picture1, *lblStatus, *lblGrade, *lblAverage, *lblCount, *lblBook, *lblPuzzle;
    QGroupBox *frame1, *frame2, *frame3, *frame4, *frame5, *frame6, *frmTitle;
    BoardWidget *PicBoard;
    QPushButton *cmdBack, *cmdShowMe, *cmdReplay, *cmdNext, *cmdTray;
    WrapButton *cmdAutoFinish;
    ProgressGrid *MSFlexGrid1;
    TalkLabel *lblTalk;
    Announcer *announcer;
    QVector<QPushButton *> cmdSetBook; // by index 0..21
    QPushButton *Command1, *cmdSave, *cmdEditBoard;
    QLabel *imgIcon;
};

MainControls buildMainControls(QWidget *client);
