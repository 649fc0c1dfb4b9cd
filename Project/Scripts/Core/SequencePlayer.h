#pragma once

#include "Project/Scripts/Core/TriggerSequence.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

#include <vector>

// A designer's list of trigger sequences; it has no behaviour of its own.
class SequencePlayer : public Engine::Component {
public:
    std::vector<Engine::Ref<TriggerSequence>> sequences;
};
