#pragma once

#include "Platform/Engine/AnimatorState.h"
#include "Platform/Engine/AnimatorStateTransition.h"

#include <deque>
#include <string>

namespace Engine {

// A state machine: its states, the transitions from any state (checked before the current state's
// own) and the state it starts in (the first state when none is named).
struct AnimatorControllerLayer {
    std::string name;
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateTransition> anyStateTransitions;
    std::string defaultState;

    AnimatorState& AddState(std::string stateName, float length = 1.0f, bool loop = false)
    {
        states.emplace_back();
        AnimatorState& state = states.back();
        state.name = std::move(stateName);
        state.length = length;
        state.loop = loop;
        return state;
    }

    AnimatorStateTransition& AddAnyStateTransition(std::string destination)
    {
        anyStateTransitions.emplace_back();
        anyStateTransitions.back().destinationState = std::move(destination);
        return anyStateTransitions.back();
    }

    // By its own name or by its path "<layer>.<state>".
    const AnimatorState* FindState(const std::string& stateName) const
    {
        for (const AnimatorState& s : states) {
            if (s.name == stateName ||
                (stateName.size() == name.size() + 1 + s.name.size() && stateName.compare(0, name.size(), name) == 0 &&
                 stateName[name.size()] == '.' && stateName.compare(name.size() + 1, s.name.size(), s.name) == 0)) {
                return &s;
            }
        }
        return nullptr;
    }

    const AnimatorState* DefaultState() const
    {
        if (const AnimatorState* s = defaultState.empty() ? nullptr : FindState(defaultState)) {
            return s;
        }
        return states.empty() ? nullptr : &states.front();
    }
};

} // namespace Engine
