#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace safety {

// The calling thread without the capabilities that let root read and write any file, so a
// chmod'ed file or folder refuses the game as it refuses a player's own account. The game's
// stores open their files on the calling thread. Restored when the object goes.
class WithoutFileAccessOverride {
public:
    WithoutFileAccessOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2];
        std::memcpy(lowered, saved_, sizeof lowered);
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutFileAccessOverride() {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutFileAccessOverride(const WithoutFileAccessOverride&) = delete;
    WithoutFileAccessOverride& operator=(const WithoutFileAccessOverride&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// A tiny disk of its own (tmpfs) that a test can fill to the last byte, free again, or turn
// read-only. Mounting needs root; `mounted()` says whether the machine allowed it.
class SmallDisk {
public:
    static constexpr const char* kSize = "512k";

    SmallDisk() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nokthar-disk-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        path_ = pattern;
        const std::string options = std::string("size=") + kSize + ",mode=0755";
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            whyNot_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNotMounted() const { return whyNot_; }
    const std::filesystem::path& path() const { return path_; }

    // Writes a filler until the disk refuses another byte.
    void Fill() {
        const auto filler = path_ / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        const std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    void Free() {
        std::error_code ignored;
        std::filesystem::remove(path_ / "filler", ignored);
    }
    bool Remount(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        const std::string options = std::string("size=") + kSize;
        return ::mount("tmpfs", path_.c_str(), "tmpfs", flags, options.c_str()) == 0;
    }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string whyNot_;
};

}  // namespace safety
