#pragma once

#include "history/DrawHistory.h"
#include "shell/FakeWindowSystem.h"

#include <vector>

namespace DateViewFixtures {

inline DrawNumbers Draw(int a, int b, int c, int d, int e, int f)
{
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
            static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(e), static_cast<std::uint8_t>(f)};
}

// count draws of 1 2 3 4 5 6.
inline std::vector<DrawNumbers> PlainDraws(int count)
{
    return std::vector<DrawNumbers>(static_cast<std::size_t>(count), Draw(1, 2, 3, 4, 5, 6));
}

// Presses the buttons in order on whatever window is on top.
inline void Press(TestApplication& test, std::initializer_list<int> buttons)
{
    for (int button : buttons)
        test.application->PressButton(button);
}

} // namespace DateViewFixtures
