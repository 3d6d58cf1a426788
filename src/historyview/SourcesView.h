#pragma once

#include <QTextBrowser>
#include <functional>

// "Sources": where the imported puzzles of a collection came from, read from
// the credits file an import writes beside it; the puzzle on the board first
// when an import placed it. The file is the user's to edit, so nothing in it
// is trusted: text is shown as text, and only http and https links are links.
class SourcesView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit SourcesView(QWidget *parent = nullptr);

    // collectionFile: the collection's file; place: book * 100 + puzzle on the board, 0 for none.
    void showSources(const QString &collectionFile, int place);

    // Opens a link clicked; the desktop's browser unless a test replaces it.
    std::function<void(const QUrl &)> openLink;

    // A web address worth a link; anything else (javascript:, file:, a program) stays text.
    static bool isWebLink(const QUrl &link);
};
