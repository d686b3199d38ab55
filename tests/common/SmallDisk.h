#ifndef SMALLDISK_H
#define SMALLDISK_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

/*
 * A disk of a few hundred KiB, a tmpfs mounted on a temporary folder for one
 * test and unmounted after it, to see saves meet a full disk or a read-only
 * one. Mounting takes root (CI runs as root); elsewhere a test skips with
 * why():
 *
 *     SmallDisk disk(256 * 1024);
 *     if (!disk.mounted())
 *         GTEST_SKIP() << qPrintable(disk.why());
 */
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes)
    {
        if (!m_dir.isValid()) {
            m_why = QStringLiteral("no temporary folder for a small disk");
            return;
        }
        const QByteArray where = QFile::encodeName(m_dir.path());
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            m_why = QStringLiteral("cannot mount a small disk on %1 (%2): the test needs root")
                        .arg(m_dir.path(), QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    /* Every entry on the disk, hidden ones too, by name. */
    QStringList entries() const
    {
        return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    /* Writes a file of n bytes of a pattern; gives its contents, or an empty
     * array when the disk did not take them all. */
    QByteArray put(const QString& name, qint64 n) const
    {
        QByteArray bytes(int(n), Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7 + 3) & 0xFF);
        QFile f(filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != n || !f.flush())
            return QByteArray();
        return bytes;
    }

    /* Fills the disk with a file of that name until it takes no more. */
    void fill(const QString& name) const
    {
        QFile f(filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) {
        }
    }

    QByteArray contents(const QString& name) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    /* From now on nothing can be written to the disk. */
    bool makeReadOnly() const
    {
        return ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
            == 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

#endif // SMALLDISK_H
