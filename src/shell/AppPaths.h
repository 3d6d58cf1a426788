#pragma once

#include <QString>

// Where the program finds its own data: the install's share/brennolix, or the
// source tree's assets when it runs from the build folder.
struct AppPaths {
    QString soundFolder;       // "the program's folder" of the wave files
    QString shippedCollections; // collections to seed the user's data folder with

    static AppPaths locate();
};
