/*
 * Opens a file, checks its type and size through the open descriptor, then reads it into a buffer
 * of the size found. Every refusal returns early with an error text and no contents, so a caller
 * recognises success by contents holding a value, even an empty one.
 */
#include "engine/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

BoundedFile::Read BoundedFile::ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    Read read;
    // Non-blocking, so a pipe in the file's place cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        read.missing = errno == ENOENT;
        read.error = std::string("cannot open the file: ") + std::strerror(errno);
        return read;
    }
    // Closes the descriptor on each return below, refusals included.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    // Asks the descriptor, not the path, so the checks apply to the file being read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        read.error = std::string("the file cannot be read: ") + std::strerror(errno);
        return read;
    }
    if (S_ISDIR(status.st_mode)) {
        read.error = "the file is a directory";
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.error = "the file is not a regular file (a device or a pipe)";
        return read;
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes) {
        read.error = "the file is " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(maxBytes) + " it may have";
        return read;
    }
    std::string contents(static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    // A file that grows while it is read is cut at the limit, not followed.
    while (got < contents.size()) {
        const ssize_t n = ::read(fd, contents.data() + got, contents.size() - got);
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.error = std::string("the file cannot be read: ") + std::strerror(errno);
            return read;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // A file that shrank after the size check ends early: 100 bytes expected and 60 read leaves
    // 60, without trailing zeros.
    contents.resize(got);
    read.contents = std::move(contents);
    return read;
}

}  // namespace engine
