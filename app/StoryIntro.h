#pragma once

#include <string_view>

// The opening story, shown under the title before the front yard is described.
inline constexpr std::string_view kStoryIntro =
    "\n\nSTORY INTRODUCTION\n\n"
    "You had set out early that morning to explore the wild country beyond the hills, following "
    "old trails wherever they led. Late in the day, from the rocky heights above a green valley, "
    "you spotted a neat cottage below. Curious, you began to climb down towards it, picking your "
    "way between the stones. Near the bottom your foot slipped, and you slid down a steep slope "
    "into the yard on the south side of the cottage. Looking back, you see that the slope is far "
    "too steep to climb back up. \n\n"
    "And so, your adventure begins...\n\n";
