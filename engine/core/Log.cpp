#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

void InitLogging(const std::filesystem::path& dataDirectory, bool verboseConsole) {
    std::vector<spdlog::sink_ptr> sinks;
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(verboseConsole ? spdlog::level::debug : spdlog::level::warn);
    sinks.push_back(console);
    if (!dataDirectory.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dataDirectory, error);
        try {
            auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(
                (dataDirectory / "nokthar.log").string(), true);
            file->set_level(spdlog::level::debug);
            sinks.push_back(file);
        } catch (const spdlog::spdlog_ex& failure) {
            console->log(spdlog::details::log_msg("nokthar", spdlog::level::warn, failure.what()));
        }
    }
    auto logger = std::make_shared<spdlog::logger>("nokthar", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::debug);
    // Warnings and errors reach the file at once: they are what a crash report needs.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

void ShutdownLogging() {
    if (auto logger = spdlog::default_logger())
        logger->flush();
}

}  // namespace engine
