/*
 * Checks the shipped translation catalogues against the texts the sources mark for translation
 * today, then checks how a language is chosen and how the running window looks in each shipped
 * language. initTestCase runs lupdate over the sources into a temporary catalogue, and read()
 * parses it into a map keyed by context, source and comment; catalogueIsComplete holds each
 * shipped catalogue up against that map. languageIsChosen drives Translations::install with lists
 * of user-interface languages. windowFollowsLANGUAGE reruns this same binary as a child process
 * for each row, with LANGUAGE and a marker variable set; the child builds the window and reads its
 * texts. cleanup removes every translator after each run so one language never leaks into the next
 * row.
 */
#include "TalkLabel.h"
#include "Translations.h"
#include "WindowSession.h"
#include "core/Drill.h"
#include "help/HelpGuide.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>

// The catalogues against the sources, and the window in each shipped language.
class TestTranslations : public QObject {
    Q_OBJECT

    struct Message {
        QString translation;
        QString type; // "unfinished", "vanished", "obsolete" or empty when done
    };
    using Catalogue = QHash<QString, Message>; // keyed by context, source and comment

    // Streams the XML: the last <name> seen is the context, and each <message> start clears
    // source, comment and message so nothing carries over from the message before. An entry is
    // stored only on the </message> end tag, under context, source and comment joined by '\x1f',
    // so equal sources with different comments stay apart; a repeated key keeps the later message.
    // A file that cannot be opened gives an empty catalogue, which the caller then reports as
    // every text missing.
    static Catalogue read(const QString &path)
    {
        Catalogue messages;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return messages;
        QXmlStreamReader xml(&file);
        QString context, source, comment;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                // readElementText leaves the reader on the end tag of the element it read, so the
                // end tags of source, comment and translation never reach this check.
                if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                    messages.insert(context + '\x1f' + source + '\x1f' + comment, message);
                continue;
            }
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                source.clear();
                comment.clear();
                message = {};
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The type attribute must be taken before readElementText, which moves the reader
                // off the start element that carries the attributes.
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText();
            }
        }
        return messages;
    }

    // Finds each percent sign followed by one digit and sorts the list, so a translation may
    // reorder markers but must use the same ones the same number of times: "%2 of %1" gives [%1,
    // %2] and matches a source "%1 of %2".
    static QStringList placeholders(const QString &text)
    {
        QStringList found;
        static const QRegularExpression marker(QStringLiteral("%\\d"));
        for (const auto &m : marker.globalMatch(text))
            found << m.captured();
        found.sort();
        return found;
    }

    // QKeySequence::mnemonic is empty when the text has no single '&' before a character, so a
    // text whose only ampersands are "&&" counts as having no mnemonic.
    static bool hasMnemonic(const QString &text) { return !QKeySequence::mnemonic(text).isEmpty(); }

    // QLocale reads the environment once a process: each language of the window test gets a
    // process of its own, started as the program is, under LANGUAGE.
    static bool inChild() { return !qEnvironmentVariableIsEmpty("BRENNOLIX_TRANSLATIONS_CHILD"); }

    // Only translators parented to the application are found; languageIsChosen counts exactly
    // these children, so each row must start with none.
    static void removeTranslators()
    {
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    // Filled once by initTestCase and left empty in a child process.
    Catalogue m_fromSources;

  private Q_SLOTS:
    // What the sources ask for now, by the same lupdate the refresh target runs.
    void initTestCase()
    {
        // A child runs only the window test, so it skips the slow lupdate run.
        if (inChild())
            return;
        // The directory and fresh.ts are deleted when dir goes out of scope, after read has copied
        // everything out.
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(BRENNOLIX_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                       QStringLiteral(BRENNOLIX_SOURCES), QStringLiteral("-ts"), fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        m_fromSources = read(fresh);
        // A lower bound catches an lupdate run that succeeded but extracted few or no texts.
        QVERIFY(m_fromSources.size() > 250);
    }
    void cleanup() { removeTranslators(); }

    void catalogueIsComplete_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "fr", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // Every text of the sources is there and finished, with the same %N and a mnemonic
    // wherever the English has one; nothing the sources no longer say lingers.
    void catalogueIsComplete()
    {
        QFETCH(QString, language);
        const Catalogue shipped = read(QStringLiteral(BRENNOLIX_TRANSLATIONS "/brennolix_%1.ts").arg(language));
        QStringList faults;
        // Each source text gets at most one fault line, from the first check it fails: missing,
        // then unfinished (any type attribute, or an empty translation), then placeholders, then
        // mnemonic.
        for (auto it = m_fromSources.cbegin(); it != m_fromSources.cend(); ++it) {
            // Field 1 between the '\x1f' separators is the source text, which reads better in a
            // fault line than the whole key.
            const QString source = it.key().section('\x1f', 1, 1);
            const auto found = shipped.constFind(it.key());
            if (found == shipped.cend())
                faults << QStringLiteral("missing: ") + source;
            else if (!found->type.isEmpty() || found->translation.isEmpty())
                faults << QStringLiteral("not finished: ") + source;
            else if (placeholders(found->translation) != placeholders(source))
                faults << QStringLiteral("placeholders differ: ") + source;
            else if (hasMnemonic(found->translation) != hasMnemonic(source))
                faults << QStringLiteral("mnemonic differs: ") + source;
        }
        // The reverse pass flags entries the shipped file still keeps, obsolete ones included,
        // that lupdate no longer produces.
        for (auto it = shipped.cbegin(); it != shipped.cend(); ++it)
            if (!m_fromSources.contains(it.key()))
                faults << QStringLiteral("no longer in the sources: ") + it.key().section('\x1f', 1, 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // An entry naming no shipped language is skipped ("pt-BR", "pt", then "es" loads es), but an
    // English entry ahead of a shipped one means no translator at all; locale forms such as
    // "fr_CA.UTF-8" count by their language part.
    void languageIsChosen_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("locale form") << QStringList{"fr_CA.UTF-8"} << "fr";
        QTest::newRow("first we ship") << QStringList{"pt-BR", "pt", "es"} << "es";
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("none we ship") << QStringList{"pt-BR", "ja"} << "";
        QTest::newRow("empty") << QStringList{} << "";
    }
    void languageIsChosen()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, loaded);
        QCOMPARE(Translations::install(*qApp, uiLanguages), loaded);
        // A translator child exists exactly when a language code came back.
        QCOMPARE(qApp->findChildren<QTranslator *>().isEmpty(), loaded.isEmpty());
        // The shipped list is expected in alphabetical order.
        QCOMPARE(Translations::shipped(), (QStringList{"de", "es", "fr"}));
    }

    // The "en" row has no catalogue, so it checks that the English texts, with their own
    // mnemonics, come through untouched.
    void windowFollowsLANGUAGE_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("talkEnd");
        QTest::addColumn<QString>("soundOff");
        QTest::addColumn<QString>("guideHeading");
        QTest::newRow("de") << QByteArray("de")
                            << QStringList{"&Datei",        "Dru&cken", "Tem&po",       "&Optionen", "&Ton",
                                           "&Zurücksetzen", "&Hilfe",   "&Rückmeldung", "Ü&ber"}
                            << "<- Klicken Sie auf „Lösung“, um die Antwort zu sehen.\r"
                            << "Ton ist aus"
                            << "So wird gespielt";
        QTest::newRow("fr") << QByteArray("fr")
                            << QStringList{"&Fichier",       "&Imprimer", "&Vitesse",      "&Options", "&Son",
                                           "&Réinitialiser", "&Aide",     "&Commentaires", "À &propos"}
                            << "<- Cliquez sur « Solution » pour voir la réponse.\r"
                            << "Son coupé"
                            << "Comment jouer";
        QTest::newRow("es") << QByteArray("es")
                            << QStringList{"&Archivo",   "&Imprimir", "&Velocidad",   "&Opciones", "&Sonido",
                                           "&Reiniciar", "A&yuda",    "&Comentarios", "Acerca &de"}
                            << "<- Haga clic en «Solución» para ver la respuesta.\r"
                            << "Sin sonido"
                            << "Cómo se juega";
        QTest::newRow("en") << QByteArray("en") << QStringList{"&File",  "&Print", "&Speed",    "&Options", "S&ound",
                                                               "&Reset", "&Help",  "F&eedBack", "&About"}
                            << "<- Click on the Show me button to see the answer.\r"
                            << "Sound is off"
                            << "How to play";
    }
    // The program's start as main() makes it, under LANGUAGE: menus, the talk panel and the guide
    // in that language; the stored sound state stays the English key older files hold.
    void windowFollowsLANGUAGE()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, menus);
        QFETCH(QString, talkEnd);
        QFETCH(QString, soundOff);
        QFETCH(QString, guideHeading);
        // The parent reruns this binary for just this function and row, given as "function:tag",
        // with merged channels so the child's own failure messages end up in the verify message.
        if (!inChild()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
            env.insert(QStringLiteral("BRENNOLIX_TRANSLATIONS_CHILD"), QStringLiteral("1"));
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("windowFollowsLANGUAGE:") + QLatin1String(QTest::currentDataTag())});
            QVERIFY(child.waitForFinished(120000));
            const QByteArray output = child.readAll();
            // "3 passed" counts initTestCase, this row and cleanupTestCase, so a child that ran no
            // row, or skipped it, fails here even with exit code 0.
            QVERIFY2(child.exitCode() == 0 && output.contains("Totals: 3 passed, 0 failed"), output.constData());
            return;
        }
        // Installed before the WindowSession is made, so the window's texts are looked up with the
        // translator in place.
        Translations::installForSystem(*qApp);
        WindowSession s;
        QStringList shown;
        for (QAction *a : s.window->menuBar()->actions())
            shown << a->text();
        QCOMPARE(shown, menus);
        QVERIFY2(s.find<TalkLabel>("lblTalk")->text().endsWith(talkEnd),
                 qPrintable(s.find<TalkLabel>("lblTalk")->text()));

        // The toggle button lives in a separate top-level window opened by the sound menu item,
        // hence the search over all top-level widgets.
        s.menu("mnuSound")->trigger();
        QPushButton *toggle = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = w->findChild<QPushButton *>("cmdToggleSound"))
                toggle = b;
        QVERIFY(toggle);
        toggle->click();
        QCOMPARE(toggle->text(), soundOff);
        // A new QSettings is opened for each check so the value comes from the file as it stands
        // after that click.
        QSettings check(s.filePath("Brennolix.ini"), QSettings::IniFormat);
        QCOMPARE(check.value("Startup/sound").toString(), QString("Sound is off"));
        toggle->click();
        QSettings again(s.filePath("Brennolix.ini"), QSettings::IniFormat);
        QCOMPARE(again.value("Startup/sound").toString(), QString("Sound is on"));
        // Closed before the help guide is built, so the next step works with only the guide added.
        toggle->window()->close();

        HelpGuide guide;
        QVERIFY(guide.findChild<QTextBrowser *>("guideText")->toPlainText().startsWith(guideHeading));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
