/*
 * Checks that GenerateRandomSet fills six places with distinct numbers from 1 to 44. A scripted
 * source fixes the exact draws, so both the set and the number of draws can be compared. The real
 * ClockRandomSource then runs thousands of times to check range, coverage and variety.
 */
#include "windowing/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Hands out the values it was given, in order.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values)
        : m_values(std::move(values))
    {
    }
    int Uniform(int n) override
    {
        EXPECT_EQ(n, 44);
        // at() throws once the script runs out, so a generator that draws too often fails the
        // test.
        return m_values.at(m_next++);
    }
    std::size_t Used() const { return m_next; }

private:
    std::vector<int> m_values;
    std::size_t m_next = 0;
};

bool IsValidSet(const std::array<std::uint8_t, 6>& set)
{
    auto sorted = set;
    std::sort(sorted.begin(), sorted.end());
    return sorted.front() >= 1 && sorted.back() <= 44
           && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

TEST(RandomSet, RepeatedNumberIsDrawnAgainForTheSamePlace)
{
    // Each value v stands for v + 1. The second 40, 6 and 18 repeat numbers already placed and are
    // drawn again, so six kept and three rejected values make nine draws.
    ScriptedRandom random({40, 6, 40, 6, 18, 2, 18, 29, 11});
    std::array<std::uint8_t, 6> set{};
    GenerateRandomSet(random, set);
    EXPECT_EQ(set, (std::array<std::uint8_t, 6>{41, 7, 19, 3, 30, 12}));
    EXPECT_EQ(random.Used(), 9u);
}

TEST(RandomSet, ExtremesOfTheSourceGiveOneAndFortyFour)
{
    ScriptedRandom random({0, 43, 0, 43, 1, 42, 2, 3});
    std::array<std::uint8_t, 6> set{};
    GenerateRandomSet(random, set);
    EXPECT_EQ(set, (std::array<std::uint8_t, 6>{1, 44, 2, 43, 3, 4}));
}

TEST(RandomSet, ManyGenerationsNeverRepeatANumberOrLeaveTheRange)
{
    for (const bool clockSeeded : {false, true}) {
        ClockRandomSource seeded(11);
        ClockRandomSource clock;
        RandomSource& random = clockSeeded ? static_cast<RandomSource&>(clock) : seeded;
        std::set<int> seen;
        std::set<std::array<std::uint8_t, 6>> sets;
        std::array<std::uint8_t, 6> set{};
        for (int generation = 0; generation < 5000; ++generation) {
            GenerateRandomSet(random, set);
            ASSERT_TRUE(IsValidSet(set)) << "generation " << generation << (clockSeeded ? ", clock" : ", seeded");
            seen.insert(set.begin(), set.end());
            // Arrays compare in drawn order, and about 5.08 billion ordered sets exist, so 5000
            // generations should hardly ever repeat one.
            sets.insert(set);
        }
        EXPECT_EQ(seen.size(), 44u) << "every number 1..44 comes up";
        // Generations in quick succession, as two presses within one second, still differ.
        EXPECT_GT(sets.size(), 4990u);
    }
}

TEST(RandomSet, ClockSeededSourcesStartedTogetherDiffer)
{
    ClockRandomSource first;
    ClockRandomSource second;
    std::array<std::uint8_t, 6> a{};
    std::array<std::uint8_t, 6> b{};
    bool differ = false;
    // One equal pair could be chance, so up to three are compared; the first difference ends the
    // loop.
    for (int generation = 0; generation < 3 && !differ; ++generation) {
        GenerateRandomSet(first, a);
        GenerateRandomSet(second, b);
        differ = a != b;
    }
    EXPECT_TRUE(differ);
}

} // namespace
