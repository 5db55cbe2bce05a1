/*
 * Replaces, creates, reads and sets aside whole files. Write and CreateIfAbsent both build the
 * complete contents in a temporary file first and differ in the last step: rename replaces the
 * target, while link refuses a name already taken. The temporary lies in the target's directory
 * because neither call works across file systems.
 */
#include "engine/net/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/core/BoundedFile.h"

namespace engine {

namespace {

// The contents in a flushed file of this writer's own beside `path` ("<name>.tmp-XXXXXX"), so
// two processes writing the same file at once never share a temporary. Empty on failure.
std::filesystem::path WriteTemporary(const std::filesystem::path& path, std::string_view contents,
                                     std::string& why) {
    // An error here is not reported on its own; if the directory is really missing, creating the
    // temporary fails next and gives the reason.
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    std::string pattern = path.string() + ".tmp-XXXXXX";
    // The six X are replaced in place, so from here on `pattern` holds the file's real name.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot create temporary file: ") + std::strerror(errno);
        return {};
    }
    auto failed = [&](const std::string& what) {
        // The reason is taken first, because close and unlink may change errno.
        why = what + std::strerror(errno);
        ::close(fd);
        ::unlink(pattern.c_str());
        return std::filesystem::path();
    };
    // mkostemp creates the file readable by its owner only; the finished file should be readable
    // by others too.
    if (::fchmod(fd, 0644) != 0)
        return failed("cannot set the temporary file's mode: ");
    std::size_t written = 0;
    while (written < contents.size()) {
        // write may take fewer bytes than offered: if 4 of 10 go through, the next call offers the
        // remaining 6. EINTR means a signal came before anything was written, so the same call is
        // repeated.
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed("write failed: ");
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the file gets its final name, or a crash could leave that
    // name on incomplete contents.
    if (::fsync(fd) != 0)
        return failed("flush failed: ");
    // This path does not use `failed`, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        why = std::string("flush failed: ") + std::strerror(errno);
        ::unlink(pattern.c_str());
        return {};
    }
    return pattern;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents,
                       std::string* error) {
    std::string why;
    const std::filesystem::path temporary = WriteTemporary(path, contents, why);
    // With an empty name `why` is already set and rename is not tried.
    if (temporary.empty() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        if (!temporary.empty()) {
            why = std::string("rename failed: ") + std::strerror(errno);
            ::unlink(temporary.c_str());
        }
        if (error)
            *error = path.string() + ": " + why;
        return false;
    }
    return true;
}

AtomicFile::Created AtomicFile::CreateIfAbsent(const std::filesystem::path& path,
                                               std::string_view contents, std::string* error) {
    std::string why;
    const std::filesystem::path temporary = WriteTemporary(path, contents, why);
    if (temporary.empty()) {
        if (error)
            *error = path.string() + ": " + why;
        return Created::Failed;
    }
    // link checks for the name and creates it in one step, so two processes cannot both succeed.
    // After success the unlink below removes just the extra name, and the file stays.
    const bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked)
        return Created::Written;
    if (linkError == EEXIST)
        return Created::AlreadyThere;
    if (error)
        *error = path.string() + ": cannot put it in place: " + std::strerror(linkError);
    return Created::Failed;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path,
                                            std::size_t maxBytes) {
    BoundedFile::Read read = BoundedFile::ReadAll(path, maxBytes);
    // A missing file is an ordinary case and stays quiet; other failures are logged, though the
    // caller gets nothing either way.
    if (!read.contents && !read.missing)
        spdlog::error("{}: {}", path.string(), read.error);
    return std::move(read.contents);
}

void AtomicFile::KeepAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = path.string() + ".damaged";
    std::error_code ec;
    // An older ".damaged" file of the same name is replaced.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        spdlog::error("{}: could not keep the damaged file aside: {}", path.string(), ec.message());
    } else {
        spdlog::warn("{}: damaged, kept as {}", path.string(), aside.string());
    }
}

}  // namespace engine
