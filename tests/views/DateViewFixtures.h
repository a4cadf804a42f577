#pragma once

#include "history/DrawHistory.h"
#include "history/TestDraws.h"
#include "support/FakeWindowSystem.h"

#include <vector>

namespace DateViewFixtures {

// count draws of 1 2 3 4 5 6.
inline std::vector<DrawNumbers> PlainDraws(int count)
{
    return std::vector<DrawNumbers>(static_cast<std::size_t>(count), Draw(1, 2, 3, 4, 5, 6));
}

// Presses the buttons in order on whatever window is on top.
inline void Press(TestApplication& test, std::initializer_list<ButtonId> buttons)
{
    for (ButtonId button : buttons)
        test.application->PressButton(button);
}

} // namespace DateViewFixtures
