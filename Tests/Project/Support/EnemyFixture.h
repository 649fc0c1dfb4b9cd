#pragma once

#include "Project/Support/TrackObjectsFixture.h"

#include "Project/Scripts/Enemy/Enemy.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"

#include <functional>
#include <string>

namespace Testing {

// Enemies on the track of TrackObjectsFixture, animated by the content's "EnemyAnimator": each one's
// animator sits on a child and shows the last trigger it got as its state ("Idle", "Run", "Attack",
// "Dead", "Hit", "Celebration").
class EnemyFixture : public TrackObjectsFixture {
protected:
    void SetUp() override
    {
        TrackObjectsFixture::SetUp();
        Content::RegisterEnemyAnimator();
        for (const char* clip : {"Taunt", "Attack", "Defeat"}) {
            Clip(clip);
        }
    }

    // An enemy of kind T woken at `position`, after `configure` has set it up. Its animator sits on a
    // child model, or on its own object ahead of it: an animator starts over when it is enabled, so
    // only the latter keeps a trigger the enemy sets when enabled.
    template <typename T>
    T& MakeEnemy(Engine::Vector3 position, const std::function<void(T&)>& configure = {}, bool animatorOnModel = true)
    {
        Engine::GameObject& go = Body("Enemy", position);
        go.SetActive(false);
        Engine::GameObject& model = animatorOnModel ? Engine::GameObject::Create("Model", &go.transform()) : go;
        model.AddComponent<Engine::Animator>().SetRuntimeAnimatorController(
            Engine::Resources::Load<Engine::RuntimeAnimatorController>("EnemyAnimator"));
        T& enemy = go.AddComponent<T>();
        Equip(enemy);
        if (configure) {
            configure(enemy);
        }
        go.SetActive(true);
        return enemy;
    }

    static void Equip(Enemy& enemy)
    {
        enemy.onKillSpeed = 1.0f;
        enemy.resetDistance = 5.0f;
        enemy.tauntSfx.Reset(Engine::Resources::Load<Engine::AudioClip>("Taunt"));
        enemy.attackSfx.Reset(Engine::Resources::Load<Engine::AudioClip>("Attack"));
        enemy.defeatSfx.Reset(Engine::Resources::Load<Engine::AudioClip>("Defeat"));
    }

    // The enemy's animator takes its triggers in the animation step: one frame later.
    static std::string AnimationState(const Enemy& enemy)
    {
        const Engine::Animator* animator = enemy.animator.get();
        if (animator == nullptr) {
            return "";
        }
        for (const char* state : {"Idle", "Run", "Attack", "Dead", "Hit", "Celebration"}) {
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) {
                return state;
            }
        }
        return "?";
    }

};

} // namespace Testing
