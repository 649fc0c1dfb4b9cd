#include "Platform/Engine/Random.h"

namespace Engine {

namespace {

RandomStream& Shared()
{
    static RandomStream stream;
    return stream;
}

} // namespace

void RandomStream::InitState(int seed)
{
    // Spread the seed over the four words the way the classic Mersenne seeding does, so nearby
    // seeds give unrelated streams.
    state_.s0 = static_cast<std::uint32_t>(seed);
    state_.s1 = 1812433253u * (state_.s0 ^ (state_.s0 >> 30)) + 1u;
    state_.s2 = 1812433253u * (state_.s1 ^ (state_.s1 >> 30)) + 2u;
    state_.s3 = 1812433253u * (state_.s2 ^ (state_.s2 >> 30)) + 3u;
}

void RandomStream::SetState(const State& state)
{
    state_ = state;
    // An all-zero state would only ever yield zero.
    if (state_ == State{}) {
        InitState(DefaultSeed);
    }
}

std::uint32_t RandomStream::NextUInt()
{
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int RandomStream::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps 32 random bits onto the span without the bias of a plain modulo.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}

float RandomStream::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float RandomStream::Range(float minInclusive, float maxInclusive)
{
    const float t = value();
    const float result = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding may step an ulp past either end; the ends are promised.
    if (minInclusive <= maxInclusive) {
        return result < minInclusive ? minInclusive : (result > maxInclusive ? maxInclusive : result);
    }
    return result < maxInclusive ? maxInclusive : (result > minInclusive ? minInclusive : result);
}

void Random::InitState(int seed) { Shared().InitState(seed); }
RandomStream::State Random::state() { return Shared().state(); }
void Random::SetState(const RandomStream::State& state) { Shared().SetState(state); }
int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }
float Random::value() { return Shared().value(); }
void Random::Reset() { Shared().InitState(RandomStream::DefaultSeed); }

} // namespace Engine
