/*
 * Lays the buttons edge to edge: 7 + 104 = 111, and so on until Exit, 105 wide, ends at 632.
 */
#include "windowing/SharedButtons.h"

#include "windowing/CommandNumbers.h"

std::vector<ButtonSpec> PeriodButtons()
{
    return {
        {717, "2 Years", 7, 395, 104, 40},
        {718, "1 Year", 111, 395, 104, 40},
        {719, "6 Months", 215, 395, 104, 40},
        {720, "3 Months", 319, 395, 104, 40},
        {721, "6 Weeks", 423, 395, 104, 40},
        {kButtonExitView, "Exit", 527, 395, 105, 40},
    };
}
