/*
 * Turns the state of the level and its boss into account entries by polling. Each poll compares
 * what it sees with the values remembered from the last one and writes an entry where they differ,
 * so a change that comes and goes between two polls leaves no trace. The start of a boss phase
 * picks the boss and resets the remembered values; further polls in that phase report what has
 * changed since.
 */
#include "App/BossWatch.h"

#include "App/Account.h"

#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Enemy/BossEnemy/BlackWitch.h"
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"
#include "Project/Scripts/Enemy/BossEnemy/Vorgath.h"
#include "Project/Scripts/Enemy/BossEnemy/ZhurikNormal.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/World.h"

namespace App {

namespace {
std::string Number(float value) { return Engine::TextForm::Float(value); }
} // namespace

void BossWatch::Poll()
{
    // Without a level manager both flags read false, which ends a chase or a phase that was under
    // way.
    const LevelManager* levels = LevelManager::Instance();
    const bool witch = levels != nullptr && levels->IsWitchSegment();
    if (witch != witch_) {
        witch_ = witch;
        account_.Add("boss", witch ? "witch chase: the camera turns round, left and right swap" : "witch chase over",
                     {{"event", "witch"}, {"on", witch}});
    }
    const bool phase = levels != nullptr && levels->IsBossLevelPlaying();
    if (phase != phase_) {
        phase_ = phase;
        // Dropped at both edges of a phase, so a boss from the last phase is never followed into
        // the next.
        boss_.Reset();
        if (phase) {
            Appear();
        }
    }
    if (const BossEnemy* boss = boss_.get(); boss != nullptr && phase) {
        Follow(*boss);
    }
}

// Found once a phase: the one active boss that is not the witch.
void BossWatch::Appear()
{
    for (BossEnemy* boss : Engine::World::FindObjectsOfType<BossEnemy>()) {
        if (dynamic_cast<BlackWitch*>(boss) != nullptr || !boss->gameObject().activeInHierarchy()) {
            continue;
        }
        boss_.Reset(boss);
        // Starts as false whatever the camera does: if it is already on the boss, Follow reports
        // the intro in this same poll, right after the appearance.
        intro_ = false;
        // Band and health start from the boss's present values, so the first Follow does not
        // mistake them for a change or a hit.
        band_ = static_cast<int>(boss->CurrentHealthState);
        health_ = boss->health;
        over_ = false;
        runningAway_ = false;
        raged_ = false;
        const std::string name = boss->gameObject().name();
        account_.Add("boss",
                     name + " appears: health " + Number(boss->health) + ", weak at " + Number(boss->normalHealth) +
                         ", critical at " + Number(boss->weakHealth) +
                         (boss->runAway ? ", runs away when nearly beaten" : ""),
                     {{"event", "appear"},
                      {"boss", name},
                      {"health", boss->health},
                      {"normalHealth", boss->normalHealth},
                      {"weakHealth", boss->weakHealth},
                      {"runAway", boss->runAway}});
        return;
    }
}

void BossWatch::Follow(const BossEnemy& boss)
{
    const std::string name = boss.gameObject().name();
    if (boss.IsBossCamOn() != intro_) {
        intro_ = boss.IsBossCamOn();
        account_.Add("boss", intro_ ? "intro: the camera shows " + name : "intro over",
                     {{"event", "intro"}, {"on", intro_}});
    }
    if (const int band = static_cast<int>(boss.CurrentHealthState); band != band_) {
        band_ = band;
        const std::string state = ToString(boss.CurrentHealthState);
        account_.Add("boss", name + " enters its " + state + " band", {{"event", "band"}, {"band", state}});
    }
    const auto* vorgath = dynamic_cast<const Vorgath*>(&boss);
    // Both edges are remembered but only the onset is written, so a second rage gets its own
    // entry.
    if (vorgath != nullptr && vorgath->IsRaged() != raged_) {
        raged_ = vorgath->IsRaged();
        if (raged_) {
            account_.Add("boss", name + " rages", {{"event", "rage"}});
        }
    }
    // Hits between two polls merge: 100 to 80 to 70 gives one entry, with 70.
    if (boss.health < health_ && !over_) {
        account_.Add("boss", name + " hit: health " + Number(boss.health) + " of " + Number(boss.MaxHealth()),
                     {{"event", "hit"}, {"health", boss.health}, {"maxHealth", boss.MaxHealth()}});
    }
    // Taken over on a rise as well: after 50 goes up to 80, a drop to 70 still counts as a hit.
    health_ = boss.health;
    const auto* fleeing = dynamic_cast<const ZhurikNormal*>(&boss);
    if (fleeing != nullptr && fleeing->IsRunningAway() && !runningAway_) {
        runningAway_ = true;
        // Fleeing ends the fight, so no later hit or defeat is written for this boss. The blow
        // that set it off has already been reported above.
        over_ = true;
        account_.Add("boss", name + " turns to run away", {{"event", "run away"}});
        return;
    }
    // The last blow gives two entries, the hit and then the defeat; over_ keeps the defeat from
    // repeating while health stays at zero.
    if (boss.health <= 0.0f && !over_) {
        over_ = true;
        account_.Add("boss", name + " defeated", {{"event", "defeated"}});
    }
}

} // namespace App
