#pragma once

namespace tarnwick {

// What the match model can hold of a number read from a data file or typed into an editor. A
// skill is a percentage: the goal odds 2000 + (100 - skill) * 100 stay positive over the whole
// range. A capacity bounds the attendance, which must fit in an int with room to spare.
inline constexpr double kSkillMin = 0;
inline constexpr double kSkillMax = 100;
inline constexpr double kCapacityMin = 0;
inline constexpr double kCapacityMax = 1000000;

// The longest team name the team editor takes; a list of teams is wide enough for it.
inline constexpr int kTeamNameLength = 16;

} // namespace tarnwick
