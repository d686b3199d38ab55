#ifndef FILEPLACEMENT_H
#define FILEPLACEMENT_H

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

/*
 * Where the bytes of a saved file go, and how the file takes its name at the
 * end. The bytes go into a file of their own in the name's folder (unnamed
 * where the file system has such files, else under a fresh name that nobody
 * else can have opened), which takes the name only once it is whole and on
 * the disk: a save that fails or is given up leaves nothing behind, and a
 * file it would have replaced keeps its contents. A replaced file's
 * permissions go to the new one; a new name gets those the umask leaves.
 *
 * Only a target that is neither a regular file nor a folder (a device such
 * as /dev/null, a pipe) is written directly, as nothing can be put in its
 * place; a pipe that no program reads is refused at once rather than waited
 * on.
 *
 * A file written under another name is created readable by its owner only
 * and takes its final permissions before it takes the name: a private
 * file's new contents are never readable by others, not even for a moment.
 *
 * The caller opens, writes through write() and then places the file, or
 * discards it; failure() says in words what failed first.
 */
class FilePlacement {
public:
    enum Mode {
        /* The file takes the place of whatever has the name (through a
         * link, the link's target). */
        Replace,
        /* The name must be free, of a file and of a link; the file is put
         * there only if it still is, so that nothing is ever written
         * through a name that appeared meanwhile. */
        CreateNew,
        /* For a file saved beside one the user chose: the name may be free
         * or hold a regular file, which is replaced; a link (dangling or
         * not), a pipe, a device, a socket or a folder is refused, at the
         * open and again when the file is put in place. */
        ReplaceFile,
    };

    /* The longest file name, in bytes, that the common file systems take. */
    static constexpr int kMaxNameBytes = 255;

    FilePlacement(const QString& name, Mode mode);
    /* Gives up a file not yet placed. */
    ~FilePlacement();
    FilePlacement(const FilePlacement&) = delete;
    FilePlacement& operator=(const FilePlacement&) = delete;

    /* Opens the file the bytes go to; false, with failure() and maybe
     * nameTaken(), when the name is refused or nothing can be opened. */
    bool open();
    /* The open file's descriptor; -1 otherwise. A pipe's or a device's
     * does not wait when it is full: write through write(). */
    int descriptor() const { return m_descriptor; }
    /* Writes len bytes: gives the count that went (all of them, or those
     * that went before the file refused more) or -1 when none went and the
     * file refused them; writeError() then says why. A pipe whose reader
     * has left refuses the bytes with "Broken pipe" rather than ending the
     * process (SIGPIPE is held back in the writing thread for the write,
     * whatever the process does with it otherwise); a pipe or a device that
     * takes no byte for stallLimit() refuses them too, so that a reader
     * that stopped reading never holds the writing thread for long. */
    qint64 write(const char* data, qint64 len);
    /* Why the last write() stopped short, in words; empty after one that
     * wrote everything. */
    QString writeError() const { return m_writeError; }
    /* How long, in milliseconds, a write to a pipe or a device waits while
     * nothing is taken before it gives up. */
    static constexpr int kStallLimitMs = 10000;
    int stallLimit() const { return m_stallLimitMs; }
    void setStallLimit(int milliseconds) { m_stallLimitMs = milliseconds; }
    bool isOpen() const { return m_descriptor >= 0; }
    /* The target itself is written (a device, a pipe). */
    bool isDirect() const { return m_direct; }

    /* Puts the written file at its name: on the disk first, then in place
     * in one step where the file system allows it. False, with failure(),
     * when it cannot go there; nothing of it is then left. */
    bool place();
    /* Gives the file up: nothing of it is left. */
    void discard();

    QString name() const { return m_name; }
    /* Where the file goes: the name, or for Replace through links their
     * target; set by open(). */
    QString target() const { return m_target; }
    /* What failed first, in words naming the file (empty while nothing has). */
    QString failure() const { return m_failure; }
    /* CreateNew found the name taken (by a file or a link), at the open or
     * when the file was to be put in place. */
    bool nameTaken() const { return m_nameTaken; }

private:
    bool openReplacing();
    bool openNew();
    bool openBeside();
    /* Opens a target that is no regular file; false with the failure kept,
     * except when a regular file is found there after all: *regular is then
     * set, and *found describes that file. */
    bool openDirect(bool* regular, struct stat* found);
    /* Gives the file being written its final permissions. */
    void keepMode(mode_t mode);
    /* Opens the file the bytes go to: replaced describes the file it is to
     * replace, whose permissions it takes; null for a new name. */
    bool openTemporary(const struct stat* replaced);
    /* A fresh name in the target's folder, opened for reading and writing,
     * readable by its owner only. */
    int openNamedTemporary(QString* path, int* error);
    /* write() to a pipe or a device: without waiting, and polling while it
     * takes nothing, up to the stall limit. */
    qint64 writeDirect(const char* data, qint64 len);
    /* ReplaceFile: false, with the failure kept, unless the name is free or
     * holds a regular file (*held, which old then describes). */
    bool besideNameUsable(const QString& doing, struct stat* old, bool* held);
    /* Replace and ReplaceFile: the temporary file by its own name in the
     * folder, ready to be renamed over the target. */
    bool nameTemporary();
    /* Closes the temporary file, saying whether its writes went through;
     * keepOpen leaves another descriptor of it for a link or a copy. */
    bool closeTemporary(bool keepOpen);
    bool placeReplacing();
    bool placeNew();
    /* CreateNew where the file system neither renames without replacing
     * nor links: the name itself is created exclusively and the finished
     * bytes copied into it. */
    bool copyToNewName(int from);
    void removeTemporary();
    void closeDescriptor();
    bool refuse(const QString& what);
    bool refuseWithErrno(const QString& doing, int error);
    bool refuseTaken();

    QString m_name;
    Mode m_mode;
    QString m_target;
    QString m_temporary;    /* the temporary file's path; empty while it has no name */
    int m_descriptor = -1;
    bool m_direct = false;
    bool m_nameTaken = false;
    int m_stallLimitMs = kStallLimitMs;
    QString m_failure;
    QString m_writeError;
};

#endif // FILEPLACEMENT_H
