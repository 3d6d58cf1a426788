#include "SettingsStore.h"

#include "TextNumber.h"

#include <QSettings>

Settings::Settings(QSettings &store) : m_store(store) {}

QString Settings::get(const QString &section, const QString &key, const QString &fallback) const
{
    return m_store.value(section + QLatin1Char('/') + key, fallback).toString();
}

void Settings::save(const QString &section, const QString &key, const QString &value)
{
    m_store.setValue(section + QLatin1Char('/') + key, value);
    m_store.sync();
}

QString Settings::startup(const char *key, const char *fallback) const
{
    const QString text = get(QStringLiteral("Startup"), QLatin1String(key), QLatin1String(fallback));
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
    return text.isEmpty() ? fallback : textToInt(text);
}

void Settings::saveFrameGeometry(const char *key, int twips)
{
    save(QStringLiteral("Settings"), QLatin1String(key), QString::number(twips));
}
