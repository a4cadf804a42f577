#pragma once

#include <array>
#include <cstdint>
#include <random>

// Uniform integers 0..n-1. The program's source is a Mersenne Twister seeded from a
// high-resolution clock, so two requests within the same second still differ.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Uniform(int n) = 0;
};

class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    // A fixed sequence, for tests and reproducible screenshots.
    explicit ClockRandomSource(std::uint32_t seed);
    int Uniform(int n) override;

private:
    static std::mt19937 ClockSeededEngine();

    std::mt19937 m_engine;
};

// Draws six distinct numbers 1..44 in place order: each place draws again until it
// differs from every earlier place. The set is left in drawing order.
void GenerateRandomSet(RandomSource& random, std::array<std::uint8_t, 6>& set);

// Puts the set in ascending order, in place.
void SortRandomSet(std::array<std::uint8_t, 6>& set);
