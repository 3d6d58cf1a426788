#pragma once

#include <QImage>
#include <QString>
#include <optional>

// The print picture on disk. It is saved whole or not at all: the bytes go to a
// new file beside it, flushed to the disk, which is then renamed over the name.
// A link under that name is replaced by the file, never written through, so the
// picture cannot land on whatever the link points to.
namespace BitmapFile {

// Saves picture as a Windows bitmap. On failure the file that was there stays
// as it was, and the system's reason comes back ("No space left on device").
std::optional<QString> save(const QImage &picture, const QString &path);

// The picture saved under path; a null image when it is missing, unreadable, or
// not a plain file (a pipe or a device would block the reader or never end).
QImage load(const QString &path);

} // namespace BitmapFile
