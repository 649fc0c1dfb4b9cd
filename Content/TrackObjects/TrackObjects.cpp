/*
 * Hands the engine's resource registry named factories for obstacles, enemies, thrown objects and
 * lane curves, after adding the sounds and the animation controller that those factories look up
 * by name. Most kinds go through Register, which makes a box body, adds the component while the
 * object is inactive, lets a callback fill its fields and then wakes it or leaves it inactive for
 * a pool. The callbacks draw on shared helpers for clips, models and trigger volumes. Assets and
 * templates refer to one another by string, so a renamed one has to change wherever its name is
 * spelled out.
 */
#include "Content/TrackObjects/TrackObjects.h"

#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Core/TriggerCollider.h"
#include "Project/Scripts/Core/TweenAnimator.h"
#include "Project/Scripts/Enemy/MeleeEnemy.h"
#include "Project/Scripts/Enemy/MeleeSpawnEnemy.h"
#include "Project/Scripts/Enemy/MovingEnemy.h"
#include "Project/Scripts/Enemy/MovingSpawnAnimal.h"
#include "Project/Scripts/Enemy/MovingSpawnEnemy.h"
#include "Project/Scripts/Enemy/RangedEnemy.h"
#include "Project/Scripts/Obstacles/Boulder.h"
#include "Project/Scripts/Obstacles/CollapsingObstacle.h"
#include "Project/Scripts/Obstacles/Dodgeable.h"
#include "Project/Scripts/Obstacles/Kickable.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"
#include "Project/Scripts/Obstacles/Weapon.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"
#include "Platform/Engine/Transform.h"

#include <functional>
#include <string>

namespace Content {

namespace {

// Both RegisterLaneCurves and LaneCurves walk this list, which keeps the pool entries and the
// registered templates in step. A lane added here also needs its case in CurveEnd, and a place in
// Control's test if things are thrown along it.
const CurveOnLane laneCurves[] = {CurveOnLane::SameLaneEnemy,    CurveOnLane::LeftLaneEnemy,
                                  CurveOnLane::RightLaneEnemy,   CurveOnLane::SameLaneObstacle,
                                  CurveOnLane::LeftLaneObstacle, CurveOnLane::RightLaneObstacle};

Engine::AudioClip* Clip(const std::string& name, float length)
{
    // The length counts only when no clip of that name loads. A loaded clip comes back as it is,
    // so callers repeat the same number, such as 0.5 for "ObstacleHit".
    if (auto* loaded = Engine::Resources::Load<Engine::AudioClip>(name)) {
        return loaded;
    }
    return &Engine::AudioClip::Create(name, length);
}

void RegisterSounds()
{
    Clip("ObstacleHit", 0.5f);
    Clip("PillarCollapse", 1.2f);
    Clip("RockCrack", 0.4f);
    Clip("EnemyTaunt", 1.0f);
    Clip("EnemyAttack", 0.6f);
    Clip("EnemyDefeat", 0.8f);
    // One name serves two assets, an AudioTrack and the AudioClip it plays; the lookups differ in
    // the type they ask for. The "Wolf" builder loads the track and does not create it, so it has
    // to be added before a wolf is built.
    AudioTrack& run = Engine::Resources::AddAsset<AudioTrack>("WolfRun");
    run.clips = {Clip("WolfRun", 1.0f)};
    run.loop = true;
}

// A body the runner's controller runs into: one lane wide.
Engine::GameObject& Body(const std::string& name, const std::string& tag, Engine::Vector3 size)
{
    Engine::GameObject& go = Engine::GameObject::Create(name);
    go.SetTag(tag);
    auto& box = go.AddComponent<Engine::BoxCollider>();
    // Raised by half its height so that the box stands on the object's origin: a height of 1.8
    // puts the centre at 0.9 and the box from 0 to 1.8.
    box.SetCenter({0.0f, size.y * 0.5f, 0.0f});
    box.SetSize(size);
    box.SetIsTrigger(true);
    return go;
}

// A volume across the three lanes, `lead` units ahead of the object toward the runner.
void AddTrigger(Engine::GameObject& go, float lead, std::function<void()> action)
{
    Engine::GameObject& volume = Engine::GameObject::Create("Trigger", &go.transform());
    // The runner comes from lower z, so an unturned object with a lead of 30 has its volume at
    // local z -30, and the runner gets there 30 units before reaching the object.
    volume.transform().SetLocalPosition({0.0f, 0.0f, -lead});
    auto& box = volume.AddComponent<Engine::BoxCollider>();
    box.SetCenter({0.0f, 1.5f, 0.0f});
    // 4.5 wide reaches 2.25 to either side of the object's x, and 3 high around a centre of 1.5
    // stands on the ground, so a jumping runner still passes through it.
    box.SetSize({4.5f, 3.0f, 1.0f});
    volume.AddComponent<TriggerCollider>().actions.Subscribe(std::move(action));
}

void AddAnimator(Engine::GameObject& go)
{
    // The controller is looked up by name, so RegisterEnemyAnimator has to run before an enemy is
    // built; RegisterTrackObjects sees to that order.
    go.AddComponent<Engine::Animator>().SetRuntimeAnimatorController(
        Engine::Resources::Load<Engine::RuntimeAnimatorController>("EnemyAnimator"));
}

// The body's model; it carries the animator unless the enemy's own object does.
void AddModel(Engine::GameObject& go)
{
    Engine::GameObject& model = Engine::GameObject::Create("Model", &go.transform());
    // Register adds the animator before it calls the builder, so this finds it for kinds
    // registered with `animatorFirst` and keeps them from getting a second one on the model.
    if (go.GetComponent<Engine::Animator>() == nullptr) {
        AddAnimator(model);
    }
}

// `animatorFirst`: the animator sits on the object itself, ahead of the component. An animator
// starts over as it is enabled, so only then does it keep the trigger a component sets as it is
// enabled (a chaser's "run").
template <typename T>
void Register(const std::string& name, std::function<void(Engine::GameObject&, T&)> build, bool pooled = false,
              bool animatorFirst = false)
{
    // Everything is captured by value, because the factory is kept after Register returns and its
    // arguments are gone.
    Engine::Resources::RegisterTemplate(name, [name, build, pooled, animatorFirst]() -> Engine::GameObject& {
        // The tag and size are a starting point. Builders may replace the tag, as the boulder does
        // with "Jumping" and EquipEnemy with "Enemy"; the axe, rock and spear keep "Obstacle".
        Engine::GameObject& go = Body(name, "Obstacle", {1.0f, 1.8f, 1.0f});
        // Filled before it wakes, as a template's saved values are.
        go.SetActive(false);
        if (animatorFirst) {
            AddAnimator(go);
        }
        T& component = go.AddComponent<T>();
        build(go, component);
        // A pooled kind stays inactive, so whoever takes a copy has to place it and then activate
        // it.
        go.SetActive(!pooled);
        return go;
    });
}

void RegisterStaticObstacle(const std::string& name, const std::string& tag, Engine::Vector3 size)
{
    // The static kinds differ just in tag and box, and nothing has to set them off, so they share
    // this factory and get no trigger volume.
    Engine::Resources::RegisterTemplate(name, [name, tag, size]() -> Engine::GameObject& {
        Engine::GameObject& go = Body(name, tag, size);
        auto& obstacle = go.AddComponent<StaticObstacle>();
        obstacle.hitSfx.Reset(Clip("ObstacleHit", 0.5f));
        return go;
    });
}

void RegisterObstacles()
{
    // The boxes are 1.2 wide, a little less than the 1.25 by which CurveEnd shifts an obstacle
    // curve to a side lane.
    RegisterStaticObstacle("Hurdle", "Jumping", {1.2f, 0.8f, 0.4f});
    RegisterStaticObstacle("LowBar", "Sliding", {1.2f, 2.0f, 0.4f});
    RegisterStaticObstacle("Barrier", "Obstacle", {1.2f, 2.5f, 1.0f});
    RegisterStaticObstacle("Water", "Water", {1.2f, 0.2f, 3.0f});

    Register<Boulder>("Boulder", [](Engine::GameObject& go, Boulder& boulder) {
        go.SetTag("Jumping");
        boulder.rollDistance = 15.0f;
        boulder.moveDuration = 1.5f;
        boulder.rollDuration = 0.5f;
        boulder.bounceHeight = 0.4f;
        boulder.numberOfBounces = 6;
        boulder.resetDistance = 10.0f;
        boulder.hitSfx.Reset(Clip("ObstacleHit", 0.5f));
        // The volume's callback holds a Ref and not a plain pointer, so it finds null and does
        // nothing once the boulder is gone. The other builders with a trigger follow the same
        // pattern.
        const Engine::Ref<Boulder> ref(&boulder);
        AddTrigger(go, 30.0f, [ref] {
            // The runner may enter the volume again; a boulder already marked as triggered is not
            // started a second time.
            if (Boulder* b = ref.get(); b != nullptr && !b->IsTriggered) {
                b->StartRolling();
            }
        });
    });

    Register<CollapsingObstacle>("CollapsingPillar", [](Engine::GameObject& go, CollapsingObstacle& pillar) {
        go.SetTag("Jumping");
        pillar.resetDistance = 10.0f;
        pillar.hitSfx.Reset(Clip("ObstacleHit", 0.5f));
        pillar.sfx.Reset(Clip("PillarCollapse", 1.2f));
        pillar.vfx.Reset(&Engine::GameObject::Create("Dust", &go.transform()));
        auto& animator = go.AddComponent<TweenAnimator>();
        // One tween turns the pillar a quarter turn about z in 0.6 seconds. The ease starts slowly
        // and gathers speed, as a falling body does.
        TweenAnimation& fall = animator._tweens.emplace_back();
        fall.type = TweenAnimation::TweenType::Rotate;
        fall.target = {0.0f, 0.0f, 90.0f};
        fall.duration = 0.6f;
        fall.easeType = Engine::Ease::InQuad;
        const Engine::Ref<CollapsingObstacle> ref(&pillar);
        AddTrigger(go, 20.0f, [ref] {
            // One check covers both calls, so the sound goes with the fall and neither happens for
            // a pillar already triggered.
            if (CollapsingObstacle* p = ref.get(); p != nullptr && !p->IsTriggered) {
                p->Collapse();
                p->PlaySfx();
            }
        });
    });
}

template <typename T>
void EquipEnemy(Engine::GameObject& go, T& enemy, float resetDistance)
{
    // T needs no common base here, just these fields by name. The reset distance is left to the
    // caller: 10 for most kinds, 30 for the chaser and the wolf.
    go.SetTag("Enemy");
    AddModel(go);
    enemy.resetDistance = resetDistance;
    enemy.onKillSpeed = 1.5f;
    enemy.tauntSfx.Reset(Clip("EnemyTaunt", 1.0f));
    enemy.attackSfx.Reset(Clip("EnemyAttack", 0.6f));
    enemy.defeatSfx.Reset(Clip("EnemyDefeat", 0.8f));
}

// Thrown from 15 ahead of the runner (or 20 behind it, in a witch segment) along the 60-unit
// obstacle curves: a rock meets the runner low after about 0.6 s; a spear is fast enough to catch
// up from behind.
template <typename T>
void EquipThrown(Engine::GameObject& go, T& thrown, float curveSpeed)
{
    thrown.resetDistance = 10.0f;
    thrown.damage = 5.0f;
    thrown.curveSpeed = curveSpeed;
    thrown.crackSfx.Reset(Clip("RockCrack", 0.4f));
    thrown.trailVfx.Reset(&Engine::GameObject::Create("Trail", &go.transform()));
    Engine::GameObject& crack = Engine::GameObject::Create("Crack", &go.transform());
    // The crack object starts hidden while the trail stays active, so a copy shows its trail as
    // soon as it is activated.
    crack.SetActive(false);
    thrown.crackVfx.Reset(&crack);
}

void RegisterThrownObjects()
{
    // Registered under the name that the ranged enemy's `weaponPrefab` carries; the two strings
    // have to stay equal.
    Register<Weapon>(
        "Axe",
        [](Engine::GameObject&, Weapon& weapon) {
            weapon.speed = 15.0f;
            weapon.resetDistance = 10.0f;
        },
        true);
    Register<Dodgeable>(
        "Rock", [](Engine::GameObject& go, Dodgeable& rock) { EquipThrown(go, rock, 0.2f); }, true);
    Register<Kickable>(
        "Spear",
        [](Engine::GameObject& go, Kickable& spear) {
            EquipThrown(go, spear, 0.5f);
            spear.spear.Reset(&Engine::GameObject::Create("SpearModel", &go.transform()));
        },
        true);
}

void RegisterEnemies()
{
    Register<MeleeEnemy>("MeleeEnemy", [](Engine::GameObject& go, MeleeEnemy& enemy) {
        EquipEnemy(go, enemy, 10.0f);
        const Engine::Ref<MeleeEnemy> ref(&enemy);
        AddTrigger(go, 12.0f, [ref] {
            if (MeleeEnemy* e = ref.get(); e != nullptr && !e->IsTriggered) {
                e->OnAttack();
            }
        });
    });

    Register<RangedEnemy>("RangedEnemy", [](Engine::GameObject& go, RangedEnemy& enemy) {
        EquipEnemy(go, enemy, 10.0f);
        Engine::GameObject& hand = Engine::GameObject::Create("Hand", &go.transform());
        // The hand is 1.2 up and 0.6 toward the runner, so the weapon's spawn point lies in front
        // of the enemy's body.
        hand.transform().SetLocalPosition({0.0f, 1.2f, -0.6f});
        enemy.spawnPoint.Reset(&hand.transform());
        enemy.weaponPrefab = {"Axe"};
        const Engine::Ref<RangedEnemy> ref(&enemy);
        AddTrigger(go, 35.0f, [ref] {
            if (RangedEnemy* e = ref.get(); e != nullptr && !e->IsTriggered) {
                e->OnAttack();
            }
        });
    });

    Register<MovingEnemy>("MovingEnemy", [](Engine::GameObject& go, MovingEnemy& enemy) {
        EquipEnemy(go, enemy, 10.0f);
        const Engine::Ref<MovingEnemy> ref(&enemy);
        AddTrigger(go, 40.0f, [ref] {
            // The flag is read once, ahead of both calls, so OnAttack still follows even if OnMove
            // marks the enemy as triggered.
            if (MovingEnemy* e = ref.get(); e != nullptr && !e->IsTriggered) {
                e->OnMove();
                e->OnAttack();
            }
        });
    });

    // The minions get no trigger volume; the code that takes one from its pool sets it off.
    Register<MeleeSpawnEnemy>(
        "MeleeMinion", [](Engine::GameObject& go, MeleeSpawnEnemy& minion) { EquipEnemy(go, minion, 10.0f); }, true);
    Register<MovingSpawnEnemy>(
        "ChaserMinion", [](Engine::GameObject& go, MovingSpawnEnemy& chaser) { EquipEnemy(go, chaser, 30.0f); }, true,
        true);
    Register<MovingSpawnAnimal>(
        "Wolf",
        [](Engine::GameObject& go, MovingSpawnAnimal& wolf) {
            EquipEnemy(go, wolf, 30.0f);
            wolf.runTrack.Reset(Engine::Resources::Load<AudioTrack>("WolfRun"));
        },
        true, true);
}

// Enemy curves fly the defeated forward and aside; obstacle curves run along the thrower's forward,
// which a boss facing the runner turns down the track (so +x there lands on the left lane).
Engine::Vector3 CurveEnd(CurveOnLane lane)
{
    switch (lane) {
    case CurveOnLane::SameLaneEnemy: return {0.0f, 0.0f, 12.0f};
    case CurveOnLane::LeftLaneEnemy: return {-4.0f, 0.0f, 12.0f};
    case CurveOnLane::RightLaneEnemy: return {4.0f, 0.0f, 12.0f};
    case CurveOnLane::SameLaneObstacle: return {0.0f, 0.0f, 60.0f};
    case CurveOnLane::LeftLaneObstacle: return {1.25f, 0.0f, 60.0f};
    case CurveOnLane::RightLaneObstacle: return {-1.25f, 0.0f, 60.0f};
    }
    // Reached just for a value outside the enum, which is then treated as the same-lane obstacle
    // curve.
    return {0.0f, 0.0f, 60.0f};
}

// Obstacle curves swing out to their lane early: a thrown thing meets the runner in its first
// stretch, so it must be on its lane by then.
Engine::Vector3 Control(CurveOnLane lane, Engine::Vector3 end)
{
    const bool thrown = lane == CurveOnLane::SameLaneObstacle || lane == CurveOnLane::LeftLaneObstacle ||
                        lane == CurveOnLane::RightLaneObstacle;
    // With the control point at half the z, a quadratic Bezier advances evenly in z. For a
    // side-lane obstacle curve, end x 1.25 puts the control at 5, so x(t) = 10t - 8.75t², which
    // first reaches 1.25 at t = 1/7, about 8.6 of the 60 units along. With the 0.5 factor x grows
    // evenly too, so enemy curves are straight seen from above. The height of 3 gives a peak of
    // 1.5.
    return {end.x * (thrown ? 4.0f : 0.5f), 3.0f, end.z * 0.5f};
}

} // namespace

// The enemies' states, each reached from any state by the trigger of the same name. A trigger set
// while its state shows re-enters it: left set, it would pull the enemy back later (the "idle" of a
// wake outliving the "run" of a chaser set off at once).
void RegisterEnemyAnimator()
{
    using Mode = Engine::AnimatorConditionMode;
    using Type = Engine::AnimatorControllerParameterType;
    auto& controller = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>("EnemyAnimator");
    Engine::AnimatorControllerLayer& base = controller.AddLayer("Base Layer");
    const std::pair<const char*, const char*> states[] = {{"idle", "Idle"},     {"run", "Run"},
                                                          {"attack", "Attack"}, {"dead", "Dead"},
                                                          {"hit", "Hit"},       {"celebration", "Celebration"}};
    // For "run" this adds the trigger "run", the state "Run" and a transition from any state into
    // it. The parameter comes before the condition that names it.
    for (const auto& [trigger, state] : states) {
        controller.AddParameter(trigger, Type::Trigger);
        base.AddState(state, 1.0f, true);
        base.AddAnyStateTransition(state).AddCondition(Mode::If, 0.0f, trigger);
    }
    base.defaultState = "Idle";
}

void RegisterLaneCurves()
{
    for (CurveOnLane lane : laneCurves) {
        const std::string key = ToString(lane);
        const Engine::Vector3 end = CurveEnd(lane);
        Engine::Resources::RegisterTemplate("Curve" + key, [key, end, lane]() -> Engine::GameObject& {
            Engine::GameObject& go = Engine::GameObject::Create("Curve" + key);
            auto& curve = go.AddComponent<QuadraticCurve>();
            // Pairing the address of each of the component's references with its position lets one
            // loop make all three points.
            const std::pair<Engine::Ref<Engine::Transform>*, Engine::Vector3> nodes[] = {
                {&curve.StartPoint, Engine::Vector3::zero()},
                {&curve.ControlPoint, Control(lane, end)},
                {&curve.EndPoint, end}};
            for (const auto& [node, at] : nodes) {
                Engine::GameObject& point = Engine::GameObject::Create("Point", &go.transform());
                // Positions are local, so the whole curve moves and turns with the object it
                // belongs to.
                point.transform().SetLocalPosition(at);
                node->Reset(&point.transform());
            }
            go.SetActive(false);
            return go;
        });
    }
}

void RegisterTrackObjects()
{
    // Sounds and the controller come first because the templates registered after them look both
    // up by name when they are built.
    RegisterSounds();
    RegisterEnemyAnimator();
    RegisterObstacles();
    RegisterThrownObjects();
    RegisterEnemies();
    RegisterLaneCurves();
}

std::vector<PrefabData> LaneCurves()
{
    std::vector<PrefabData> entries;
    for (CurveOnLane lane : laneCurves) {
        // The key is the lane's name and the prefab is that name after "Curve", the same string
        // RegisterLaneCurves builds; SameLaneEnemy is listed with "CurveSameLaneEnemy".
        entries.push_back({ToString(lane), {"Curve" + ToString(lane)}});
    }
    return entries;
}

} // namespace Content
