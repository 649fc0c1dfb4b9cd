#include "App/Autopilot.h"

#include "App/Account.h"
#include "App/BossFight.h"
#include "App/CharacterPlan.h"

#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"
#include "Project/Scripts/Collectables/Collectable.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/TutorialSequence.h"
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"
#include "Project/Scripts/Enemy/Enemy.h"
#include "Project/Scripts/Enemy/MovingEnemy.h"
#include "Project/Scripts/Enemy/MovingSpawnAnimal.h"
#include "Project/Scripts/Enemy/MovingSpawnEnemy.h"
#include "Project/Scripts/Obstacles/Kickable.h"
#include "Project/Scripts/Obstacles/Obstacle.h"
#include "Project/Scripts/Obstacles/StaticObstacle.h"
#include "Project/Scripts/Obstacles/ThrowableObstacles.h"
#include "Project/Scripts/Obstacles/Weapon.h"

#include "Platform/Engine/ActiveComponents.h"
#include "Platform/Engine/Collider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace App {

namespace {

// A finger is not instant: a press at most every quarter second, and a moment to look at a new
// screen before pressing on it.
constexpr double PressInterval = 0.25;
// The debug build's full-screen test ad.
constexpr const char* TestAd = "QVRManager/Editor Test Ad";
constexpr double ScreenSettle = 0.4;
constexpr double ResultSettle = 3.0;
constexpr double LaneChangeCooldown = 0.35;
constexpr double DoubleTapCooldown = 1.5;
constexpr double ActionCooldown = 0.4;
// How long before contact a jump or a slide starts, in seconds of running.
constexpr float ActLead = 0.22f;
constexpr float LaneHalfWidth = 0.45f;
// A lane change keeps the runner switching for about this long.
constexpr float SwitchSeconds = 0.4f;

// The gesture each step of the first-level tutorial asks for, as its hint shows it.
constexpr Finger::Swipe TutorialSwipes[] = {Finger::Swipe::Up,    Finger::Swipe::Down, Finger::Swipe::Left,
                                            Finger::Swipe::Right, Finger::Swipe::Down, Finger::Swipe::Left};

bool Visible(const std::string& path)
{
    const Engine::GameObject* go = Engine::UI::Find(path);
    return go != nullptr && Engine::UI::IsVisible(*go);
}

std::string Text(const std::string& path)
{
    const Engine::GameObject* go = Engine::UI::Find(path);
    const Engine::Text* text = go != nullptr ? go->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->visibleText() : "";
}

// "12.345 K" and "9999" as the wallet label writes them.
double Count(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return 0.0;
    }
    return text.find('K') != std::string::npos ? value * 1000.0 : value;
}

int LaneBit(int lane) { return 1 << (lane + 1); }

} // namespace

void Autopilot::Tick()
{
    const double now = Engine::Time::unscaledTime();
    if (finger_.Busy()) {
        return;
    }
    Player* player = Player::Instance();
    Character* character = player != nullptr ? player->GetCharacter() : nullptr;
    const LevelManager* levels = LevelManager::Instance();
    const ScreenManager* screens = ScreenManager::Instance();
    const bool onHud = screens != nullptr && screens->CurrentScreen() != nullptr &&
                       screens->CurrentScreen()->gameObject().name() == "Gameplay";
    if (character != nullptr && levels != nullptr && levels->IsLevelPlaying() && onHud) {
        Steer(*player, *character, now);
    }
    UseTheMenus(now);
}

// --- the menus ----------------------------------------------------------------------------------

bool Autopilot::PressPath(const std::string& path)
{
    Engine::GameObject* go = Engine::UI::Find(path);
    if (go == nullptr || !Engine::UI::IsVisible(*go) || !Engine::UI::Press(*go)) {
        return false;
    }
    account_.Add("press", path, {{"path", path}});
    return true;
}

bool Autopilot::PressNamed(const std::string& root, const std::vector<std::string>& names)
{
    const Engine::GameObject* top = Engine::UI::Find(root);
    if (top == nullptr || !Engine::UI::IsVisible(*top)) {
        return false;
    }
    const std::vector<Engine::Button*> buttons = Engine::UI::PressableButtons(*top);
    for (const std::string& name : names) {
        for (Engine::Button* button : buttons) {
            if (button->gameObject().name() == name && Engine::UI::IsVisible(button->gameObject())) {
                const std::string path = Engine::UI::PathOf(button->gameObject());
                if (Engine::UI::Press(*button)) {
                    account_.Add("press", path, {{"path", path}});
                    return true;
                }
            }
        }
    }
    return false;
}

void Autopilot::UseTheMenus(double now)
{
    const ScreenManager* screens = ScreenManager::Instance();
    const BaseScreen* current = screens != nullptr ? screens->CurrentScreen() : nullptr;
    const std::string screen = current != nullptr ? current->gameObject().name() : "";
    if (screen != screen_) {
        screen_ = screen;
        watchedAd_ = false;
        screenSince_ = now;
    }
    if (now - lastPress_ < PressInterval || now - screenSince_ < ScreenSettle) {
        return;
    }
    // The loading overlay covers the screen: wait for it to go, unless the download's error dialog
    // sits over it, whose OK leads back to the menu.
    if (Visible("UI/LoadingScreen")) {
        screenSince_ = now;
        const std::string message = Text("UI/DialogBox/PopUp/Message");
        if (Visible("UI/DialogBox/PopUp/Default") && PressPath("UI/DialogBox/PopUp/Default")) {
            lastPress_ = now;
            if (message.starts_with("Failed to download level")) {
                downloadFailure_ = message;
            }
        }
        return;
    }
    // A test ad covers the whole screen: take the reward it offers, else close it.
    bool pressed = Visible(TestAd) &&
                   (PressPath(std::string(TestAd) + "/Grant Reward") || PressPath(std::string(TestAd) + "/Close"));
    if (pressed) {
        lastPress_ = now;
        return;
    }
    // The please-wait overlay of an ad on its way takes no presses.
    if (const auto* overlay = QVR::Core::UI::AsyncOperationUI::Current(); overlay != nullptr && overlay->IsShowing()) {
        return;
    }
    // A dialog sits over everything: read it and take its one answer ("Ok", "CLOSE").
    pressed = Visible("UI/DialogBox/PopUp/Default") && PressPath("UI/DialogBox/PopUp/Default");
    if (!pressed) {
        pressed = Visible("UI/Screens/PrivacyPolicy") && PressPath("UI/Screens/PrivacyPolicy/Agree");
    }
    if (!pressed) {
        pressed = FollowTutorialHint();
    }
    // The freed character's panel before the level-complete screen.
    if (!pressed) {
        pressed = Visible("UI/Screens/CharacterRelease") && PressPath("UI/Screens/CharacterRelease/Continue");
    }
    // The rate-us prompt over the level-complete screen: three stars, which leaves it to come back.
    if (!pressed && Visible("UI/Screens/LevelComplete/RateUs")) {
        pressed = PressPath(Visible("UI/Screens/LevelComplete/RateUs/Slot2/Star")
                                ? "UI/Screens/LevelComplete/RateUs/Rate"
                                : "UI/Screens/LevelComplete/RateUs/Slot2/Touch");
    }
    if (!pressed && screens != nullptr && !screens->IsSwitching()) {
        pressed = UseTheScreen(screen);
    }
    if (pressed) {
        lastPress_ = now;
    }
}

// The menu tutorial points at the one button to press next: its marker, where the finger goes,
// or the button under it.
bool Autopilot::FollowTutorialHint()
{
    if (!Visible("UI/Screens/UiTutorial")) {
        return false;
    }
    const struct {
        const char* marker;
        const char* button;
    } hints[] = {
        {"UI/Screens/UiTutorial/RunLocation", "UI/Screens/MainMenu/PrimaryButtons/Run"},
        {"UI/Screens/UiTutorial/MapLocation", "UI/Screens/Footer/Bar/Map"},
        {"UI/Screens/UiTutorial/Level1Holder/Level1Location", "UI/Screens/LevelSelect/Levels/Level1"},
    };
    for (const auto& hint : hints) {
        if (Visible(hint.marker)) {
            return PressPath(hint.marker) || PressPath(hint.button);
        }
    }
    return false;
}

bool Autopilot::UseTheScreen(const std::string& screen)
{
    if (screen == "MainMenu" && !goal_.character.empty() && !characterDone_ &&
        PressPath("UI/Screens/Footer/Bar/Characters")) {
        return true;
    }
    if (screen == "CharacterSelect") {
        return ChooseCharacter();
    }
    if (screen == "MainMenu") {
        if (!goal_.world.empty()) {
            // After the download's error the world's loader goes on behind the menu and starts the
            // run once its content is in: asking again would only wait behind it.
            if (!downloadFailure_.empty()) {
                return false;
            }
            // The menu's own endless button only tells when the mode opens; the footer's tab leads
            // to the worlds.
            return PressPath("UI/Screens/Footer/Bar/EndLess");
        }
        // Run plays the next level of the story; any other level is chosen on the map.
        if (goal_.level < 0 || goal_.level == PlayerData::UnlockedLevel()) {
            return PressPath("UI/Screens/MainMenu/PrimaryButtons/Run");
        }
        return PressPath("UI/Screens/Footer/Bar/Map");
    }
    if (screen == "EndLessLevelSelector") {
        if (goal_.world.empty()) {
            return PressPath("UI/Screens/Footer/Bar/Home");
        }
        return PressPath("UI/Screens/EndLessLevelSelector/" + goal_.world + "/Play");
    }
    if (screen == "LevelSelect") {
        if (!goal_.world.empty()) {
            return PressPath("UI/Screens/Footer/Bar/Home");
        }
        if (goal_.level >= 0) {
            return PressPath("UI/Screens/LevelSelect/Levels/Level" + std::to_string(goal_.level));
        }
        // The story goes on with the furthest level the map has opened.
        return PressPath("UI/Screens/LevelSelect/Levels/Level" + std::to_string(PlayerData::UnlockedLevel()));
    }
    if (screen == "StorySequence") {
        return PressNamed("UI/Screens/StorySequence", {"Next", "Skip", "Continue", "Play"});
    }
    if (screen == "SaveMe") {
        // Revive with gems when the wallet holds the price, else with a rewarded ad when one is
        // ready (once per offer); else let the countdown run out.
        const double price = Count(Text("UI/Screens/SaveMe/Price"));
        const double gems = Count(Text("UI/Screens/SaveMe/TotalGems"));
        if (price > 0.0 && gems >= price) {
            return PressPath("UI/Screens/SaveMe/UseGems");
        }
        if (!watchedAd_ && QVR::Core::Modules::Ads_Core::IsRewardedAdReady()) {
            watchedAd_ = PressPath("UI/Screens/SaveMe/WatchAd");
            return watchedAd_;
        }
        return false;
    }
    // The level-complete screen counts its coins in before the rate-us prompt may open over it.
    if (screen == "LevelComplete" && Engine::Time::unscaledTime() - screenSince_ < ResultSettle) {
        return false;
    }
    if (screen == "LevelComplete" || screen == "LevelFailed") {
        // Next plays the next level (or the same one again after a failure); the map leads elsewhere.
        return wantsMoreRuns_ &&
               PressPath("UI/Screens/" + screen + "/MainPanel/" + (NextLeadsToGoal() ? "Next" : "Map"));
    }
    if (screen == "EndlessLevelOver") {
        return wantsMoreRuns_ && PressPath("UI/Screens/EndlessLevelOver/Tap");
    }
    if (screen == "PauseMenu") {
        return PressPath("UI/Screens/PauseMenu/Resume");
    }
    if (screen == "Settings" || screen == "Credits" || screen == "DailyTask") {
        return PressPath("UI/Screens/Footer/Bar/Home");
    }
    return false;
}

// The goal's character: its entry, then its costume's, an upgrade when the coins reach its price,
// and Select, which leads home. A character the screen refuses is left for the saved one.
bool Autopilot::ChooseCharacter()
{
    const std::string screen = "UI/Screens/CharacterSelect/";
    if (goal_.character.empty() || characterDone_) {
        return PressPath("UI/Screens/Footer/Bar/Home");
    }
    const std::string base = CharacterPlan::CharacterOf(goal_.character);
    if (PlayerData::CurrentCharacter() != goal_.character) {
        if (!characterPressed_) {
            characterPressed_ = true;
            return PressPath(screen + "SelectionPanel/Characters/" + base);
        }
        if (goal_.character != base && !avatarPressed_) {
            avatarPressed_ = true;
            return PressPath(screen + "Avatars/" + goal_.character);
        }
        characterDone_ = true;
        account_.Add("character", goal_.character + " was not chosen: " + Text(screen + "BuyText"),
                     {{"character", goal_.character}, {"chosen", false}});
        return PressPath("UI/Screens/Footer/Bar/Home");
    }
    const std::string cost = screen + "Ability/Upgrade/Cost";
    if (!upgradePressed_ && Visible(cost) && !Text(cost).empty() &&
        Count(Text(cost)) <= Count(Text("UI/Screens/Header/CoinsPanel/Coins"))) {
        upgradePressed_ = true;
        return PressPath(screen + "Ability/Upgrade");
    }
    characterDone_ = true;
    return PressPath(screen + "Select");
}

// Whether the result screen's Next button leads to the run the goal asks for.
bool Autopilot::NextLeadsToGoal() const
{
    const LevelManager* levels = LevelManager::Instance();
    const bool endless = levels != nullptr && levels->currentMode == GameMode::Endless;
    if (!goal_.world.empty()) {
        return endless && Engine::SceneManager::GetActiveScene().name() == goal_.world;
    }
    if (endless) {
        return false;
    }
    return goal_.level < 0 || PlayerData::CurrentLevel() == goal_.level;
}

// --- the runner ---------------------------------------------------------------------------------

void Autopilot::Gesture(Finger::Swipe direction, const char* why)
{
    finger_.SwipeTo(direction);
    account_.Add("gesture", "swipe " + ToString(direction) + " (" + why + ")",
                 {{"gesture", "swipe"}, {"direction", ToString(direction)}, {"why", why}});
}

void Autopilot::Move(int fromLane, int toLane, const char* why)
{
    Finger::Swipe direction = toLane < fromLane ? Finger::Swipe::Left : Finger::Swipe::Right;
    // The camera looks back during the witch chase, so the screen's left is the track's right.
    const LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr && levels->IsWitchSegment()) {
        direction = direction == Finger::Swipe::Left ? Finger::Swipe::Right : Finger::Swipe::Left;
    }
    Gesture(direction, why);
    lastLaneChange_ = Engine::Time::unscaledTime();
}

const std::vector<Autopilot::Thing>& Autopilot::LookAhead(const Player& player, const Character& character)
{
    std::vector<Thing>& things = things_;
    things.clear();
    std::vector<LastZ>& seen = seenZ_;
    seen.clear();
    const float runnerZ = player.Position().z;
    const float laneOffset = character.laneOffset > 0.0f ? character.laneOffset : 1.25f;
    const float dt = std::max(Engine::Time::deltaTime(), 1e-4f);
    for (DynamicColliderObject* object : Engine::ActiveComponents<DynamicColliderObject>::Get()) {
        Engine::Collider* collider = object->collider.get();
        if (collider == nullptr || !collider->enabled() || !object->enabled()) {
            continue;
        }
        const Engine::Bounds bounds = collider->bounds();
        Thing thing;
        thing.zNear = bounds.min().z - runnerZ;
        thing.zFar = bounds.max().z - runnerZ;
        if (thing.zFar < -20.0f || thing.zNear > 80.0f) {
            continue;
        }
        for (int lane = -1; lane <= 1; ++lane) {
            const float centre = static_cast<float>(lane) * laneOffset;
            if (bounds.max().x > centre - LaneHalfWidth && bounds.min().x < centre + LaneHalfWidth) {
                thing.laneMask |= LaneBit(lane);
            }
        }
        if (thing.laneMask == 0) {
            continue;
        }
        const float z = bounds.center().z;
        const auto last = std::lower_bound(lastZ_.begin(), lastZ_.end(), object, ByObject);
        if (last != lastZ_.end() && last->object == object) {
            // Speeds across a floating-origin reset would read as a jump of a whole ring: ignore them.
            const float v = (z - last->z) / dt;
            thing.vz = std::abs(v) < 60.0f ? v : 0.0f;
        }
        seen.push_back(LastZ{object, z});

        const std::string& tag = object->gameObject().tag();
        if (auto* pickup = Engine::ComponentCast<Collectable>(object)) {
            if (!pickup->CanCollect()) {
                continue;
            }
            thing.pickup = true;
        } else if (auto* kickable = Engine::ComponentCast<Kickable>(object)) {
            if (kickable->IsCollided) {
                continue; // on its way back to the boss
            }
            thing.pickup = true; // running into it kicks it back at the boss
            if (const std::optional<int> bound = BossFight::ThrownLane(*kickable)) {
                thing.laneMask = LaneBit(*bound);
            }
        } else if (Engine::ComponentCast<BossEnemy>(object) != nullptr) {
            continue;
        } else if (Engine::ComponentCast<Weapon>(object) != nullptr ||
                   Engine::ComponentCast<ThrowableObstacles>(object) != nullptr) {
            thing.passes = 0; // thrown things hurt in every state
            if (const auto* thrown = Engine::ComponentCast<ThrowableObstacles>(object)) {
                if (const std::optional<int> bound = BossFight::ThrownLane(*thrown)) {
                    thing.laneMask = LaneBit(*bound);
                }
            }
        } else if (auto* enemy = Engine::ComponentCast<Enemy>(object)) {
            if (enemy->IsFlying()) {
                continue;
            }
            const bool moving = Engine::ComponentCast<MovingEnemy>(object) != nullptr ||
                                Engine::ComponentCast<MovingSpawnEnemy>(object) != nullptr ||
                                Engine::ComponentCast<MovingSpawnAnimal>(object) != nullptr;
            // A standing enemy is knocked away by a runner that is not simply running.
            thing.passes = moving ? 0 : PassSwitching | PassJumping | PassSliding;
            thing.enemy = !moving;
            thing.fromBehind = moving && thing.zFar < 0.0f;
        } else if (Engine::ComponentCast<Obstacle>(object) != nullptr ||
                   Engine::ComponentCast<StaticObstacle>(object) != nullptr) {
            // The obstacle's tag names the states in which the runner passes it; water passes none.
            thing.passes = 0;
            if (tag.find("Water") == std::string::npos) {
                thing.passes |= tag.find("Running") != std::string::npos ? PassRunning : 0;
                thing.passes |= tag.find("Switching") != std::string::npos ? PassSwitching : 0;
                thing.passes |= tag.find("Jumping") != std::string::npos ? PassJumping : 0;
                thing.passes |= tag.find("Sliding") != std::string::npos ? PassSliding : 0;
            }
        } else {
            continue;
        }
        things.push_back(thing);
    }
    std::sort(seen.begin(), seen.end(), [](const LastZ& a, const LastZ& b) { return ByObject(a, b.object); });
    lastZ_.swap(seen);
    return things;
}

float Autopilot::Contact(const Thing& thing, float speed)
{
    if (thing.zFar < 0.0f) {
        return -1.0f;
    }
    return std::max(thing.zNear, 0.0f) / std::max(speed - thing.vz, 1.0f);
}

// Higher is better: room before the first thing that only leaving the lane passes, pickups, the centre.
float Autopilot::LaneScore(const std::vector<Thing>& things, int lane, int currentLane, float lookahead) const
{
    float firstBlock = lookahead + 10.0f;
    int pickups = 0;
    int actions = 0;
    for (const Thing& thing : things) {
        if ((thing.laneMask & LaneBit(lane)) == 0) {
            continue;
        }
        if (thing.pickup) {
            if (thing.zNear > 0.0f && thing.zNear < 25.0f) {
                ++pickups;
            }
            continue;
        }
        if (thing.fromBehind) {
            if (thing.zFar > -15.0f) {
                firstBlock = 0.0f;
            }
            continue;
        }
        if (thing.zFar < -0.5f) {
            continue;
        }
        const bool leaveOnly = (thing.passes & (PassRunning | PassJumping | PassSliding)) == 0;
        if (leaveOnly) {
            firstBlock = std::min(firstBlock, std::max(thing.zNear, 0.0f));
        } else if (thing.zNear < lookahead) {
            ++actions;
        }
    }
    float score = firstBlock + static_cast<float>(pickups) * 1.5f - static_cast<float>(actions) * 0.5f -
                  static_cast<float>(std::abs(lane)) * 0.5f;
    if (lane == currentLane) {
        score += 2.0f;
    }
    return score;
}

// A lane change keeps the runner switching for about a third of a second: everything it meets in
// the two lanes meanwhile must let a switching runner pass.
bool Autopilot::CanSwitch(const std::vector<Thing>& things, int from, int to, float speed, bool lastChance) const
{
    // As a last chance only the lane ahead counts: staying means the contact for certain.
    const int lanes = lastChance ? LaneBit(to) : (LaneBit(from) | LaneBit(to));
    for (const Thing& thing : things) {
        if (thing.pickup || ((thing.laneMask & lanes) == 0)) {
            continue;
        }
        if (thing.fromBehind) {
            if ((thing.laneMask & LaneBit(to)) != 0 && thing.zFar > -15.0f) {
                return false;
            }
            continue;
        }
        const float t = Contact(thing, speed);
        if (t < 0.0f || (thing.passes & PassSwitching) != 0) {
            continue;
        }
        if (t < SwitchSeconds) {
            return false;
        }
        // Arriving in the new lane right in front of something that asks for a jump leaves no time.
        if ((thing.laneMask & LaneBit(to)) != 0 && (thing.laneMask & LaneBit(from)) == 0 &&
            t < SwitchSeconds + ActLead) {
            return false;
        }
    }
    return true;
}

void Autopilot::Steer(Player& player, Character& character, double now)
{
    if (&character != character_) {
        character_ = &character;
        lastZ_.clear();
    }
    if (!character.IsActive()) {
        return;
    }
    const LevelManager* levels = LevelManager::Instance();
    // The first level's tutorial stops the game at each step and waits for the gesture it shows.
    if (levels != nullptr && levels->IsTutorialActive()) {
        const TutorialSequence* tutorial = Engine::ActiveComponents<TutorialSequence>::First();
        if (tutorial != nullptr && !tutorial->IsPlaying() &&
            tutorial->CompletedTutorials() < TutorialSequence::StepCount) {
            return; // between its steps the tutorial takes no other gesture
        }
        if (tutorial != nullptr && tutorial->IsPlaying()) {
            const int step = tutorial->CurrentTutorial();
            if (step >= 0 && step < static_cast<int>(std::size(TutorialSwipes))) {
                Gesture(TutorialSwipes[step], "the tutorial's hint");
            } else {
                finger_.DoubleTap();
                account_.Add("gesture", "double tap (the tutorial's hint)",
                             {{"gesture", "doubletap"}, {"why", "tutorial"}});
            }
            return;
        }
    }

    // The meter is full when its glow shows: fire the special ability.
    if (Visible("UI/Screens/Gameplay/PowerUpBar/FillCompleteVfx") && now - lastDoubleTap_ > DoubleTapCooldown &&
        (levels == nullptr || !levels->IsWitchSegment())) {
        finger_.DoubleTap();
        lastDoubleTap_ = now;
        account_.Add("gesture", "double tap (the meter is full)", {{"gesture", "doubletap"}, {"why", "meter full"}});
        return;
    }

    const std::vector<Thing>& things = LookAhead(player, character);
    const float speed = std::max(player.Speed(), 4.0f);
    const float lookahead = std::max(12.0f, speed * 1.6f);
    const int lane = character.CurrentLane();
    const bool switching = character.CurrentStateValue() == Character::State::Switching;

    // What this lane holds next.
    const Thing* next = nullptr;
    for (const Thing& thing : things) {
        if ((thing.laneMask & LaneBit(lane)) == 0 || thing.pickup || thing.fromBehind || thing.zFar < 0.0f) {
            continue;
        }
        if (next == nullptr || thing.zNear < next->zNear) {
            next = &thing;
        }
    }
    const float contact = next != nullptr ? Contact(*next, speed) : -1.0f;

    // Just before contact: jump, slide, or keep running, as the thing allows.
    if (next != nullptr && contact <= ActLead && !switching) {
        if ((next->passes & PassRunning) != 0 && character.IsRunning()) {
            return;
        }
        if (now - lastAction_ < ActionCooldown) {
            return;
        }
        if ((next->passes & PassJumping) != 0 && character.CanJump()) {
            Gesture(Finger::Swipe::Up, next->enemy ? "jump into the enemy" : "jump the obstacle");
            lastAction_ = now;
            return;
        }
        if ((next->passes & PassSliding) != 0 && character.CurrentStateValue() != Character::State::Sliding) {
            Gesture(Finger::Swipe::Down, next->enemy ? "slide into the enemy" : "slide under the obstacle");
            lastAction_ = now;
            return;
        }
        // Nothing in this lane lets the runner through: try to get out of it.
        if ((next->passes & (PassRunning | PassJumping | PassSliding)) == 0) {
            for (int other : {lane - 1, lane + 1}) {
                if (other >= -1 && other <= 1 && CanSwitch(things, lane, other, speed, true)) {
                    Move(lane, other, "last-moment dodge");
                    return;
                }
            }
        }
    }

    if (switching || now - lastLaneChange_ < LaneChangeCooldown) {
        return;
    }
    // Leave a lane for a clearer one while there is time to switch.
    const float here = LaneScore(things, lane, lane, lookahead);
    float bestScore = here;
    int bestLane = lane;
    for (int other : {lane - 1, lane + 1}) {
        if (other < -1 || other > 1 || !CanSwitch(things, lane, other, speed, false)) {
            continue;
        }
        const float score = LaneScore(things, other, lane, lookahead);
        if (score > bestScore + 0.5f) {
            bestScore = score;
            bestLane = other;
        }
    }
    if (bestLane != lane) {
        Move(lane, bestLane,
             next != nullptr && (next->passes & (PassRunning | PassJumping | PassSliding)) == 0 ? "dodge"
                                                                                                : "clearer lane");
    }
}

} // namespace App
