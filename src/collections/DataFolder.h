#pragma once

#include <QString>
#include <QStringList>

// Where the collection files live. They are read and written by bare name in
// the current directory; when that folder holds no "mates1.txt" the per-user
// data folder is used instead, seeded with every shipped collection that is
// not there yet (never overwriting the user's progress) and made current.
struct DataFolder {
    // Returns the folder made current, or an empty text when the current one is kept.
    // shipped: the folder holding the collections installed with the program.
    static QString choose(const QString &currentDir, const QString &userDataDir, const QString &shipped,
                          QStringList *problems = nullptr);
};
