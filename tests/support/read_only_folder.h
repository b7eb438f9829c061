// Fault injection for file operations. While an OrdinaryUserAccess lives, this
// thread's file operations are checked as for an ordinary user: root passes every
// permission check, so as root the home folder is handed to the user "nobody" and
// this thread's file-system identity becomes nobody. While a ReadOnlyFolder lives,
// a folder has no write permission for that user.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <cerrno>
#include <optional>
#include <dirent.h>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

class OrdinaryUserAccess {
public:
    // `home` is the test's own home folder; as root everything in it changes
    // owner, so that no folder on the way is closed to the user. Anything the test
    // then takes away from the user it must take away as the owner, nobody.
    explicit OrdinaryUserAccess(const QString &home)
    {
        if (geteuid() != 0) {
            m_active = true;
            return;
        }
        if (!handOver(home))
            return;
        // setfsuid() and setfsgid() act on the calling thread only, the one that
        // drives the test, and drop the capabilities that override permission
        // bits until the identity is root's again.
        m_dumpable = prctl(PR_GET_DUMPABLE);
        m_oldFsgid = gid_t(setfsgid(kNobody));
        m_oldFsuid = uid_t(setfsuid(kNobody));
        m_switched = true;
        m_active = currentFsuid() == kNobody;
    }

    ~OrdinaryUserAccess()
    {
        if (m_switched) {
            setfsuid(m_oldFsuid);
            setfsgid(m_oldFsgid);
            prctl(PR_SET_DUMPABLE, m_dumpable);
        }
    }

    OrdinaryUserAccess(const OrdinaryUserAccess &) = delete;
    OrdinaryUserAccess &operator=(const OrdinaryUserAccess &) = delete;

    // The permission bits now bind this thread's file operations.
    bool active() const { return m_active; }

private:
    static constexpr uid_t kNobody = 65534;

    static uid_t currentFsuid() { return uid_t(setfsuid(uid_t(-1))); }

    static bool handOver(const QString &home)
    {
        if (lchown(QFile::encodeName(home).constData(), kNobody, kNobody) != 0)
            return false;
        QDirIterator entries(home, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            if (lchown(QFile::encodeName(entries.next()).constData(), kNobody, kNobody) != 0)
                return false;
        }
        return true;
    }

    uid_t m_oldFsuid = 0;
    gid_t m_oldFsgid = 0;
    int m_dumpable = 1;
    bool m_switched = false;
    bool m_active = false;
};

class ReadOnlyFolder {
public:
    // `home` is the test's own home folder, holding `folder`.
    ReadOnlyFolder(const QString &home, const QString &folder)
        : m_folder(QFile::encodeName(folder))
    {
        struct stat status {};
        if (stat(m_folder.constData(), &status) != 0)
            return;
        m_oldMode = status.st_mode & 07777;
        m_access.emplace(home);
        if (!m_access->active())
            return;
        if (chmod(m_folder.constData(), m_oldMode & ~mode_t(0222)) != 0)
            return;
        m_modeChanged = true;
        m_active = folderIsReadOnly();
    }

    // The mode goes back while the identity is still the folder's owner's.
    ~ReadOnlyFolder()
    {
        if (m_modeChanged)
            chmod(m_folder.constData(), m_oldMode);
    }

    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // The user can list the folder but cannot make a file in it.
    bool active() const { return m_active; }

private:
    bool folderIsReadOnly() const
    {
        DIR *listing = opendir(m_folder.constData());
        if (!listing)
            return false;
        closedir(listing);
        const QByteArray probe = m_folder + "/.write-probe";
        const int fd = open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            unlink(probe.constData());
            return false;
        }
        return errno == EACCES;
    }

    QByteArray m_folder;
    mode_t m_oldMode = 0;
    std::optional<OrdinaryUserAccess> m_access;  // ends after the destructor has put the mode back
    bool m_modeChanged = false;
    bool m_active = false;
};
