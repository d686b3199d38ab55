#ifndef FILEPROBE_H
#define FILEPROBE_H

#include <QObject>
#include <QUrl>

/*
 * What QML cannot see for itself: whether a name is taken in its folder.
 * A save dialog asks before it replaces what stands there.
 */
class FileProbe : public QObject {
    Q_OBJECT

public:
    explicit FileProbe(QObject* parent = nullptr);

    /* True when any directory entry stands at the local file url: a file, a
     * folder, or a link, even one that leads nowhere (saving would still
     * write through it or fail on it). False for an empty or non-local url. */
    Q_INVOKABLE bool entryExists(const QUrl& url) const;
    /* True when a plain file stands at the local file url itself: not a
     * link (whatever it leads to), folder, pipe or device. */
    Q_INVOKABLE bool isPlainFile(const QUrl& url) const;
};

#endif // FILEPROBE_H
