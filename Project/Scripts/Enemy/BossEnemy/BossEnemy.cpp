/*
 * Runs a boss fight as a coroutine loop in which the boss's health chooses the kind of row to
 * throw. AttackSequence plays the intro, then calls AttackRow, which goes through the band checks
 * to SpawnRow and on to pooled objects in the three lanes. A kicked object calls back into
 * OnDamaged, and the health left decides the band of the next pass. SpawnInterval and _rowThrown
 * carry the outcome of a row back to the loop. Init has to run before PrepareFight, because it
 * records the full health that PrepareFight restores.
 */
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"
#include "Project/Scripts/Obstacles/ThrowableObstacles.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>

namespace {
constexpr double IntroDelay = 1.0;
constexpr float IntroTurnSeconds = 2.0f;
constexpr float IntroYawFrom = 40.0f;
constexpr float IntroYawTo = -10.0f;
constexpr double AfterIntroSeconds = 2.0;
constexpr float StageVfxSeconds = 2.0f;
constexpr float HitVfxSeconds = 0.5f;
// Both distances are subtracted from the boss's z, so a larger one puts the copy nearer to a
// runner the boss is ahead of.
constexpr float MinionDistance = 1.0f;
constexpr float AnimalDistance = 10.0f;
} // namespace

void BossEnemy::Init()
{
    _obstacleIndex = 0;
    // Kept as the divisor of the bar's fraction and as the health that later fights start with.
    _maxHealth = health;
    // A health of 0 in the data would make the bar's fraction 0 / 0.
    if (::Gameplay* hud = BaseScreen::Gameplay(); hud != nullptr) {
        hud->OnBossHealthDecrease(health > 0.0f ? 1.0f : 0.0f);
    }
    // Every routine stops throwing at criticalHealth, and only thrown objects hurt the boss, so a
    // threshold above 0 would leave the boss alive and the level without an end.
    if (criticalHealth > 0.0f) {
        Engine::Debug::LogWarning("Boss " + gameObject().name() + ": criticalHealth " +
                                  Engine::TextForm::Float(criticalHealth) +
                                  " would stop its throws before it can be beaten; it fights on to 0");
        criticalHealth = 0.0f;
    }
    activateBossCam = true;
    gameObject().SetTag("BossEnemy");
    const Player* player = Player::Instance();
    const float runnerZ = player != nullptr ? player->Position().z : 0.0f;
    // The world position counts from the runner, while CurrentPosition counts from the origin:
    // with the runner at z 100 the boss stands at 115 and remembers 15.
    transform().SetPosition(Engine::Vector3(0.0f, 0.0f, runnerZ + Distance));
    transform().SetRotation(_rotation);
    CurrentPosition = _position;
    CurrentRotation = _rotation;
}

void BossEnemy::ResetEnemy()
{
    Enemy::ResetEnemy();
    gameObject().SetActive(false);
}

// Puts back the state a former fight has changed, including CurrentPosition, which a variant may
// have moved. The transform is not touched, and _reported stays filled, so an empty list is not
// logged again in the next fight.
void BossEnemy::PrepareFight()
{
    health = _maxHealth;
    CurrentHealthState = HealthState::Normal;
    _obstacleIndex = 0;
    _currentPattern = 0;
    _patternIndex = 0;
    activateBossCam = true;
    canThrow = true;
    runAwaySpeed = 0.0f;
    SpawnInterval = 1.0f;
    IsTriggered = false;
    CurrentPosition = _position;
    CurrentRotation = _rotation;
}

void BossEnemy::OnEnable()
{
    if (Player* player = Player::Instance()) {
        _resetOriginSubscription = player->OnResetOrigin.Listen([this] { ResetOrigin(); });
    }
    // A revive during the fall stopped it: a beaten boss would run on ahead of the runner for
    // good. A fleeing one leaves by its own distance instead.
    if (_maxHealth > 0.0f && !(health > 0.0f) && runAwaySpeed == 0.0f) {
        DieOfDamage();
    }
}

void BossEnemy::OnDisable()
{
    _resetOriginSubscription.Reset();
    // An intro cut short (a run left from the pause menu) hands the view back to the runner.
    SetBossCam(false);
    // The routine has already ended with the deactivation, so the handle is dropped without a
    // StopCoroutine.
    _attack = {};
    // Deactivation stops the routines that hide the effects: one cut short by a revive would stay
    // shown for the rest of the fight.
    for (const Engine::Ref<Engine::GameObject>* vfx : {&weakStageVfx, &criticalStageVfx, &hitVfx}) {
        if (Engine::GameObject* effect = vfx->get()) {
            effect->SetActive(false);
        }
    }
}

// Takes the remembered place, not the current one shifted: a boss with CurrentPosition z 15 lands
// at 15 however far it had drifted.
void BossEnemy::ResetOrigin() { transform().SetPosition(CurrentPosition); }

void BossEnemy::OnDamaged(float damage)
{
    // A kicked object may still arrive after the boss went inactive; that hit costs no health and
    // starts no effect.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // The bar trails one hit behind: the first hit leaves it full.
    if (::Gameplay* hud = BaseScreen::Gameplay(); hud != nullptr) {
        // Has to come before TakeDamage to show the health before the hit. If hits take 25 of 100,
        // the first shows 1.0 and the second 0.75.
        hud->OnBossHealthDecrease(_maxHealth > 0.0f ? health / _maxHealth : 0.0f);
    }
    TakeDamage(damage);
    StartCoroutine(PlayStopVfxEffect(hitVfx, HitVfxSeconds));
}

const QuadraticCurve* BossEnemy::GetCurve(::CurveOnLane curveOnLane) const
{
    switch (curveOnLane) {
    case ::CurveOnLane::RightLaneObstacle: return curveOnRightLane.get();
    case ::CurveOnLane::LeftLaneObstacle: return curveOnLeftLane.get();
    default: return curveOnSameLane.get();
    }
}

// Takes the reference by value, because the coroutine outlives the call that started it.
Engine::Routine BossEnemy::PlayStopVfxEffect(Engine::Ref<Engine::GameObject> vfx, float duration)
{
    if (!vfx) {
        co_return;
    }
    vfx->SetActive(true);
    co_await Engine::WaitForSeconds(duration);
    // Fetched again after the wait, since the effect may have been destroyed in the meantime.
    if (Engine::GameObject* effect = vfx.get()) {
        effect->SetActive(false);
    }
}

// Touching the boss does nothing to it; only kicked objects hurt it.
void BossEnemy::onCollisionStart(Engine::Collider& collision) { (void)collision; }

// ---- Rows ----

const SpawnData* BossEnemy::Data() const
{
    const Spawnner* pools = Spawnner::Instance();
    return pools != nullptr ? pools->spawnData.get() : nullptr;
}

void BossEnemy::ReportEmpty(const std::string& what)
{
    // insert reports false for a text already in the set, so a list that is empty on pass after
    // pass fills one log line, not hundreds.
    if (_reported.insert(what).second) {
        Engine::Debug::LogWarning("Boss " + gameObject().name() + ": " + what + " is empty; the row is skipped");
    }
}

// Goes through the obstacle rows in order and wraps around: three rows come as 0, 1, 2, 0.
void BossEnemy::ThrowWeapons()
{
    const SpawnData* data = Data();
    if (data == nullptr || data->obstaclesPattern.empty()) {
        ReportEmpty("obstaclesPattern");
        return;
    }
    // The index is left one past the end after the last row and is brought back here, which also
    // covers a list that has become shorter.
    if (_obstacleIndex < 0 || static_cast<std::size_t>(_obstacleIndex) >= data->obstaclesPattern.size()) {
        _obstacleIndex = 0;
    }
    SpawnRow(data->obstaclesPattern[static_cast<std::size_t>(_obstacleIndex)]);
    ++_obstacleIndex;
}

// Splits at weakHealth alone. Health exactly at weakHealth already gives the hard list, matching
// the strict comparisons in SetPattern and ThrowUpperBand.
const std::vector<Patterns>* BossEnemy::BandPatterns() const
{
    const SpawnData* data = Data();
    if (data == nullptr) {
        return nullptr;
    }
    return health > weakHealth ? &data->easyPatterns : &data->hardPatterns;
}

// Draws a pattern for the current band and rewinds to its first row. At or below criticalHealth no
// new pattern is drawn, but the row index is still rewound.
void BossEnemy::SetPattern()
{
    const SpawnData* data = Data();
    if (data != nullptr && health > weakHealth) {
        _currentPattern = Engine::Random::Range(0, static_cast<int>(data->easyPatterns.size()));
    } else if (data != nullptr && health > criticalHealth) {
        _currentPattern = Engine::Random::Range(0, static_cast<int>(data->hardPatterns.size()));
    }
    _patternIndex = 0;
}

const Patterns* BossEnemy::GetPattern()
{
    const std::vector<Patterns>* list = BandPatterns();
    if (list == nullptr) {
        return nullptr;
    }
    // The index may stem from the other band's list: 5 drawn from the easy patterns lies outside a
    // hard list of three, so a new one is drawn.
    if (_currentPattern < 0 || static_cast<std::size_t>(_currentPattern) >= list->size()) {
        SetPattern();
    }
    // Checked again because a draw from an empty list cannot give a valid index.
    if (_currentPattern < 0 || static_cast<std::size_t>(_currentPattern) >= list->size()) {
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(_currentPattern)];
}

void BossEnemy::ThrowWeaponsAndSpawnEnemies()
{
    const char* listName = health > weakHealth ? "easyPatterns" : "hardPatterns";
    const Patterns* pattern = GetPattern();
    if (pattern == nullptr) {
        ReportEmpty(listName);
        return;
    }
    // At or past the end: an index carried over from the other band's longer pattern ends it too.
    if (_patternIndex < 0 || static_cast<std::size_t>(_patternIndex) >= pattern->pattern.size()) {
        SetPattern();
        pattern = GetPattern();
    }
    // The pattern just drawn may have no rows, and row 0 of it must not be read below.
    if (pattern == nullptr || pattern->pattern.empty()) {
        ReportEmpty(std::string("a pattern of ") + listName);
        return;
    }
    // A pattern of four rows is used up when the index reaches 4; the call after that draws the
    // next pattern.
    SpawnRow(pattern->pattern[static_cast<std::size_t>(_patternIndex)]);
    ++_patternIndex;
}

void BossEnemy::SpawnMovingPattern(const std::vector<SpawnDataOnLane>& pattern)
{
    if (pattern.empty()) {
        ReportEmpty("the moving pattern");
        return;
    }
    // Rows are drawn at random here, with no index kept, so the same row can come twice in a row.
    SpawnRow(pattern[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pattern.size())))]);
}

void BossEnemy::SpawnRow(const SpawnDataOnLane& row)
{
    // Stored before anything is spawned, so the loop waits the row's delay even when a lane stays
    // empty or its template list has no entries.
    SpawnInterval = row.delay;
    // The three components of LanePos are the x positions of the left, centre and right lanes, not
    // one point.
    SpawnPrefab(row.leftLane, Constants::LanePos.x);
    SpawnPrefab(row.centerLane, Constants::LanePos.y);
    SpawnPrefab(row.rightLane, Constants::LanePos.z);
}

// Returns a pointer into the list itself, so it must be used before the list is changed. The empty
// case is handled first because there is no valid index to draw.
const Engine::Prefab* BossEnemy::PickTemplate(const std::vector<Engine::Prefab>& list, const char* listName)
{
    if (list.empty()) {
        ReportEmpty(listName);
        return nullptr;
    }
    return &list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Turns one cell of a row into an object. Dodge and Kick cells become thrown objects on a curve,
// the other filled cells become copies standing in the lane, and an empty cell leaves the lane
// free.
void BossEnemy::SpawnPrefab(SpawnType type, float lane)
{
    switch (type) {
    case SpawnType::Dodge:
        if (const Engine::Prefab* prefab = PickTemplate(dodgePrefabs, "dodgePrefabs")) {
            SpawnObstaclePrefab(*prefab, lane);
        }
        return;
    case SpawnType::Kick:
        if (const Engine::Prefab* prefab = PickTemplate(kickPrefabs, "kickPrefabs")) {
            SpawnObstaclePrefab(*prefab, lane);
        }
        return;
    case SpawnType::Melee:
    case SpawnType::MovingEnemy:
        if (const Engine::Prefab* prefab = PickTemplate(meleeMinionPrefabs, "meleeMinionPrefabs")) {
            SpawnEnemyPrefab(*prefab, lane, MinionDistance);
        }
        return;
    case SpawnType::MovingAnimal: {
        // Stands in for missing spawn data, so that case ends in the same log line as an empty
        // list. It is static because PickTemplate returns a pointer into the list it is given.
        static const std::vector<Engine::Prefab> none;
        const SpawnData* data = Data();
        if (const Engine::Prefab* prefab =
                PickTemplate(data != nullptr ? data->movingAnimalPrefabs : none, "movingAnimalPrefabs")) {
            SpawnEnemyPrefab(*prefab, lane, AnimalDistance);
        }
        return;
    }
    case SpawnType::Empty: return;
    }
}

void BossEnemy::SpawnObstaclePrefab(const Engine::Prefab& prefab, float lane)
{
    Spawnner* pools = Spawnner::Instance();
    ThrowableObstacles* thrown =
        pools != nullptr ? pools->GetPoolPrefab<ThrowableObstacles>(prefab.name, prefab) : nullptr;
    if (thrown == nullptr) {
        return;
    }
    // The binding replaces the last thrower's: a kick hurts this boss once.
    const Engine::Ref<BossEnemy> self(this);
    thrown->OnDamage([self](float damage) {
        if (BossEnemy* boss = self.get()) {
            boss->OnDamaged(damage);
        }
    });
    thrown->Init(GetCurveOnLane(lane), this);
}

void BossEnemy::SpawnEnemyPrefab(const Engine::Prefab& prefab, float lane, float distance)
{
    Spawnner* pools = Spawnner::Instance();
    Engine::GameObject* copy = pools != nullptr ? pools->GetPoolPrefab(prefab.name, prefab) : nullptr;
    if (copy == nullptr) {
        return;
    }
    // The lane is the x position. A boss at z 115 puts a minion at 114 and an animal at 105.
    copy->transform().SetPosition({lane, 0.0f, transform().position().z - distance});
    copy->transform().SetRotation(transform().rotation());
    // Activated last, so code that runs on activation already finds the copy in its place.
    copy->SetActive(true);
}

::CurveOnLane BossEnemy::GetCurveOnLane(float lane)
{
    // SpawnRow passes the LanePos values unchanged, so the centre lane compares exactly equal and
    // falls through to the same-lane curve.
    if (lane < Constants::LanePos.y) {
        return ::CurveOnLane::LeftLaneObstacle;
    }
    if (lane > Constants::LanePos.y) {
        return ::CurveOnLane::RightLaneObstacle;
    }
    return ::CurveOnLane::SameLaneObstacle;
}

// ---- The standard routine ----

bool BossEnemy::RunnerDead() const
{
    const Player* player = Player::Instance();
    // Without a player the answer is false, so a routine does not end merely because no runner
    // exists.
    return player != nullptr && player->IsDead();
}

void BossEnemy::RunForward(float extraSpeed)
{
    const Player* player = Player::Instance();
    if (player == nullptr || player->IsDead()) {
        return;
    }
    Engine::Vector3 position = transform().position();
    // With an extra speed of 0 the boss moves at the runner's own pace; at speed 10 and a frame of
    // 0.02 s that is 0.2 units.
    position.z += (player->Speed() + extraSpeed) * Engine::Time::deltaTime();
    transform().SetPosition(position);
}

void BossEnemy::StartAttack()
{
    // The old routine has to stop first, or two loops would throw rows side by side and share the
    // same indices.
    StopAttack();
    _attack = StartCoroutine(AttackSequence());
}

void BossEnemy::StopAttack()
{
    if (_attack) {
        StopCoroutine(_attack);
    }
    _attack = {};
}

void BossEnemy::SetBossCam(bool on)
{
    // Lets OnDisable ask for off at any time: without an intro running, the camera manager is not
    // called at all.
    if (on == _bossCamOn) {
        return;
    }
    _bossCamOn = on;
    CameraManager* camera = CameraManager::Instance();
    if (camera == nullptr) {
        return;
    }
    if (on) {
        camera->SetBossEnemyCam(followTarget ? &followTarget->transform() : nullptr);
    } else {
        camera->DisableBossEnemyCam();
    }
}

Engine::Routine BossEnemy::Intro()
{
    co_await Engine::WaitForSeconds(IntroDelay);
    SetTrigger(Celebration);
    SetBossCam(true);
    float t = 0.0f;
    while (t < IntroTurnSeconds) {
        if (Engine::GameObject* target = followTarget.get()) {
            // The turn is linear: at t = 1 of 2 s the yaw is 40 + 0.5 x (-50) = 15 degrees.
            const float yaw = IntroYawFrom + std::clamp(t / IntroTurnSeconds, 0.0f, 1.0f) * (IntroYawTo - IntroYawFrom);
            Engine::Vector3 angles = target->transform().eulerAngles();
            angles.y = yaw;
            target->transform().SetEulerAngles(angles);
        }
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime();
    }
    SetBossCam(false);
    // Cleared only after the whole intro, so one cut short by a deactivation plays again when the
    // routine is next started.
    activateBossCam = false;
}

Engine::Routine BossEnemy::AttackSequence()
{
    if (activateBossCam) {
        co_await Intro();
    }
    co_await Engine::WaitForSeconds(AfterIntroSeconds);
    SetTrigger(Idle);
    while (true) {
        // The hook runs before the end test, so a change it makes to the health counts in the same
        // pass.
        OnLoopHead();
        if (!(health > criticalHealth) || (EndsOnRunnerDeath() && RunnerDead())) {
            co_return;
        }
        if (!canThrow) {
            const Engine::Ref<BossEnemy> self(this);
            co_await Engine::WaitUntil([self] { return self && self->canThrow; });
        }
        // AttackRow is a coroutine and has no return value here, so it reports through this flag,
        // which must be cleared before the call.
        _rowThrown = false;
        co_await AttackRow();
        // Going on without a wait is fine when the health has reached criticalHealth, as the loop
        // then ends. An override that leaves the flag false for another reason must have waited
        // itself, or the loop never gives the frame back.
        if (!_rowThrown) {
            continue;
        }
        // A row's delay of 0 still gives the frame back.
        if (SpawnInterval > 0.0f) {
            co_await Engine::WaitForSeconds(SpawnInterval);
        } else {
            co_await Engine::NextFrame{};
        }
    }
}

void BossEnemy::EnterWeakStage()
{
    // Called before each row of the band, so the state check is what makes the effect play once. A
    // missing effect still moves the state on.
    if (CurrentHealthState == HealthState::Normal && !(weakStageVfx && weakStageVfx->activeSelf())) {
        CurrentHealthState = HealthState::Weak;
        StartCoroutine(PlayStopVfxEffect(weakStageVfx, StageVfxSeconds));
    }
}

void BossEnemy::EnterCriticalStage()
{
    if (CurrentHealthState == HealthState::Weak && !(criticalStageVfx && criticalStageVfx->activeSelf())) {
        CurrentHealthState = HealthState::Critical;
        StartCoroutine(PlayStopVfxEffect(criticalStageVfx, StageVfxSeconds));
    }
}

// With thresholds 70 and 40, health 80 throws an obstacle row, 55 enters the weak stage and throws
// an easy pattern row, and 40 returns false.
bool BossEnemy::ThrowUpperBand()
{
    if (health > normalHealth) {
        ThrowWeapons();
        return true;
    }
    if (health > weakHealth) {
        EnterWeakStage();
        ThrowWeaponsAndSpawnEnemies();
        return true;
    }
    return false;
}

bool BossEnemy::UpperBandOrEnd()
{
    if (ThrowUpperBand()) {
        _rowThrown = true;
        return true;
    }
    // With criticalHealth 0, health 20 gives false and the caller throws the row; health 0 gives
    // true with _rowThrown still false, so the loop ends.
    return !(health > criticalHealth);
}

// Throws the row of the upper bands through UpperBandOrEnd, or else handles the critical band
// itself, where the rows come from the hard patterns.
Engine::Routine BossEnemy::AttackRow()
{
    SetTrigger(Attack);
    if (UpperBandOrEnd()) {
        co_return;
    }
    EnterCriticalStage();
    ThrowWeaponsAndSpawnEnemies();
    SetTrigger(Attack);
    IsTriggered = true;
    _rowThrown = true;
}

namespace {
// The text form of a state is looked up here, so a state added to the enum needs its entry too.
constexpr auto BossEnemyHealthStateNames =
    Engine::NamesOf<BossEnemy::HealthState>({{BossEnemy::HealthState::Normal, "Normal"},
                                             {BossEnemy::HealthState::Weak, "Weak"},
                                             {BossEnemy::HealthState::Critical, "Critical"}});
} // namespace

std::string ToString(BossEnemy::HealthState state) { return Engine::TextForm::Enum(BossEnemyHealthStateNames, state); }
