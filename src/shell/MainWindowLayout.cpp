/*
 * Builds every control of the main window's client area at a fixed twip position and returns
 * pointers to them in a MainControls value; the widgets themselves belong to client or to a frame
 * through Qt parenting. Small helpers make group boxes, labels and buttons, and each sets the
 * objectName and places the widget through tw(). Frames get fixed panel colours and score labels
 * get their own fixed colours. One book button is made per catalogue entry at that entry's top.
 * The authoring controls are made disabled and hidden, and the grid and book buttons are raised
 * last above the frames they cover.
 */
#include "MainWindowLayout.h"

#include "AccessibleViews.h"
#include "BoardWidget.h"
#include "ProgressGrid.h"
#include "Announcer.h"
#include "TalkLabel.h"
#include "WrapButton.h"
#include "collections/Catalogue.h"
#include "layout/PanelColors.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Each twip value goes through tw. At the header's 15 twips to a pixel, a left of 120 and a width
// of 855 come out as 8 and 57 pixels.
void placeInTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

// The score labels' colours carry meaning: they stay whatever the palette.
void setColors(QWidget *w, QColor background, QColor text)
{
    // A child widget paints its Window colour only with autoFillBackground on; without it the
    // label would show the parent behind its text.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, int l, int t, int w, int h)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // Coordinates are relative to parent, which is the client area for frames and the enclosing
    // frame for the labels inside them.
    placeInTwips(box, l, t, w, h);
    // Dark enough that the white headings read at 4.5:1 or better (5.7:1).
    setPanelColors(box, QColor(102, 102, 102), QColor(255, 255, 255));
    return box;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int l, int t, int w, int h, QColor background,
                  QColor foreground)
{
    auto *lbl = new QLabel(text, parent);
    lbl->setObjectName(QLatin1String(name));
    // Some captions come from a collection's first line: text only, never markup
    // that could load a file or draw an endless picture.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeInTwips(lbl, l, t, w, h);
    setColors(lbl, background, foreground);
    return lbl;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int l, int t, int w, int h)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    placeInTwips(b, l, t, w, h);
    return b;
}
} // namespace

MainControls buildMainControls(QWidget *client)
{
    // The drawn board and talk panel speak through views of our own, there before the controls are.
    installAccessibleViews();
    // The braces zero every pointer before the fields are filled in one by one below.
    MainControls c{};
    const QColor black(0, 0, 0), white(255, 255, 255), silver(192, 192, 192);

    c.picture1 = new QLabel(client);
    c.picture1->setObjectName(QStringLiteral("Picture1"));
    c.picture1->setPixmap(QPixmap(QStringLiteral(":/splash/small.png")));
    // 885 x 495 twips is 59 x 33 pixels at the default layout.
    placeInTwips(c.picture1, 120, 240, 885, 495);
    c.picture1->setScaledContents(true); // it grows with the window

    // The five score frames stack down the left column at tops 1080, 1920, 2640, 3720 and 4680
    // twips; each label's 120, 240 is inside its frame, not the client.
    c.frame4 = makeFrame(client, "Frame4", QCoreApplication::translate("MainWindow", "Score"), 120, 1080, 855, 735);
    c.lblStatus = makeLabel(c.frame4, "lblStatus", QString(), 120, 240, 615, 375, black, white);
    // Only the status label gets the larger bold font; the other labels keep the client's font.
    QFont big = c.lblStatus->font();
    big.setPointSizeF(12);
    big.setBold(true);
    c.lblStatus->setFont(big);

    c.frame5 = makeFrame(client, "Frame5", QCoreApplication::translate("MainWindow", "Pass"), 120, 1920, 855, 615);
    // The grade label starts at "100" on cyan; the other score labels start empty.
    c.lblGrade = makeLabel(c.frame5, "lblGrade", QStringLiteral("100"), 120, 240, 615, 255, QColor(0, 192, 192), black);

    c.frame3 = makeFrame(client, "Frame3", QCoreApplication::translate("MainWindow", "Avg"), 120, 2640, 855, 855);
    c.lblAverage = makeLabel(c.frame3, "lblAverage", QString(), 120, 240, 660, 255, black, white);
    c.lblCount = makeLabel(c.frame3, "lblCount", QString(), 120, 480, 660, 255, white, black);

    c.frame1 = makeFrame(client, "Frame1", QCoreApplication::translate("MainWindow", "Book"), 120, 3720, 855, 855);
    c.lblBook = makeLabel(c.frame1, "lblBook", QString(), 120, 360, 585, 330, silver, black);
    c.frame2 = makeFrame(client, "Frame2", QCoreApplication::translate("MainWindow", "Test"), 120, 4680, 855, 855);
    c.lblPuzzle = makeLabel(c.frame2, "lblPuzzle", QString(), 120, 360, 600, 330, silver, black);

    c.PicBoard = new BoardWidget(client);
    // The board is only moved, never sized here, so its size is whatever BoardWidget gives itself.
    c.PicBoard->move(tw(1080), tw(240));

    // The five buttons share one row at top 5760 twips, and each caption's ampersand marks its
    // keyboard letter.
    c.cmdBack =
        makeButton(client, "cmdBack", QCoreApplication::translate("MainWindow", "&Back"), 1080, 5760, 1335, 495);
    c.cmdShowMe =
        makeButton(client, "cmdShowMe", QCoreApplication::translate("MainWindow", "&Show me"), 2520, 5760, 1215, 495);
    c.cmdReplay =
        makeButton(client, "cmdReplay", QCoreApplication::translate("MainWindow", "&Replay"), 3840, 5760, 1215, 495);
    c.cmdNext =
        makeButton(client, "cmdNext", QCoreApplication::translate("MainWindow", "&Forward"), 5160, 5760, 1455, 495);
    c.cmdTray = makeButton(client, "cmdTray", QCoreApplication::translate("MainWindow", "&Send to Tray"), 6720, 5760,
                           4695, 495);
    // The tray button's font is made explicitly non-bold whatever the client font gives it.
    QFont plain = c.cmdTray->font();
    plain.setBold(false);
    c.cmdTray->setFont(plain);

    c.frmTitle = makeFrame(client, "frmTitle", QString(), 6720, 0, 2655, 1695);
    // Only moved: ProgressGrid sizes itself to 167 x 88 pixels in its own constructor.
    c.MSFlexGrid1 = new ProgressGrid(client);
    c.MSFlexGrid1->move(tw(6840), tw(360));

    c.cmdAutoFinish = new WrapButton(QCoreApplication::translate("MainWindow", "&Finish for me..."), client);
    c.cmdAutoFinish->setObjectName(QStringLiteral("cmdAutoFinish"));
    placeInTwips(c.cmdAutoFinish, 6720, 1800, 1095, 3855);

    c.lblTalk = new TalkLabel(client);
    placeInTwips(c.lblTalk, 7920, 1800, 1455, 3795);
    c.announcer = new Announcer(client);

    c.frame6 = makeFrame(client, "Frame6", QCoreApplication::translate("MainWindow", "Books"), 9480, 0, 1935, 5655);
    // The vector is sized first so that each index 0 to Count-1 can be assigned in the loop.
    c.cmdSetBook.resize(Catalogue::Count);
    const CatalogueEntry *rows = Catalogue::entries();
    for (int i = 0; i < Catalogue::Count; ++i) {
        // Names run cmdSetBook_0, cmdSetBook_1 and so on. The left edge is fixed at 9600 twips
        // while the top comes from the catalogue row.
        const QByteArray name = "cmdSetBook_" + QByteArray::number(i);
        c.cmdSetBook[i] =
            makeButton(client, name.constData(), Catalogue::shownButtonCaption(i), 9600, rows[i].top, 1650, 255);
    }

    // Hidden until the authoring switch shows them.
    // Their letters are ones no menu takes (E, R and S all belong to menus).
    c.Command1 =
        makeButton(client, "Command1", QCoreApplication::translate("MainWindow", "Re&cord"), 120, 5880, 975, 375);
    c.cmdSave = makeButton(client, "cmdSave", QCoreApplication::translate("MainWindow", "Sa&ve"), 120, 5880, 735, 495);
    c.cmdEditBoard =
        makeButton(client, "cmdEditBoard", QCoreApplication::translate("MainWindow", "E&dit"), 0, 5760, 1095, 255);
    // Being disabled as well as hidden, none of the three reacts to a click or to its keyboard
    // letter until both are undone.
    for (QPushButton *hidden : {c.Command1, c.cmdSave, c.cmdEditBoard}) {
        hidden->setEnabled(false);
        hidden->hide();
    }
    c.imgIcon = new QLabel(client);
    c.imgIcon->setObjectName(QStringLiteral("imgIcon_1"));
    // The icon is scaled to 16 x 15 pixels before its label is hidden.
    c.imgIcon->setPixmap(QPixmap(QStringLiteral(":/icons/brennolix.png")).scaled(16, 15));
    placeInTwips(c.imgIcon, 120, 5940, 240, 225);
    c.imgIcon->setScaledContents(true);
    c.imgIcon->hide();

    // The grid and the book buttons lie over their frames.
    c.MSFlexGrid1->raise();
    for (QPushButton *b : std::as_const(c.cmdSetBook))
        b->raise();
    // The returned struct only points at the widgets; deleting client deletes them all.
    return c;
}
