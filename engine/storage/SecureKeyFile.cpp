/*
 * Loads the signing key from its file and makes one when there is none. ReadKey sorts what it
 * finds into four outcomes, and LoadOrCreate acts on them: it returns a good key, gives up on an
 * unreadable file without touching it, and moves a file of the wrong size aside before storing a
 * new key. A stored key is not used directly but read back on the next pass, so processes starting
 * together end up with the same one.
 */
#include "engine/storage/SecureKeyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <sodium.h>
#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/DurableFile.h"

namespace engine {

namespace {

// The split decides the file's fate: WrongSize proves the content is no key, while Failed proves
// nothing about it.
enum class ReadOutcome { Read, Missing, WrongSize, Failed };

// Fills bytes only on Read, and whatIsWrong only on WrongSize and Failed.
ReadOutcome ReadKey(const std::filesystem::path& file, SecureKey::Bytes& bytes,
                    std::string& whatIsWrong) {
    // O_NOFOLLOW makes open fail with ELOOP when the last path component is a symbolic link.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT)
            return ReadOutcome::Missing;
        whatIsWrong = errno == ELOOP
                          ? std::string(
                                "the key file is a symbolic link, and the game "
                                "reads its key only from a real file")
                          : std::string("cannot read the key file: ") + std::strerror(errno);
        return ReadOutcome::Failed;
    }
    // One byte more than a key, to tell a longer file from a key.
    unsigned char buffer[SecureKey::kSize + 1];
    std::size_t size = 0;
    // read may return fewer bytes than asked, so it repeats until end of file or a full buffer. A
    // 32-byte file gives 32, then 0, and passes; a 40-byte file stops at 33 and counts as too
    // long.
    while (size < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + size, sizeof buffer - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // A read error says nothing of the key's content (EISDIR, EIO): keep the file.
            whatIsWrong = std::string("cannot read the key file: ") + std::strerror(errno);
            ::close(fd);
            sodium_memzero(buffer, sizeof buffer);
            return ReadOutcome::Failed;
        }
        if (n == 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (size != SecureKey::kSize) {
        sodium_memzero(buffer, sizeof buffer);
        whatIsWrong = size > SecureKey::kSize
                          ? "key file is longer than a key"
                          : "key file holds " + std::to_string(size) + " bytes, not " +
                                std::to_string(SecureKey::kSize);
        return ReadOutcome::WrongSize;
    }
    std::memcpy(bytes.data(), buffer, SecureKey::kSize);
    sodium_memzero(buffer, sizeof buffer);
    return ReadOutcome::Read;
}

// Continues after short writes and interrupted calls; false means the file may hold only part of
// the key.
bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The key appears under its name complete or not at all: it is written to a private temporary
// file, flushed, then hard-linked into place, which fails rather than replace a key that another
// process stored first.
bool StoreNewKey(const std::filesystem::path& file, std::string& whatIsWrong) {
    // The process id keeps two running games off each other's temporary file. One left by a killed
    // process with the same id is unlinked first, or O_EXCL would refuse to create it.
    const std::filesystem::path temporary =
        file.string() + ".tmp-" + std::to_string(static_cast<long>(::getpid()));
    ::unlink(temporary.c_str());
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        whatIsWrong = std::string("cannot create the key file: ") + std::strerror(errno);
        return false;
    }
    SecureKey key = SecureKey::Random();
    // fchmod sets the mode whatever the umask is. The chain stops at the first failure, so fsync
    // runs only on a complete key, and the link below only after the flush.
    bool written =
        ::fchmod(fd, 0600) == 0 && WriteAll(fd, key.data(), SecureKey::kSize) && ::fsync(fd) == 0;
    // close stands first so that it runs even when writing has failed.
    written = ::close(fd) == 0 && written;
    if (!written) {
        whatIsWrong = std::string("cannot write the key file: ") + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    const bool linked = ::link(temporary.c_str(), file.c_str()) == 0;
    // Saved at once, since the unlink below may overwrite errno.
    const int linkError = errno;
    ::unlink(temporary.c_str());
    // EEXIST means another process stored its key first. That counts as success, because the
    // caller reads the file back and takes that key.
    if (!linked && linkError != EEXIST) {
        whatIsWrong = std::string("cannot store the key file: ") + std::strerror(linkError);
        return false;
    }
    // Flushing the file does not cover its directory entry, so the new name needs a flush of its
    // own.
    DurableFile::SyncDirectory(file.parent_path());
    return true;
}

}  // namespace

std::string SecureKeyFile::FileName() {
    return Application::productName() + ".key";
}

// With no key file, the first pass stores one and the second reads it. Either key or whyUnusable
// is set on return.
SecureKeyFile::Loaded SecureKeyFile::LoadOrCreate(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path file = dataDirectory / FileName();
    SecureKey::Bytes bytes{};
    std::string whatIsWrong;
    Loaded loaded;
    // Whoever stored a key first wins, so the key in use is always the one read back from the
    // file; a second attempt covers a damaged file that was just replaced.
    for (int attempt = 0; attempt < 3; ++attempt) {
        switch (ReadKey(file, bytes, whatIsWrong)) {
            case ReadOutcome::Read:
                loaded.key = SecureKey(bytes);
                sodium_memzero(bytes.data(), bytes.size());
                return loaded;
            case ReadOutcome::Failed:
                loaded.whyUnusable = whatIsWrong;
                return loaded;
            case ReadOutcome::WrongSize:
                if (!DamagedFile::MoveAside(file, whatIsWrong)) {
                    loaded.whyUnusable = whatIsWrong;
                    return loaded;
                }
                [[fallthrough]];
            case ReadOutcome::Missing:
                if (!StoreNewKey(file, whatIsWrong)) {
                    loaded.whyUnusable = whatIsWrong;
                    return loaded;
                }
                // Stays set through the pass that reads the key, so the caller can tell that older
                // signed values may no longer verify.
                loaded.created = true;
                break;
        }
    }
    // Reached when three passes each found the file missing or of the wrong size, even after
    // storing a key.
    loaded.whyUnusable = "the key file keeps changing under the game";
    return loaded;
}

}  // namespace engine
