#pragma once

#include <optional>

// A number typed on the keyboard, one or two digits long. Two digits end it at once; one
// digit waits for the end the platform reports (a pause, Space or Enter). The number it
// gives may lie outside 1..44: the window treats it as a click where no number stands.
class NumberTyping {
public:
    // Takes a digit 0..9; gives the number once it is two digits long.
    std::optional<int> Digit(int digit);
    // Ends the number being typed, if any.
    std::optional<int> Finish();
    bool Pending() const { return m_digits > 0; }

private:
    int m_value = 0;
    int m_digits = 0;
};
