#pragma once

#include <vector>

namespace game {

// What the registry needs of a message table, whatever its signature.
class MessageTableBase {
public:
    virtual ~MessageTableBase() = default;
    virtual void Clear() = 0;  // drops every handler of every id
};

// Every message table of the process, so that a scene change can wipe them all at once.
class MessageTableRegistry {
public:
    static void registerTable(MessageTableBase& table);
    static void clearAllTables();

private:
    static std::vector<MessageTableBase*>& Tables();
};

}  // namespace game
