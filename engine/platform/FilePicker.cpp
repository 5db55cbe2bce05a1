/*
 * Runs the desktop's file dialog as a child process and brings its answer back to the main thread.
 * PickImage claims the `open` flag and starts a detached thread, which blocks in RunDialog until
 * the dialog ends and then posts the result to the runtime's main-thread queue. That posted task
 * frees the flag and calls the listener, so a Runtime must exist and its queue must be run.
 */
#include "engine/platform/FilePicker.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <spdlog/spdlog.h>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Runtime.h"

extern char** environ;

namespace engine {
namespace {

// One flag for the whole process, so there is at most one dialog at a time.
std::atomic<bool> open{false};

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// Runs the dialog with fixed arguments (no shell) and reads the one line it prints.
std::string RunDialog(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    // These pointers reach into `arguments`, which must stay unchanged until the spawn has
    // returned.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The read below sees the end only when all write ends are closed, so keeping this one would
    // hang the loop.
    close(pipeEnds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[512];
        ssize_t got = 0;
        while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0 && out.size() < 8192)
            out.append(buffer, static_cast<std::size_t>(got));
        int status = 0;
        // Collects the ended child so it doesn't linger as a zombie. Its exit status isn't used: a
        // cancel shows as empty output.
        waitpid(child, &status, 0);
    }
    close(pipeEnds[0]);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

}  // namespace

std::string FilePicker::DialogProgram() {
    for (const char* program : {"zenity", "kdialog"})
        if (OnPath(program))
            return program;
    return {};
}

bool FilePicker::IsOpen() {
    return open.load();
}

bool FilePicker::PickImage(const std::string& title, Chosen chosen) {
    const std::string program = DialogProgram();
    // The program is checked first, so a missing one never leaves the flag set.
    if (program.empty() || open.exchange(true))
        return false;
    std::vector<std::string> arguments =
        program == "zenity"
            ? std::vector<std::string>{program, "--file-selection", "--title=" + title,
                                       "--file-filter=Pictures | *.png *.PNG *.jpg *.jpeg *.JPG"}
            : std::vector<std::string>{program, "--title",           title, "--getopenfilename",
                                       ".",     "*.png *.jpg *.jpeg"};
    MainThreadQueue& mainThread = Runtime::Current().mainThread();
    // Counted before the thread starts and ended after the post, so the count spans the whole
    // dialog.
    BackgroundWork::Begin();
    std::thread([arguments = std::move(arguments), chosen = std::move(chosen), &mainThread] {
        const std::filesystem::path path = RunDialog(arguments);
        mainThread.Post([path, chosen] {
            // Cleared before the call, so the listener may open another dialog.
            open = false;
            chosen(path);
        });
        BackgroundWork::End();
    }).detach();
    return true;
}

}  // namespace engine
