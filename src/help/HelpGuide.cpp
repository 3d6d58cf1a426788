#include "HelpGuide.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

// The guide is compiled into the program with its pictures; a test links it without main().
static void initAppResources()
{
    Q_INIT_RESOURCE(app);
}

HelpGuide::HelpGuide(QWidget *parent) : QWidget(parent, Qt::Window)
{
    static const bool resources = (initAppResources(), true);
    Q_UNUSED(resources);
    setObjectName(QStringLiteral("helpGuide"));
    setWindowTitle(QCoreApplication::translate("HelpGuide", "Brennolix Guide"));
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("guideText"));
    m_text->setOpenExternalLinks(true);
    // The catalogue names the guide's page in its language; the English one stands in for a missing page.
    QFile page(QCoreApplication::translate("HelpGuide", ":/help/guide.html", "the guide's page in this language"));
    if (!page.exists())
        page.setFileName(QStringLiteral(":/help/guide.html"));
    m_text->setHtml(page.open(QIODevice::ReadOnly)
                        ? QString::fromUtf8(page.readAll())
                        : QCoreApplication::translate("HelpGuide", "The guide could not be read from the program."));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // About forty lines of sixty words' width: the whole key table shows without scrolling sideways.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 40);
    m_text->setFocus();
}

void showHelpReminder(QWidget *parent, const QString &userColour, const std::function<void()> &openGuide)
{
    QMessageBox box(
        QMessageBox::NoIcon, QStringLiteral("Brennolix"),
        QCoreApplication::translate("HelpGuide", "Click on the square where %1 should move.").arg(userColour),
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("helpReminder"));
    QPushButton *more = box.addButton(QCoreApplication::translate("HelpGuide", "More..."), QMessageBox::ActionRole);
    more->setObjectName(QStringLiteral("helpMore"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == more && openGuide)
        openGuide();
}
