#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

namespace engine {

// What asking for a state did.
enum class StateChange { Changed, Unchanged, Unknown };

// Named states ("Freeze", "Run" and those the game defines) that change a component's tuning while
// they are on. Each state is a change applied on top of the base tuning; several can be on at once
// and are applied in the order they were defined, so the result does not depend on the order they
// were switched on. Switching states never changes the base tuning itself.
template <typename Tuning>
class NamedStates {
public:
    using Change = std::function<void(Tuning&)>;

    void Define(std::string name, Change change) {
        for (State& state : states_) {
            if (state.name == name) {
                state.change = std::move(change);
                return;
            }
        }
        states_.push_back({std::move(name), std::move(change), false});
    }

    StateChange Set(std::string_view name, bool on) {
        for (State& state : states_) {
            if (state.name != name)
                continue;
            if (state.on == on)
                return StateChange::Unchanged;
            state.on = on;
            return StateChange::Changed;
        }
        spdlog::warn("no first-person state named \"{}\"", name);
        return StateChange::Unknown;
    }
    bool IsOn(std::string_view name) const {
        return std::any_of(states_.begin(), states_.end(),
                           [&](const State& state) { return state.on && state.name == name; });
    }
    // The names of the states that are on, in definition order.
    std::vector<std::string> active() const {
        std::vector<std::string> names;
        for (const State& state : states_) {
            if (state.on)
                names.push_back(state.name);
        }
        return names;
    }

    Tuning Apply(Tuning base) const {
        for (const State& state : states_) {
            if (state.on)
                state.change(base);
        }
        return base;
    }

private:
    struct State {
        std::string name;
        Change change;
        bool on = false;
    };
    std::vector<State> states_;
};

}  // namespace engine
