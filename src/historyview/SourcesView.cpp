/*
 * Shows where a collection's imported puzzles came from, as HTML in a read-only browser.
 * showSources reads the credits file, lists the puzzle on the board first and then a table of
 * every credit, and escapes each field. A link is made only from an http or https address that has
 * a host. The browser does not follow clicks itself: the anchorClicked handler checks isWebLink
 * again and then passes the address to openLink.
 */
#include "SourcesView.h"

#include "import/ImportCredits.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

namespace {
QString linkHtml(const QString &link)
{
    // StrictMode marks a malformed address invalid instead of repairing it, so isWebLink refuses
    // it and the text is shown escaped.
    const QUrl url(link, QUrl::StrictMode);
    if (!SourcesView::isWebLink(url))
        return link.toHtmlEscaped();
    // The href is the encoded form of the parsed URL, escaped again for the attribute, while the
    // visible text is the link as written.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QString::fromLatin1(url.toEncoded()).toHtmlEscaped(), link.toHtmlEscaped());
}

QString placeText(int place)
{
    // The place packs book and puzzle as book * 100 + puzzle, so 312 reads "Book 3, puzzle 12".
    return QCoreApplication::translate("SourcesView", "Book %1, puzzle %2").arg(place / 100).arg(place % 100);
}
} // namespace

SourcesView::SourcesView(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("txtSources"));
    setOpenLinks(false); // every click passes isWebLink again, whatever the page holds
    setMinimumHeight(90);
    openLink = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        // Checking openLink avoids calling an empty std::function, which would throw
        // bad_function_call.
        if (isWebLink(url) && openLink)
            openLink(url);
    });
}

bool SourcesView::isWebLink(const QUrl &link)
{
    const QString scheme = link.scheme().toLower();
    return link.isValid() && !link.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void SourcesView::showSources(const QString &collectionFile, int place)
{
    const QList<ImportCredits::Credit> credits = ImportCredits::read(collectionFile);
    const QString name = QFileInfo(collectionFile).completeBaseName().toHtmlEscaped();
    if (credits.isEmpty()) {
        // With no credits the page says so and returns early, so neither the board line nor the
        // table is built.
        setHtml(QStringLiteral("<p>%1</p>").arg(tr("No imported puzzles in %1.").arg(name)));
        setAccessibleName(toPlainText()); // read by Orca, as below
        return;
    }
    QString html;
    // Orca reads a read-only text as a label, by its name only, never its text: the
    // name says the puzzle on the board and how long the list is.
    QStringList said;
    for (const ImportCredits::Credit &c : credits) {
        // Every credit with the board's place gets its own line, so duplicates in the file all
        // show.
        if (c.place == place) {
            html += QStringLiteral("<p><b>%1</b> %2 (%3) %4</p>")
                        .arg(tr("On the board:"), c.source.toHtmlEscaped(), c.file.toHtmlEscaped(),
                             linkHtml(c.link));
            // said holds the same text unescaped, because the accessible name is plain text, not
            // HTML.
            said << QStringLiteral("%1 %2 (%3) %4").arg(tr("On the board:"), c.source, c.file, c.link);
        }
    }
    said << tr("Imported into %1:").arg(QFileInfo(collectionFile).completeBaseName())
         << tr("%1 puzzles.").arg(credits.size());
    setAccessibleName(said.join(QLatin1Char(' ')));
    html += QStringLiteral("<p>%1</p><table cellspacing=\"0\" cellpadding=\"3\">").arg(tr("Imported into %1:").arg(name));
    for (const ImportCredits::Credit &c : credits)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(placeText(c.place), c.source.toHtmlEscaped(), c.file.toHtmlEscaped(), linkHtml(c.link));
    setHtml(html + QStringLiteral("</table>"));
}
