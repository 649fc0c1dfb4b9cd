#pragma once

#include <optional>

class ThrowableObstacles;

namespace App {

// What the autopilot knows of a boss fight: where a thrown thing comes down. A throw leaves the
// boss on the centre line and swings out to its lane on the way, so the lane it threatens is the
// one its curve ends on, not the one it flies over at first.
class BossFight {
public:
    // The lane (-1, 0, 1) a thrown thing still in the air is bound for; none once it has landed
    // or been kicked, when its place tells.
    static std::optional<int> ThrownLane(const ThrowableObstacles& thrown);
};

} // namespace App
