#pragma once

#include <QString>
#include <optional>

class QSettings;

// Every setting of the program in one place, over one QSettings store
// (IniFormat, user scope, "Brennolix"/"Brennolix" in production).
// An empty stored text counts as missing for the five start-up keys.
class Settings {
  public:
    explicit Settings(QSettings &store);

    static constexpr const char *DefaultColor = "10079436";
    static constexpr const char *DefaultSpeed = "0";
    static constexpr const char *DefaultTalk = "0";
    static constexpr const char *DefaultPieces = "Standard";
    static constexpr const char *SoundOn = "Sound is on";
    static constexpr const char *SoundOff = "Sound is off";

    // Raw texts, defaults applied (and empty treated as missing).
    QString colorText() const;
    QString speedText() const;
    QString talkText() const;
    QString pieces() const;
    // Empty "sound" is replaced by "Sound is on" and stored back at once.
    QString sound();

    void saveColor(int color);
    void saveSpeed(float seconds);
    void saveTalk(const QString &flag);
    void savePieces(const QString &name);
    void saveSound(const QString &state);

    // Place and size in twips of the feedback frame window; missing keys give the fallback.
    int frameGeometry(const char *key, int fallback) const;
    void saveFrameGeometry(const char *key, int twips);

    // A settings file that is not one (not text, or lines that are no section, key or
    // comment: a disk error, another program's file) would be rewritten as escapes by
    // the first save. Renames it to path + ".bad" (".bad.2", ... when taken) so that the
    // program starts from defaults and the user's bytes stay; returns the message
    // saying so, or nothing when the file reads well or is missing.
    static std::optional<QString> setAsideUnreadable(const QString &path);

    // Plain access for the rare caller with its own key.
    QString get(const QString &section, const QString &key, const QString &fallback) const;
    void save(const QString &section, const QString &key, const QString &value);

  private:
    QString startup(const char *key, const char *fallback) const;
    QSettings &m_store;
};
