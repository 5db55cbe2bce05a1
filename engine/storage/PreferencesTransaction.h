#pragma once

namespace engine {

// While one lives, the writes to both preference stores reach the disk together when it ends,
// or not at all: a process killed in between leaves none of them. Writes made during it are not
// on disk until then. Only one at a time; a second one made inside the first joins it.
class PreferencesTransaction {
public:
    PreferencesTransaction();
    ~PreferencesTransaction();
    PreferencesTransaction(const PreferencesTransaction&) = delete;
    PreferencesTransaction& operator=(const PreferencesTransaction&) = delete;

private:
    bool began_ = false;  ///< this one opened the transaction and closes it
};

}  // namespace engine
