/*
 * Gives storage tests a temporary directory, a capture of the default spdlog logger, and functions
 * that read, write or list files and run SQL on a database. The two classes do their work in the
 * constructor and undo it in the destructor, so their lifetime is the scope of the effect.
 */
#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

namespace storage_test {

// A fresh directory per case, removed afterwards.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string;
        // afterwards pattern holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "nokthar-prefs-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TemporaryDirectory() {
        // The error_code overload reports file system errors instead of throwing; a throw out of a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Routes every log line of the case into memory so a test can read what was said.
class LogCapture {
public:
    // The ring keeps the newest 256 messages, so a case that logs more loses its oldest lines.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        previous_ = spdlog::default_logger();
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        logger->set_level(spdlog::level::trace);
        // LinesAt matches the level name and the space at the start of a line, so it must change
        // with this pattern. The level is spdlog's full name, such as "warning".
        sink_->set_pattern("%l %v");
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    std::vector<std::string> Lines() const { return sink_->last_formatted(); }
    std::string Text() const {
        std::string text;
        for (const auto& line : Lines())
            text += line;
        return text;
    }
    std::vector<std::string> LinesAt(const std::string& level) const {
        std::vector<std::string> matching;
        for (const auto& line : Lines())
            if (line.rfind(level + " ", 0) == 0)
                matching.push_back(line);
        return matching;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};

// What a player with the sqlite3 tool could do to the file behind the game's back.
inline void RawSql(const std::filesystem::path& database, const std::string& sql) {
    sqlite3* handle = nullptr;
    // Without the create flag a missing database fails here instead of appearing as a new empty
    // file. ASSERT leaves just this helper; the calling test runs on.
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error);
    // Copied because the text is freed before the last assertion prints it.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(handle);
    ASSERT_EQ(result, SQLITE_OK) << message;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& contents) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << contents;
}

// Files in the directory whose name starts with the prefix.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& directory,
                                                            const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            found.push_back(entry.path());
    // directory_iterator gives entries in no fixed order, so sorting lets tests rely on positions.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace storage_test
