#include "ProgressGrid.h"
#include "SplashWindow.h"
#include "WindowSession.h"
#include "about/AboutBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>

// Under a dark Fusion palette every text stays readable and no panel stays light;
// only the board and the score labels keep their own colours. Under the usual light
// palette the panels keep the colours they were drawn with.
class TestDarkPalette : public QObject {
    Q_OBJECT

    // WCAG's contrast ratio of two colours: 1 (the same) to 21 (black on white).
    static double contrast(const QColor &a, const QColor &b)
    {
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double x = luminance(a), y = luminance(b);
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    }

    static QPalette darkPalette()
    {
        QPalette p;
        const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::AlternateBase, window);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Button, window);
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::ToolTipBase, base);
        p.setColor(QPalette::ToolTipText, text);
        p.setColor(QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(QPalette::HighlightedText, Qt::white);
        return p;
    }

    // The labels whose colours say something (status, pass mark, scores, book, test).
    static bool keepsItsColours(const QWidget *w)
    {
        static const QStringList meaning{"lblStatus", "lblGrade", "lblAverage", "lblCount", "lblBook", "lblPuzzle",
                                         "PicBoard",  "Picture1", "picIcon"};
        return meaning.contains(w->objectName());
    }

    // Every text-bearing widget of the window: its text readable on its background, and
    // (unless its colours carry meaning) that background dark.
    static void checkReadable(QWidget *top)
    {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : std::as_const(widgets)) {
            if (!w->isVisibleTo(top) || w->inherits("QScrollBar"))
                continue;
            const bool button = qobject_cast<QAbstractButton *>(w) != nullptr;
            const QPalette &p = w->palette();
            const QColor back = p.color(button ? QPalette::Button : w->backgroundRole());
            const QColor fore = p.color(button ? QPalette::ButtonText : w->foregroundRole());
            const QString what = top->objectName() + "/" + w->objectName() + " " + w->metaObject()->className();
            QVERIFY2(contrast(back, fore) >= 4.5, qPrintable(what + QString(" contrast %1").arg(contrast(back, fore))));
            if (!keepsItsColours(w))
                QVERIFY2(back.lightness() < 128, qPrintable(what + " stays light"));
        }
        for (auto *grid : top->findChildren<ProgressGrid *>()) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem *heading = grid->item(0, c);
                QVERIFY(heading);
                QVERIFY2(contrast(heading->background().color(), heading->foreground().color()) >= 4.5,
                         qPrintable(heading->text()));
                QVERIFY(heading->background().color().lightness() < 128);
            }
        }
    }

  private Q_SLOTS:
    void initTestCase()
    {
        Q_INIT_RESOURCE(app); // the splash's pictures
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void everyWindowIsReadableWhenDark()
    {
        QApplication::setPalette(darkPalette());
        WindowSession s;
        checkReadable(s.window.get());
        SplashWindow splash;
        checkReadable(&splash);
        AboutBox about;
        checkReadable(&about);
        // A look at the whole window, for a person to judge.
        if (const QByteArray folder = qgetenv("BRENNOLIX_SHOTS"); !folder.isEmpty()) {
            s.window->grab().save(QString::fromLocal8Bit(folder) + "/main-dark.png");
            splash.grab().save(QString::fromLocal8Bit(folder) + "/splash-dark.png");
            about.grab().save(QString::fromLocal8Bit(folder) + "/about-dark.png");
        }
    }

    void panelsKeepTheirColoursWhenLight()
    {
        WindowSession s;
        // A darker grey than the Parts give, so the white headings read at 4.5:1.
        QCOMPARE(s.find<QGroupBox>("Frame6")->palette().color(QPalette::Window), QColor(102, 102, 102));
        QCOMPARE(s.find<QWidget>("lblTalk")->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(s.find<ProgressGrid>("MSFlexGrid1")->item(0, 1)->background().color(), QColor(212, 208, 200));
    }
};

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
