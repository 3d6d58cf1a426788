#pragma once

#include "SystemInfo.h"

#include <QDialog>
#include <functional>

// frmAbout: the program's title, version and description, and a button that
// starts the host's system-information tool. It reads no training state.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget *parent = nullptr);

    static constexpr int Major = 3, Minor = 0, Revision = 0;

    // Where the tool is looked for and how it is started; tests replace them.
    SystemInfo::StoreReader store = SystemInfo::readNoStore;
    std::function<QString(const QString &)> findOnPath;
    std::function<bool(const QString &program)> startProgram;
    std::function<void(const QString &message)> report;

    void StartSysInfo();
    // Escape closes the box as its close box does (a plain reject would only hide it).
    void reject() override
    {
        QDialog::reject();
        close();
    }

  protected:
    void paintEvent(QPaintEvent *event) override;
};
