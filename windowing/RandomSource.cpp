/*
 * Supplies random integers from one running engine and builds sets of six distinct numbers on top
 * of any RandomSource. Drawing and sorting are separate steps, so a caller can show the drawing
 * order first.
 */
#include "windowing/RandomSource.h"

#include "history/DrawNumbers.h"

#include <algorithm>
#include <chrono>

ClockRandomSource::ClockRandomSource()
    : m_engine(ClockSeededEngine())
{
}

ClockRandomSource::ClockRandomSource(std::uint32_t seed)
    : m_engine(seed)
{
}

// Seeded once, at start: the running generator keeps sets independent however
// quickly they are asked for.
std::mt19937 ClockRandomSource::ClockSeededEngine()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Each seed value holds 32 bits, so the tick count goes in as a low and a high half.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(std::random_device{}())};
    return std::mt19937(seed);
}

int ClockRandomSource::Uniform(int n)
{
    // Both bounds are inclusive, hence n - 1; n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

void GenerateRandomSet(RandomSource& random, std::array<std::uint8_t, 6>& set)
{
    for (std::size_t place = 0; place < set.size(); ++place) {
        bool repeated = true;
        while (repeated) {
            set[place] = static_cast<std::uint8_t>(random.Uniform(kHighestNumber) + 1);
            repeated = false;
            // Only earlier places are compared, so leftovers of a previous set in later places do
            // no harm.
            for (std::size_t earlier = 0; earlier < place; ++earlier) {
                if (set[earlier] == set[place])
                    repeated = true;
            }
        }
    }
}

void SortRandomSet(std::array<std::uint8_t, 6>& set)
{
    std::sort(set.begin(), set.end());
}
