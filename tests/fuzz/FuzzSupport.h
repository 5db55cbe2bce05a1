#pragma once

#include <linux/capability.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

namespace fuzz {

// The parsers log every refusal; at thousands of inputs a second that is only noise.
inline void SilenceLog() {
    spdlog::set_level(spdlog::level::off);
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// One scratch directory per fuzzing process, for parsers that only read from a file.
inline const std::filesystem::path& ScratchDirectory() {
    static const std::filesystem::path directory = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "nokthar-fuzz-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        return std::filesystem::path(pattern);
    }();
    return directory;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view contents) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// What stands where a reader expects its file. A player's folder can hold anything under the
// file's name, so an input whose first byte is one of these markers puts that there instead.
enum class InputShape { File, Directory, Unreadable, Pipe };
inline constexpr unsigned char kDirectoryMarker = 0xFF;
inline constexpr unsigned char kUnreadableMarker = 0xFE;
inline constexpr unsigned char kPipeMarker = 0xFD;

// Root reads any file whatever its mode; the fuzzing process gives that up once, so that an
// unreadable input is unreadable to the reader as it is to a player.
inline void GiveUpFileAccessOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        data[capability / 32].effective &= ~(1u << (capability % 32));
        data[capability / 32].permitted &= ~(1u << (capability % 32));
    }
    ::syscall(SYS_capset, &header, data);
}

// Puts the input at `file` in the shape its first byte asks for; a plain file otherwise.
inline InputShape PlaceInput(const std::filesystem::path& file, std::string_view input) {
    std::error_code ignored;
    std::filesystem::remove_all(file, ignored);
    const unsigned char marker = input.empty() ? 0 : static_cast<unsigned char>(input.front());
    switch (marker) {
        case kDirectoryMarker:
            std::filesystem::create_directory(file, ignored);
            WriteFile(file / "inside", input.substr(1));
            return InputShape::Directory;
        case kUnreadableMarker:
            WriteFile(file, input.substr(1));
            std::filesystem::permissions(file, std::filesystem::perms::none, ignored);
            return InputShape::Unreadable;
        case kPipeMarker:
            ::mkfifo(file.c_str(), 0644);
            return InputShape::Pipe;
        default:
            WriteFile(file, input);
            return InputShape::File;
    }
}

}  // namespace fuzz
