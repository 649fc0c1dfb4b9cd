#pragma once

#include "Content/TrackObjects/TrackObjects.h"
#include "Project/Support/RunnerFixture.h"

#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Obstacles/Kickable.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Text.h"

#include <string>
#include <type_traits>

namespace Testing {

// The run managers and a runner (RunnerFixture), the content's six lane curves in the pools
// (Content::RegisterLaneCurves), and a HUD whose "+N" text flies to its score label.
class TrackObjectsFixture : public RunnerFixture {
protected:
    void SetUp() override
    {
        RunnerFixture::SetUp();
        // One physics step a frame, so a contact is reported in the very frame after the touch.
        Engine::Time::SetFixedDeltaTime(FrameTime);
        Content::RegisterLaneCurves();
        pools->curvePrefabData = Content::LaneCurves();

        Engine::GameObject& score = Engine::GameObject::Create("Score", &hud->transform());
        score.transform().SetPosition({0.0f, 10.0f, 0.0f});
        hud->scoreText.Reset(&score.AddComponent<Engine::Text>());
        Engine::GameObject& hit = Engine::GameObject::Create("HitText", &hud->transform());
        hud->hitText.Reset(&hit.AddComponent<Engine::Text>());
        hit.SetActive(false);
    }

    // A curve from its own position to `end` (relative), bowed 2 units up half way.
    static void MakeCurve(Engine::GameObject& go, Engine::Vector3 end)
    {
        auto& curve = go.AddComponent<QuadraticCurve>();
        Engine::GameObject& start = Engine::GameObject::Create("Start", &go.transform());
        Engine::GameObject& control = Engine::GameObject::Create("Control", &go.transform());
        control.transform().SetLocalPosition({end.x * 0.5f, 2.0f, end.z * 0.5f});
        Engine::GameObject& last = Engine::GameObject::Create("End", &go.transform());
        last.transform().SetLocalPosition(end);
        curve.StartPoint.Reset(&start.transform());
        curve.ControlPoint.Reset(&control.transform());
        curve.EndPoint.Reset(&last.transform());
    }

    // Replaces the lane's curve template with one from its own position to `end` (relative), for a
    // test whose geometry must stay small; say why where it is used.
    static void OverrideCurve(CurveOnLane lane, Engine::Vector3 end)
    {
        const std::string key = ToString(lane);
        Engine::Resources::RegisterTemplate("Curve" + key, [key, end]() -> Engine::GameObject& {
            Engine::GameObject& go = Engine::GameObject::Create("Curve" + key);
            MakeCurve(go, end);
            go.SetActive(false);
            return go;
        });
    }

    // Throws 10 units down the track (the content's run 60), so a throw from a boss 15 ahead lands
    // in front of the runner within a second, as the throw and boss mechanics tests need. Turned by
    // a half turn at the throw, so +x here lands on the left lane.
    static void ShortObstacleCurves()
    {
        OverrideCurve(CurveOnLane::SameLaneObstacle, {0.0f, 0.0f, 10.0f});
        OverrideCurve(CurveOnLane::LeftLaneObstacle, {1.25f, 0.0f, 10.0f});
        OverrideCurve(CurveOnLane::RightLaneObstacle, {-1.25f, 0.0f, 10.0f});
    }

    QuadraticCurve* Curve(CurveOnLane lane) const { return pools->GetCurvePrefab(ToString(lane)); }

    // A scene object at `position` with a trigger box the runner's controller can enter.
    static Engine::GameObject& Body(const std::string& name, Engine::Vector3 position,
                                    const std::string& tag = "Untagged")
    {
        Engine::GameObject& go = Engine::GameObject::Create(name);
        go.SetTag(tag);
        go.transform().SetPosition(position);
        auto& box = go.AddComponent<Engine::BoxCollider>();
        box.SetCenter({0.0f, 0.5f, 0.0f});
        box.SetSize({1.0f, 1.0f, 1.0f});
        box.SetIsTrigger(true);
        return go;
    }

    // The body put on the runner, so the next physics step reports the contact.
    void MoveOntoRunner(Engine::GameObject& go) const { go.transform().SetPosition(RunnerPosition()); }
    // ...and that step.
    void Touch(Engine::Component& c)
    {
        MoveOntoRunner(c.gameObject());
        Frame();
    }

    // The runner running, then in `state` as a contact finds it.
    void Into(const std::string& state)
    {
        Run();
        if (state == "Jumping") {
            runner->Jump();
        } else if (state == "Sliding") {
            runner->Slide();
        } else if (state == "Switching") {
            runner->SwitchLaneRight();
        }
        Frames(3);
        ASSERT_EQ(runner->CurrentState(), state);
    }

    // A thrown-object template of kind T (rock or spear) for the throw's mechanics on short curves
    // (the content's "Rock" and "Spear" fly the 60-unit ones; the content tests play them): curve
    // speed 1, hidden 4 units behind the runner, 5 damage, the "Crack" sound when one is made.
    template <typename T>
    static void RegisterThrown(const std::string& name)
    {
        Engine::Resources::RegisterTemplate(name, [name]() -> Engine::GameObject& {
            Engine::GameObject& go = Body(name, Engine::Vector3::zero(), "Obstacle");
            go.SetActive(false);
            auto& thrown = go.AddComponent<T>();
            thrown.curveSpeed = 1.0f;
            thrown.resetDistance = 4.0f;
            thrown.damage = 5.0f;
            thrown.crackSfx.Reset(Engine::Resources::Load<Engine::AudioClip>("Crack"));
            thrown.trailVfx.Reset(&Engine::GameObject::Create("Trail", &go.transform()));
            thrown.crackVfx.Reset(&Engine::GameObject::Create("Crack", &go.transform()));
            if constexpr (std::is_same_v<T, Kickable>) {
                thrown.spear.Reset(&Engine::GameObject::Create("Spear", &go.transform()));
            }
            return go;
        });
    }

    static Engine::AudioClip& Clip(const std::string& name) { return Engine::AudioClip::Create(name, 0.2f); }

    int Score() const { return player->Inventory().score; }
};

} // namespace Testing
