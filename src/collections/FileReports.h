#pragma once

#include <QString>
#include <optional>

class UserInterface;

// One message per failure of a collection file, however many reads or writes
// meet it: a read error is shown until a read succeeds again, a save error
// until a save succeeds, and neither while the other one stands.
class FileReports {
  public:
    explicit FileReports(UserInterface &ui) : m_ui(ui) {}

    void reportReadResult(const std::optional<QString> &error);
    void reportSaveResult(const std::optional<QString> &error);

  private:
    void report(const std::optional<QString> &error, QString &standing, const QString &other);
    UserInterface &m_ui;
    QString m_readError;
    QString m_saveError;
};
