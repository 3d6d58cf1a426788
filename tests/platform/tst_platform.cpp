/*
 * Tests the platform helpers. textToNumber and textToInt read a leading number out of free text,
 * roundHalfEven rounds ties to the even neighbour, floatToText writes a float so that it reads
 * back as the same number, and checkHost judges the host from its family and version. Settings
 * reads and writes the Startup values through a QSettings file, fills in defaults for missing or
 * empty values, and moves an unreadable file aside under a .bad name that does not overwrite
 * earlier ones.
 */
#include "platform/HostCheck.h"
#include "platform/SettingsStore.h"
#include "platform/TextNumber.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

class TestPlatform : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The rows set the reading rules: spaces among the digits are skipped, reading stops at the
    // first character that cannot continue the number, no digits gives 0, an exponent without
    // digits is dropped, too large gives a signed infinity and too small gives 0.
    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "100" << 100.0;
        QTest::newRow("spaces anywhere") << " 1 0 " << 10.0;
        QTest::newRow("padded field") << "3          " << 3.0;
        QTest::newRow("trailing text") << "80 percent" << 80.0;
        QTest::newRow("no digits") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("float") << "0.0151" << 0.0151;
        QTest::newRow("negative") << "-5x" << -5.0;
        QTest::newRow("exponent") << "1e-3" << 0.001;
        QTest::newRow("dangling exponent") << "12e" << 12.0;
        QTest::newRow("digits stop at letter") << "12a4" << 12.0;
        QTest::newRow("beyond a double") << "1e400" << std::numeric_limits<double>::infinity();
        QTest::newRow("beyond a double, negative") << "-1e400" << -std::numeric_limits<double>::infinity();
        // 400 nines overflow a double just as a written exponent does, and an exponent too long
        // for a long still gives infinity.
        QTest::newRow("400 digits") << QString(400, '9') << std::numeric_limits<double>::infinity();
        QTest::newRow("exponent beyond a long") << "1e99999999999999999999" << std::numeric_limits<double>::infinity();
        // 1e-400, and a 1 after 400 zeros behind the point, both lie below a double's least value
        // and read as 0.
        QTest::newRow("below a double's least") << "1e-400" << 0.0;
        QTest::newRow("below, without an exponent") << "0." + QString(400, '0') + "1" << 0.0;
        QTest::newRow("large digits, small exponent") << "1" + QString(400, '0') + "e-500" << 0.0;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // The leading :: reaches the free function, which the test slot of the same name would
        // otherwise hide.
        QCOMPARE(::textToNumber(text), value);
    }

    // Numbers no int can hold read as not a number instead of converting with undefined behaviour.
    void textToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Fractions are cut toward zero, and a value outside int's range, infinity included, reads
        // as 0.
        QTest::newRow("book field") << "3          " << 3;
        QTest::newRow("cut toward zero") << "-2.7" << -2;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // The value is written as a long long cast to int, because the literal 2147483648 on its
        // own does not fit an int.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("book 1e11") << "1e11" << 0;
        QTest::newRow("puzzle 4.1e100") << "4.1e100" << 0;
        QTest::newRow("MainLeft 1e30") << "1e30" << 0;
        QTest::newRow("infinity") << "1e400" << 0;
        QTest::newRow("one past the largest") << "2147483648" << 0;
    }
    void textToInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(::textToInt(text), value);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        // 200 / 3 is 66.67, plainly 67; on exact halves 62.5 goes down to the even 62, 63.5 goes
        // up to 64 and 0.5 goes down to 0.
        QTest::newRow("2 of 3") << 200.0 / 3 << 67;
        QTest::newRow("1 of 2") << 50.0 << 50;
        QTest::newRow("5 of 8") << 62.5 << 62;
        QTest::newRow("63.5") << 63.5 << 64;
        QTest::newRow("0.5") << 0.5 << 0;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(int(::roundHalfEven(value)), rounded);
    }

    void floatTextReadsBack()
    {
        // 0.015100002 lies close to 0.0151, so the text must carry enough digits to keep the two
        // apart.
        for (float f : {0.0001f, 0.0151f, 0.015100002f, 1.0f / 3.0f, 0.0f, 12.5f}) {
            const QString text = floatToText(f);
            QCOMPARE(float(::textToNumber(text)), f);
        }
    }

    void hostCheck_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("message");
        const QString nt = "This program will not work on NT versions earlier then 3.51";
        const QString other = "This program is intended only for use with 32-bit Windows versions.";
        // NT before 3.51 fails with its own message; NT 3.51 or later, the 32-bit consumer family
        // and Linux run with an empty message; any other family fails with the general message.
        QTest::newRow("NT 3.50") << int(HostFamily::NT) << 3 << 50 << false << nt;
        QTest::newRow("NT 3.51") << int(HostFamily::NT) << 3 << 51 << true << QString();
        QTest::newRow("NT 4.0") << int(HostFamily::NT) << 4 << 0 << true << QString();
        QTest::newRow("consumer 4.10") << int(HostFamily::Consumer32) << 4 << 10 << true << QString();
        QTest::newRow("linux 6.1") << int(HostFamily::Linux) << 6 << 1 << true << QString();
        QTest::newRow("other") << int(HostFamily::Other) << 1 << 0 << false << other;
    }
    void hostCheck()
    {
        QFETCH(int, family);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, runs);
        QFETCH(QString, message);
        const HostVerdict verdict = checkHost(HostFamily(family), major, minor);
        QCOMPARE(verdict.runs, runs);
        QCOMPARE(verdict.message, message);
    }

    void thisHostRuns()
    {
        const HostFacts host = currentHost();
        // Whatever host the tests run on must pass its own check.
        QVERIFY(checkHost(host.family, host.major, host.minor).runs);
    }

    void settingsDefaultsAndEmptyTexts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        {
            // The store and Settings live inside this block, so the QSettings destructor writes
            // the file before the raw reader below opens it.
            QSettings store(path, QSettings::IniFormat);
            Settings settings(store);
            QCOMPARE(settings.colorText(), QString("10079436"));
            QCOMPARE(settings.speedText(), QString("0"));
            QCOMPARE(settings.talkText(), QString("0"));
            QCOMPARE(settings.pieces(), QString("Standard"));
            // Empty stored texts count as missing; an empty "sound" is replaced and stored at once.
            for (const char *key : {"color", "speed", "talk", "pieces", "sound"})
                settings.save("Startup", key, "");
            QCOMPARE(settings.colorText(), QString("10079436"));
            QCOMPARE(settings.pieces(), QString("Standard"));
            QCOMPARE(settings.sound(), QString("Sound is on"));
            // Speed and colour are saved over the emptied texts, so the raw reader below sees the
            // new values.
            settings.saveSpeed(0.0151f);
            settings.saveColor(255);
        }
        QSettings raw(path, QSettings::IniFormat);
        QCOMPARE(raw.value("Startup/sound").toString(), QString("Sound is on"));
        QCOMPARE(raw.value("Startup/color").toString(), QString("255"));
        // The speed text is read back as a float rather than compared as text, so any form that
        // reads back exactly passes.
        QCOMPARE(float(::textToNumber(raw.value("Startup/speed").toString())), 0.0151f);
    }

    // A settings file that is no settings file is set aside whole, said once, and
    // the program starts from defaults; a good one, or none, is left alone.
    void unreadableSettingsAreSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("setAside");
        // The noise comes from a generator with a fixed seed, so every run writes the same 200 KB.
        QByteArray noise(200 * 1024, '\0');
        QRandomGenerator generator(24);
        for (char &c : noise)
            c = char(generator.bounded(256));
        QTest::newRow("200 KB of random bytes") << noise << true;
        // The explicit length keeps the bytes that follow the embedded NUL; without it the array
        // would end at that NUL.
        QTest::newRow("a NUL in a value") << QByteArray("[Startup]\ncolor=1\0\n", 20) << true;
        QTest::newRow("a line that is nothing") << QByteArray("[Startup]\nspeed=0.01\nwhat is this\n") << true;
        // Comments, CR LF line ends, blank lines and a second section all count as readable.
        QTest::newRow("ours, with comments and CR LF")
            << QByteArray("; mine\r\n[Startup]\r\nspeed=0.01\r\ncolor=255\r\n\r\n[Settings]\r\nTop=1\r\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void unreadableSettingsAreSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, setAside);
        QTemporaryDir dir;
        const QString path = dir.filePath("Brennolix.ini");
        // With no file at all, setAsideUnreadable returns an empty result.
        QVERIFY(!Settings::setAsideUnreadable(path));       // none at all: nothing to say
        // A .bad from before is written as well, so an unreadable file must go to .bad.2 and leave
        // the older one in place.
        for (const QString &name : {path, path + ".bad"}) { // an earlier .bad is kept too
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name == path ? bytes : QByteArray("older"));
        }
        const auto message = Settings::setAsideUnreadable(path);
        // Whether a message came back is the whole verdict on whether the file was set aside.
        QCOMPARE(bool(message), setAside);
        QFile kept(path + ".bad.2");
        if (!setAside) {
            QVERIFY(!kept.exists());
            return;
        }
        QVERIFY2(message->contains(kept.fileName()), qPrintable(*message));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        // The original path is gone: the file was moved, not copied.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!Settings::setAsideUnreadable(path)); // said once
        // A fresh store at the emptied path starts from the defaults.
        QSettings store(path, QSettings::IniFormat);
        Settings settings(store);
        QCOMPARE(settings.colorText(), QString("10079436"));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
