#include "FileProbe.h"

#include <QFileInfo>

FileProbe::FileProbe(QObject* parent) : QObject(parent) {}

bool FileProbe::entryExists(const QUrl& url) const
{
    if (!url.isLocalFile())
        return false;
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return false;
    // exists() follows a link; a dangling link is an entry all the same.
    const QFileInfo info(path);
    return info.isSymLink() || info.exists();
}
