#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The desktop's own "open a file" dialog (zenity or kdialog, whichever is installed), run
// beside the game so its frames go on; the chosen path comes back on the main thread, empty
// when the player cancelled.
class FilePicker {
public:
    using Chosen = std::function<void(const std::filesystem::path&)>;

    // The dialog program found on PATH; empty when the desktop has none.
    static std::string DialogProgram();
    // False (and nothing happens) when there is no dialog program or one is already open.
    static bool PickImage(const std::string& title, Chosen chosen);
    static bool IsOpen();
};

}  // namespace engine
