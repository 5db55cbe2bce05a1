#include "game/core/MessageTableRegistry.h"

#include <algorithm>

namespace game {

std::vector<MessageTableBase*>& MessageTableRegistry::Tables() {
    // Never destroyed: tables live for the whole process and may be cleared during shutdown.
    static auto* tables = new std::vector<MessageTableBase*>();
    return *tables;
}

void MessageTableRegistry::registerTable(MessageTableBase& table) {
    auto& tables = Tables();
    if (std::find(tables.begin(), tables.end(), &table) == tables.end())
        tables.push_back(&table);
}

void MessageTableRegistry::clearAllTables() {
    for (MessageTableBase* table : Tables())
        table->Clear();
}

}  // namespace game
