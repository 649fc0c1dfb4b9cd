#include "Content/Bosses/Bosses.h"

#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Enemy/BossEnemy/BlackWitch.h"
#include "Project/Scripts/Enemy/BossEnemy/Helvok.h"
#include "Project/Scripts/Enemy/BossEnemy/Vorgath.h"
#include "Project/Scripts/Enemy/BossEnemy/Zhurik.h"
#include "Project/Scripts/Enemy/BossEnemy/ZhurikNormal.h"
#include "Project/Scripts/Enemy/BossEnemy/ZhurikWeak.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Content {

namespace {

// Health and bands of a fighting boss, in spear kicks of 5 damage. criticalHealth stays at 0: a boss
// stops throwing there, and only thrown objects hurt it.
struct Bands {
    float health;
    float normal;
    float weak;
};

constexpr SpawnType E = SpawnType::Empty;
constexpr SpawnType D = SpawnType::Dodge;
constexpr SpawnType K = SpawnType::Kick;
constexpr SpawnType M = SpawnType::Melee;
constexpr SpawnType V = SpawnType::MovingEnemy;
constexpr SpawnType A = SpawnType::MovingAnimal;

// The rows every boss draws from. A spear comes down the centre lane in every row of the fights,
// so a runner that holds the centre kicks one back each time; rocks and minions take the sides.
void FillSpawnData(SpawnData& data)
{
    data.obstaclesPattern = {{D, K, E, 1.5f}, {E, K, E, 1.5f}, {E, K, D, 1.5f}, {E, K, E, 1.5f}};
    data.easyPatterns = {
        Patterns{{{M, K, E, 1.5f}, {E, K, D, 1.5f}}},
        Patterns{{{E, K, M, 1.5f}, {D, K, E, 1.5f}}},
    };
    data.hardPatterns = {
        Patterns{{{V, K, E, 1.8f}, {E, K, D, 1.5f}}},
        Patterns{{{E, K, V, 1.8f}, {M, K, E, 1.5f}}},
    };
    // Thrown from behind the runner in Helvok's witch segment: the centre spear catches up with the
    // runner, now and then with a minion that runs past on a side lane.
    data.movingEnemiesPattern = {{E, K, E, 2.0f}, {V, K, E, 2.0f}, {E, K, V, 2.0f}};
    data.movingAnimalsPattern = {{A, E, E, 2.5f}, {E, E, A, 2.5f}};
    data.movingAnimalPrefabs = {{"Wolf"}};
    data.blackWitch = {"BlackWitch"};
}

Engine::AudioClip* Clip(const std::string& name, float length)
{
    if (auto* loaded = Engine::Resources::Load<Engine::AudioClip>(name)) {
        return loaded;
    }
    return &Engine::AudioClip::Create(name, length);
}

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, bool active = true)
{
    Engine::GameObject& go = Engine::GameObject::Create(name, &parent.transform());
    go.SetActive(active);
    return go;
}

// A return curve for kicked objects: from the runner's end of the lane (15 ahead of the boss,
// which faces the runner) bowed up and back to the boss.
QuadraticCurve& ReturnCurve(Engine::GameObject& boss, const std::string& name, float x)
{
    Engine::GameObject& node = Child(boss, name);
    node.transform().SetLocalPosition({x, 0.0f, BossEnemy::Distance});
    auto& curve = node.AddComponent<QuadraticCurve>();
    const std::pair<Engine::Ref<Engine::Transform>*, Engine::Vector3> points[] = {
        {&curve.StartPoint, Engine::Vector3::zero()},
        {&curve.ControlPoint, {-x * 0.5f, 3.0f, -BossEnemy::Distance * 0.5f}},
        {&curve.EndPoint, {-x, 1.0f, -BossEnemy::Distance}}};
    for (const auto& [point, at] : points) {
        Engine::GameObject& go = Child(node, "Point");
        go.transform().SetLocalPosition(at);
        point->Reset(&go.transform());
    }
    return curve;
}

// What every boss carries: a body that StopSpawning volumes notice, the enemies' animator, the
// return curves, the intro camera's target, the stage and hit effects, and its templates.
void Equip(Engine::GameObject& go, BossEnemy& boss, Bands bands)
{
    boss.health = bands.health;
    boss.normalHealth = bands.normal;
    boss.weakHealth = bands.weak;
    boss.criticalHealth = 0.0f;
    boss.dodgePrefabs = {{"Rock"}};
    boss.kickPrefabs = {{"Spear"}};
    boss.meleeMinionPrefabs = {{"MeleeMinion"}};
    boss.curveOnLeftLane.Reset(&ReturnCurve(go, "CurveLeft", 1.25f));
    boss.curveOnSameLane.Reset(&ReturnCurve(go, "CurveSame", 0.0f));
    boss.curveOnRightLane.Reset(&ReturnCurve(go, "CurveRight", -1.25f));
    Engine::GameObject& follow = Child(go, "BossFollowTarget");
    follow.transform().SetLocalPosition({0.0f, 2.5f, 0.0f});
    boss.followTarget.Reset(&follow);
    boss.weakStageVfx.Reset(&Child(go, "WeakStageVfx", false));
    boss.criticalStageVfx.Reset(&Child(go, "CriticalStageVfx", false));
    boss.hitVfx.Reset(&Child(go, "HitVfx", false));
    boss.tauntSfx.Reset(Clip("BossTaunt", 1.5f));
}

Engine::GameObject& BossBody(const std::string& name)
{
    Engine::GameObject& go = Engine::GameObject::Create(name);
    auto& box = go.AddComponent<Engine::BoxCollider>();
    box.SetCenter({0.0f, 1.5f, 0.0f});
    box.SetSize({2.0f, 3.0f, 2.0f});
    go.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    auto& animator = Child(go, "Model").AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(Engine::Resources::Load<Engine::RuntimeAnimatorController>("EnemyAnimator"));
    return go;
}

template <typename T>
void RegisterBoss(const std::string& name, Bands bands, std::function<void(Engine::GameObject&, T&)> extra = {})
{
    Engine::Resources::RegisterTemplate(name, [name, bands, extra]() -> Engine::GameObject& {
        Engine::GameObject& go = BossBody(name);
        // Filled before it wakes: its first wake places it and records its health.
        go.SetActive(false);
        T& boss = go.AddComponent<T>();
        Equip(go, boss, bands);
        if (extra) {
            extra(go, boss);
        }
        go.SetActive(true);
        return go;
    });
    Engine::AddressableAssets::AssetCatalog::RegisterTemplate(name, name);
}

void RegisterWitch()
{
    AudioTrack& run = Engine::Resources::AddAsset<AudioTrack>("BlackWitchRun");
    run.clips = {Clip("BlackWitchRun", 2.0f)};
    run.loop = true;
    Engine::Resources::RegisterTemplate("BlackWitch", []() -> Engine::GameObject& {
        Engine::GameObject& go = Engine::GameObject::Create("BlackWitch");
        // Shown by the witch segment's volume.
        go.SetActive(false);
        go.AddComponent<Engine::BoxCollider>().SetSize({2.0f, 3.0f, 2.0f});
        auto& witch = go.AddComponent<BlackWitch>();
        witch.runTrack.Reset(Engine::Resources::Load<AudioTrack>("BlackWitchRun"));
        return go;
    });
}

} // namespace

void RegisterBosses()
{
    auto* data = Engine::Resources::Load<SpawnData>("SpawnData");
    FillSpawnData(data != nullptr ? *data : Engine::Resources::AddAsset<SpawnData>("SpawnData"));

    RegisterBoss<ZhurikWeak>("ZhurikWeak", {20.0f, 15.0f, 10.0f});
    RegisterBoss<ZhurikNormal>("ZhurikNormal", {30.0f, 20.0f, 10.0f}, [](Engine::GameObject& go, ZhurikNormal& boss) {
        Engine::GameObject& bubble = Child(go, "SpeechBubble", false);
        bubble.transform().SetLocalPosition({0.0f, 3.5f, 0.0f});
        boss.bubbleMsg.Reset(&bubble.AddComponent<Engine::SpriteRenderer>());
        for (const char* text : {"BubbleNextTime", "BubbleYouWillPay"}) {
            boss.bubbleMsgSprites.push_back(std::make_shared<const Engine::Sprite>(text));
        }
        Engine::GameObject& escape = Child(go, "EscapeCamTarget");
        escape.transform().SetLocalPosition({0.0f, 2.0f, -3.0f});
        boss.lessHeathCineCamera.Reset(&escape);
    });
    RegisterBoss<Zhurik>("Zhurik", {30.0f, 20.0f, 10.0f});
    const auto rage = [](Engine::GameObject& go, Vorgath& boss) {
        boss.vorgathNormal.Reset(go.transform().Find("Model") != nullptr ? &go.transform().Find("Model")->gameObject()
                                                                         : nullptr);
        Engine::GameObject& raged = Child(go, "RagedModel", false);
        auto& animator = raged.AddComponent<Engine::Animator>();
        animator.SetRuntimeAnimatorController(
            Engine::Resources::Load<Engine::RuntimeAnimatorController>("EnemyAnimator"));
        boss.vorgathRaged.Reset(&raged);
        boss.vorgathRagedAnimator.Reset(&animator);
        boss.vfxEffect.Reset(&Child(go, "RageVfx", false));
    };
    // Vorgath rages at 50 and below: its bands lie above that.
    RegisterBoss<Vorgath>("Vorgath", {60.0f, 50.0f, 30.0f}, rage);
    RegisterBoss<Helvok>("Helvok", {35.0f, 25.0f, 15.0f});
    RegisterWitch();
}

} // namespace Content
