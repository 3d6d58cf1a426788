/*
 * Reads and writes the program's settings as section/key texts in one QSettings store, supplying
 * fallbacks for the start-up keys and the frame geometry. Every save is synced at once.
 * setAsideUnreadable works on a file path rather than the store, renaming a file that is no
 * settings text so that the first save starts a fresh file instead of rewriting the user's bytes.
 */
#include "SettingsStore.h"

#include "TextNumber.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringDecoder>

Settings::Settings(QSettings &store) : m_store(store) {}

QString Settings::get(const QString &section, const QString &key, const QString &fallback) const
{
    // In INI format, QSettings stores "Section/key" as key under [Section].
    return m_store.value(section + QLatin1Char('/') + key, fallback).toString();
}

void Settings::save(const QString &section, const QString &key, const QString &value)
{
    m_store.setValue(section + QLatin1Char('/') + key, value);
    // sync after each write puts it on disk at once rather than at the store's later flush.
    m_store.sync();
}

QString Settings::startup(const char *key, const char *fallback) const
{
    const QString text = get(QStringLiteral("Startup"), QLatin1String(key), QLatin1String(fallback));
    // The fallback given to get covers only a missing key. A key present but empty comes back
    // empty and is replaced here.
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

QString Settings::colorText() const
{
    return startup("color", DefaultColor);
}
QString Settings::speedText() const
{
    return startup("speed", DefaultSpeed);
}
QString Settings::talkText() const
{
    return startup("talk", DefaultTalk);
}
QString Settings::pieces() const
{
    return startup("pieces", DefaultPieces);
}

QString Settings::sound()
{
    const QString text = get(QStringLiteral("Startup"), QStringLiteral("sound"), QLatin1String(SoundOn));
    if (!text.isEmpty())
        return text;
    saveSound(QLatin1String(SoundOn));
    return QLatin1String(SoundOn);
}

void Settings::saveColor(int color)
{
    save(QStringLiteral("Startup"), QStringLiteral("color"), QString::number(color));
}
void Settings::saveSpeed(float seconds)
{
    save(QStringLiteral("Startup"), QStringLiteral("speed"), floatToText(seconds));
}
void Settings::saveTalk(const QString &flag)
{
    save(QStringLiteral("Startup"), QStringLiteral("talk"), flag);
}
void Settings::savePieces(const QString &name)
{
    save(QStringLiteral("Startup"), QStringLiteral("pieces"), name);
}
void Settings::saveSound(const QString &state)
{
    save(QStringLiteral("Startup"), QStringLiteral("sound"), state);
}

int Settings::frameGeometry(const char *key, int fallback) const
{
    const QString text = get(QStringLiteral("Settings"), QLatin1String(key), QString());
    // An empty text covers both a missing key and an empty one, and either gives the fallback.
    return text.isEmpty() ? fallback : textToInt(text);
}

void Settings::saveFrameGeometry(const char *key, int twips)
{
    save(QStringLiteral("Settings"), QLatin1String(key), QString::number(twips));
}

namespace {
// Why the bytes are no settings file of ours, or nothing when they read well.
std::optional<QString> unreadable(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return QCoreApplication::translate("Settings", "it is not text");
    for (const QChar c : text) {
        // Tab, carriage return and line feed are the only characters below 0x20 that a settings
        // text may hold.
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return QCoreApplication::translate("Settings", "it holds control characters");
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // A line passes when it is blank, a ";" or "#" comment, a "[section]", or has "=" after at
        // least one character. So "speed=5" passes and "=5" fails.
        const bool fine = line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')) ||
                          (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) ||
                          line.indexOf(QLatin1Char('=')) > 0;
        if (!fine)
            return QCoreApplication::translate("Settings", "line %1 is no section, setting or comment").arg(i + 1);
    }
    return std::nullopt;
}
} // namespace

std::optional<QString> Settings::setAsideUnreadable(const QString &path)
{
    QFile file(path);
    // A missing file needs no setting aside.
    if (!file.exists())
        return std::nullopt;
    std::optional<QString> why;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt; // unreadable by us: Qt reads nothing and writes nothing back either
    why = unreadable(file.readAll());
    file.close();
    if (!why) {
        // A second check after the line test: QSettings' own parse status.
        const QSettings parsed(path, QSettings::IniFormat);
        if (parsed.status() != QSettings::NoError)
            why = QCoreApplication::translate("Settings", "its format is broken");
    }
    if (!why)
        return std::nullopt;
    QString kept = path + QStringLiteral(".bad");
    // The first free name wins: ".bad", then ".bad.2", ".bad.3" and so on.
    for (int n = 2; QFile::exists(kept); ++n)
        kept = path + QStringLiteral(".bad.%1").arg(n);
    // If the rename fails, the file stays where it is, and the message warns that the first save
    // will replace it.
    if (!file.rename(kept))
        return QCoreApplication::translate(
                   "Settings", "The settings file \"%1\" cannot be read (%2) and cannot be set aside (%3): "
                               "the program starts from its default settings, and saving one will replace it.")
            .arg(path, *why, file.errorString());
    return QCoreApplication::translate("Settings",
                                       "The settings file \"%1\" cannot be read (%2). It is kept as \"%3\", and the "
                                       "program starts from its default settings.")
        .arg(path, *why, kept);
}
