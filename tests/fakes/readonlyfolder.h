#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarnwick::test {

// Makes a folder read-only while it lives, as it is to a user who may not write it. Root writes
// wherever it likes, so for root the calling thread also sets aside the capability to override
// file permissions, and takes it back at the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        ::chmod(m_folder.constData(), 0555);
        if (capabilities(SYS_capget) && (m_data[0].effective & kOverride)) {
            m_data[0].effective &= ~kOverride;
            m_setAside = capabilities(SYS_capset);
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_setAside) {
            m_data[0].effective |= kOverride;
            capabilities(SYS_capset);
        }
        ::chmod(m_folder.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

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

private:
    static constexpr __u32 kOverride = 1u << CAP_DAC_OVERRIDE;

    bool capabilities(long call)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(call, &header, m_data) == 0;
    }

    QByteArray m_folder;
    __user_cap_data_struct m_data[2] = {};
    bool m_setAside = false;
};

} // namespace tarnwick::test
