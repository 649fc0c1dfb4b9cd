#pragma once

// The engine's only source of randomness: xorshift128 streams, seeded, so a run repeats exactly.
// Random is the shared stream the game draws from; a part that must not disturb it keeps its own
// RandomStream.

#include <cstdint>

namespace Engine {

class RandomStream {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static constexpr int DefaultSeed = 5489;

    RandomStream() { InitState(DefaultSeed); }
    explicit RandomStream(int seed) { InitState(seed); }

    void InitState(int seed);
    State state() const { return state_; }
    void SetState(const State& state);

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    float value();
    std::uint32_t NextUInt();

private:
    State state_;
};

class Random {
public:
    static void InitState(int seed);
    static RandomStream::State state();
    static void SetState(const RandomStream::State& state);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();

    // Re-seeds with RandomStream::DefaultSeed.
    static void Reset();
};

} // namespace Engine
