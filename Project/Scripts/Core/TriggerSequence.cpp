/*
 * Looks up the object's feedback player at each enable, so that PlaySequence just has to start it
 * if found.
 */
#include "Project/Scripts/Core/TriggerSequence.h"

#include "Platform/Engine/Feedback/FeedbackPlayer.h"

void TriggerSequence::OnEnable() { _player.Reset(GetComponent<Engine::Feedbacks::FeedbackPlayer>()); }

void TriggerSequence::PlaySequence()
{
    if (Engine::Feedbacks::FeedbackPlayer* player = _player.get()) {
        player->PlayFeedbacks();
    }
}
