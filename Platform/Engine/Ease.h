#pragma once

namespace Engine {

// The easing curves of the tween library. Unset takes Tweens::defaultEaseType.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Restart jumps back to the start at each loop, Yoyo plays every other loop backwards, Incremental
// goes on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Fast turns the shortest way to the end angles; FastBeyond360 interpolates the Euler angles as given;
// WorldAxisAdd and LocalAxisAdd add the angles around the world or the object's own axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

} // namespace Engine
