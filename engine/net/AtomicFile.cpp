#include "engine/net/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents,
                       std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error)
            *error = path.string() + ": " + what;
        return false;
    };
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(std::string("cannot create temporary file: ") + std::strerror(errno));
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return fail("write failed: " + why);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temporary.c_str());
        return fail(std::string("flush failed: ") + std::strerror(errno));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(temporary.c_str());
        return fail("rename failed: " + why);
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void AtomicFile::KeepAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = path.string() + ".damaged";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        spdlog::error("{}: could not keep the damaged file aside: {}", path.string(), ec.message());
    } else {
        spdlog::warn("{}: damaged, kept as {}", path.string(), aside.string());
    }
}

}  // namespace engine
