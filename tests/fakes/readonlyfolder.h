#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarnwick::test {

// Gives a folder other permissions while it lives, as they are to a user who is not root. Root
// reads and writes wherever it likes, so for root the calling thread also sets aside the
// capabilities to override file permissions, and takes them back at the end.
class FolderPermissions {
public:
    FolderPermissions(const QString& folder, mode_t mode) : m_folder(QFile::encodeName(folder))
    {
        ::chmod(m_folder.constData(), mode);
        if (capabilities(SYS_capget) && (m_data[0].effective & kOverride)) {
            m_held = m_data[0].effective & kOverride;
            m_data[0].effective &= ~kOverride;
            m_setAside = capabilities(SYS_capset);
        }
    }
    ~FolderPermissions()
    {
        if (m_setAside) {
            m_data[0].effective |= m_held;
            capabilities(SYS_capset);
        }
        ::chmod(m_folder.constData(), 0755);
    }
    FolderPermissions(const FolderPermissions&) = delete;
    FolderPermissions& operator=(const FolderPermissions&) = delete;

protected:
    QByteArray m_folder;

private:
    static constexpr __u32 kOverride = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

    bool capabilities(long call)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(call, &header, m_data) == 0;
    }

    __user_cap_data_struct m_data[2] = {};
    __u32 m_held = 0;
    bool m_setAside = false;
};

// Makes a folder read-only while it lives, as it is to a user who may not write it.
class ReadOnlyFolder : public FolderPermissions {
public:
    explicit ReadOnlyFolder(const QString& folder) : FolderPermissions(folder, 0555) {}

    // Whether the folder refuses a new file now.
    bool holds() const
    {
        const QByteArray probe = m_folder + "/probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.constData());
        return false;
    }
};

} // namespace tarnwick::test
