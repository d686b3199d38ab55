#include "FileProbe.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

FileProbe::FileProbe(QObject* parent) : QObject(parent) {}

namespace {

QString localPath(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

bool FileProbe::entryExists(const QUrl& url) const
{
    const QString path = localPath(url);
    if (path.isEmpty())
        return false;
    // exists() follows a link; a dangling link is an entry all the same.
    const QFileInfo info(path);
    return info.isSymLink() || info.exists();
}

bool FileProbe::isPlainFile(const QUrl& url) const
{
    const QString path = localPath(url);
    struct stat st;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}
