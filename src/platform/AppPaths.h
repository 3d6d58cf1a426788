#pragma once

#include <QString>

// Where the program finds its own data: the nearest share/brennolix in the
// executable's folder or above it. Installed, that is <prefix>/share/brennolix
// beside <prefix>/bin; a build folder holds the same layout beside the
// executable (linked to the source tree's assets). No path of the build machine
// is compiled in, so an installed or packaged program works wherever it lands.
struct AppPaths {
    QString soundFolder;        // "the program's folder" of the wave files: share/brennolix itself
    QString shippedCollections; // collections to seed the user's data folder with
    QString helpFolder;         // the feedback page and anything it links to

    // programFolder: the folder of the executable.
    static AppPaths locate(const QString &programFolder);
    // The data of the running program.
    static AppPaths locate();
};
