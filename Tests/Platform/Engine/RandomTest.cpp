/*
 * Drives the generator through its two faces: RandomStream objects, which carry their own state,
 * and the static Random calls, which share one stream. Sequences are mostly compared with each
 * other and not with fixed numbers, so a test seeds, draws, then seeds or restores again and
 * expects a repeat. As the shared stream outlives a test, the fixture resets it after each one.
 */
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace Engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::Reset(); }
};

// Moves the caller's stream on, so a second call on one stream continues the sequence; the stream
// must be seeded again to repeat it.
std::vector<int> Draws(RandomStream& stream, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(stream.Range(0, 1000000));
    }
    return out;
}

TEST_F(RandomTest, SameSeedSameSequenceAndSeedsDiffer)
{
    RandomStream a(42);
    RandomStream b(42);
    RandomStream c(43);
    const auto first = Draws(a, 64);
    EXPECT_EQ(first, Draws(b, 64));
    EXPECT_NE(first, Draws(c, 64));

    a.InitState(42);
    EXPECT_EQ(first, Draws(a, 64));
}

TEST_F(RandomTest, SharedStreamRepeatsAfterResetAndStateRestores)
{
    Random::InitState(7);
    // Draws once first, so that the saved state lies inside the sequence and restoring it is not
    // the same as seeding with 7 again.
    Random::Range(0, 10);
    const RandomStream::State saved = Random::state();
    const float next = Random::value();
    Random::SetState(saved);
    EXPECT_EQ(next, Random::value());

    Random::Reset();
    const int afterReset = Random::Range(0, 1 << 30);
    Random::InitState(RandomStream::DefaultSeed);
    EXPECT_EQ(afterReset, Random::Range(0, 1 << 30));
}

TEST_F(RandomTest, IndependentStreamDoesNotDisturbTheSharedOne)
{
    Random::InitState(11);
    const int expected = Random::Range(0, 1000);
    Random::InitState(11);
    RandomStream own(11);
    // With the same seed, a shared state would show here: these draws would push the shared stream
    // past the expected number.
    own.Range(0, 1000);
    own.value();
    EXPECT_EQ(expected, Random::Range(0, 1000));
}

TEST_F(RandomTest, IntegersStayInRangeAndHitEveryValue)
{
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 6}, {-3, 3}, {10, 11}, {-2147483647 - 1, 2147483647}};
    RandomStream stream(1234);
    for (const auto& c : cases) {
        std::array<int, 6> hits{};
        for (int i = 0; i < 10000; ++i) {
            const int v = stream.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            // The last case is 4294967295 wide, which overflows int, hence the widening. The limit
            // of 6 also keeps the index inside hits.
            if (static_cast<long long>(c.max) - c.min <= 6) {
                ++hits[static_cast<std::size_t>(v - c.min)];
            }
        }
        if (static_cast<long long>(c.max) - c.min <= 6) {
            const int size = c.max - c.min;
            for (int k = 0; k < size; ++k) {
                // Fair shares are 10000 / size; a biased generator falls well outside a quarter of it.
                EXPECT_NEAR(10000.0 / size, hits[static_cast<std::size_t>(k)], 2500.0 / size) << c.min + k;
            }
        }
    }
}

TEST_F(RandomTest, EmptyOrReversedIntegerRangeGivesTheMinimum)
{
    RandomStream stream(5);
    EXPECT_EQ(4, stream.Range(4, 4));
    EXPECT_EQ(9, stream.Range(9, 2));
}

TEST_F(RandomTest, FloatsStayInTheirClosedRange)
{
    RandomStream stream(99);
    double sum = 0.0;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float v = stream.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float r = stream.Range(-0.1f, 0.3f);
        ASSERT_GE(r, -0.1f);
        ASSERT_LE(r, 0.3f);
    }
    // The mean of 10000 even draws strays by about 0.003, so 0.02 leaves ample room.
    EXPECT_NEAR(0.5, sum / 10000.0, 0.02);
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(2.5f, stream.Range(2.5f, 2.5f));
}

} // namespace
} // namespace Engine
