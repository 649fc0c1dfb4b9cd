#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

class AudioTrack;

// The finish-line sequence of a story level's finish piece, bound to the piece's triggers: the win
// music fades in before the line, then the runner steps toward the centre lane, celebrates, and the
// level completes with the level-complete screen.
class MilestoneAchieved : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::GameObject> confetti;
    Engine::Ref<Engine::GameObject> victory;
    Engine::Ref<Engine::GameObject> winCamera;
    Engine::Ref<AudioTrack> winSfxTrack;

    // The finish line: starts the closing sequence.
    void PlayEffects();
    // The runner has reached the spot where it celebrates.
    void IsMilestoneAchieved();
    // A trigger before the line: the special ability ends uncounted and the win music fades in.
    void PlayWinMusic();

    bool MilestoneReached() const { return _isMilestoneAchieved; }
    bool IsPlaying() const { return IsRoutineRunning(_sequence); }

private:
    Engine::Routine FinishSequence();

    bool _isMilestoneAchieved = false;
    Engine::RoutineHandle _sequence;
};
