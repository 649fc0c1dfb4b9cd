#pragma once

#include "Platform/Engine/World.h"

namespace Engine::AddressableAssets::detail {

struct Job;

// Steps the running operations once per frame, in the world's tween slot: first the system's
// initialisation, then every job in the order it was started.
class AddressablesRunner final : public Subsystem {
public:
    static AddressablesRunner& Instance();

    void TweenStep() override;
    void Reset() override;

private:
    // True once the job is finished (or dropped).
    static bool Advance(Job& job);
    static bool EnterPhaseAfterInit(Job& job);
    static bool HasRemoteGroups(const Job& job);
    static bool CatalogStep(Job& job);
    static bool EnterWorkPhase(Job& job);
    static bool EnterLoadPhase(Job& job);
    static bool Transfer(Job& job);
    static bool Work(Job& job);
    static bool SceneStep(Job& job);
    static void SetProgress(Job& job, float fraction);
};

} // namespace Engine::AddressableAssets::detail
