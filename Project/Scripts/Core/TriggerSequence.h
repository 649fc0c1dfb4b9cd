#pragma once

#include "Project/Scripts/Core/TriggerCollider.h"

#include "Platform/Engine/Object.h"

namespace Engine::Feedbacks {
class FeedbackPlayer;
}

// A trigger volume with a scripted effect sequence: the feedback player on the same object.
class TriggerSequence : public TriggerCollider {
public:
    // Plays the feedback player; nothing when the object has none.
    void PlaySequence();

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Feedbacks::FeedbackPlayer> _player;
};
