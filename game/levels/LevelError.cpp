/*
 * Builds the file:line:column prefix, dropping the column when it is 0 and both when line is 0.
 */
#include "game/levels/LevelError.h"

namespace game {

std::string LevelError::ToString() const {
    std::string text = file;
    if (line > 0) {
        text += ':' + std::to_string(line);
        if (column > 0)
            text += ':' + std::to_string(column);
    }
    return text + ": " + message;
}

}  // namespace game
