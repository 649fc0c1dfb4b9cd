#pragma once

#include "App/Finger.h"

#include <functional>
#include <string>
#include <vector>

class Character;
class Player;

namespace App {

class Account;

// Plays like a person holding the phone: it reads what the screen shows (the current screen, its
// buttons and texts, the tutorial's hints, the track ahead of the runner) and answers with presses
// on buttons and with gestures, never by calling the game behind its UI.
class Autopilot {
public:
    // Where the menus should lead: on through the story, to one level, or to one endless world.
    struct Goal {
        int level = -1;        // story level number to choose on the map; -1 = the next one
        std::string world;     // endless world; empty = story
        std::string character; // to choose on the character screen first; empty = the saved one
    };

    Autopilot(Finger& finger, Account& account) : finger_(finger), account_(account) {}

    void SetGoal(Goal goal) { goal_ = std::move(goal); }
    // Whether a result screen leads on to another run or is where the session stops.
    void SetWantsMoreRuns(bool more) { wantsMoreRuns_ = more; }

    // Decides this frame's press or gesture; call once before every frame.
    void Tick();
    // The message of the content download's error that it answered, once it has; empty before.
    const std::string& DownloadFailure() const { return downloadFailure_; }

private:
    // States in which the runner passes a thing (from an obstacle's tag, or the kind of thing).
    enum Pass { PassRunning = 1, PassSwitching = 2, PassJumping = 4, PassSliding = 8 };

    struct Thing {
        bool pickup = false;
        bool enemy = false; // a standing enemy: knocked away by a jump, a slide or a switch
        int passes = 0;     // Pass bits
        float zNear = 0.0f; // relative to the runner
        float zFar = 0.0f;
        float vz = 0.0f;  // its own speed along z
        int laneMask = 0; // bit (lane + 1) for each lane it covers
        bool fromBehind = false;
    };

    void UseTheMenus(double now);
    bool PressPath(const std::string& path);
    bool PressNamed(const std::string& root, const std::vector<std::string>& names);
    bool FollowTutorialHint();
    bool UseTheScreen(const std::string& screen);
    bool ChooseCharacter();
    bool NextLeadsToGoal() const;

    void Steer(Player& player, Character& character, double now);
    // The things ahead this frame, in hierarchy order; kept in `things_` until the next call.
    const std::vector<Thing>& LookAhead(const Player& player, const Character& character);
    void Gesture(Finger::Swipe direction, const char* why);
    void Move(int fromLane, int toLane, const char* why);
    static float Contact(const Thing& thing, float speed);
    float LaneScore(const std::vector<Thing>& things, int lane, int currentLane, float lookahead) const;
    bool CanSwitch(const std::vector<Thing>& things, int from, int to, float speed, bool lastChance) const;

    Finger& finger_;
    Account& account_;
    Goal goal_;
    bool wantsMoreRuns_ = true;
    // The character screen's steps for the goal's character, each tried once.
    bool characterDone_ = false;
    bool characterPressed_ = false;
    bool avatarPressed_ = false;
    bool upgradePressed_ = false;
    // The revive offer's ad was asked for on this screen.
    bool watchedAd_ = false;
    std::string downloadFailure_;

    std::string screen_;
    double screenSince_ = 0.0;
    double lastPress_ = -1.0;
    double lastLaneChange_ = -1.0;
    double lastDoubleTap_ = -1.0;
    double lastAction_ = -1.0;
    // Where each thing's centre was at the last look, by object, sorted by object.
    struct LastZ {
        const void* object = nullptr;
        float z = 0.0f;
    };
    static bool ByObject(const LastZ& entry, const void* object)
    {
        return std::less<const void*>()(entry.object, object);
    }
    std::vector<LastZ> lastZ_;
    std::vector<LastZ> seenZ_;
    std::vector<Thing> things_;
    const Character* character_ = nullptr;
};

} // namespace App
