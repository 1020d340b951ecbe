/*
 * Rates a line-up, checks two of them for a match and draws up a team sheet. Everything rests on
 * the position group of each slot: lineUpValues counts and averages by group, lineUpProblem tests
 * those counts after looking for repeated names, and teamSheet sorts the names by group. The
 * functions keep no state between calls and work from their arguments alone.
 */
#include "friendly/logic/lineup.h"

#include "data/datalimits.h"
#include "data/unicodetextfile.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

using Group = PositionCode::Group;

LineUpSlot LineUpSlot::of(const PlayerRecord& player)
{
    // The values are given by place, so their order has to match the fields of LineUpSlot.
    return {player.name, player.position, player.skill};
}

double LineUpSlot::skillValue() const
{
    // The result of parseNumber is not looked at; starting from 0 means a text that sets nothing
    // counts as skill 0.
    double v = 0;
    parseNumber(skill, &v);
    return v;
}

QString LineUpValues::formation() const
{
    // Four defenders, four midfielders and two forwards give "4-4-2"; the goalkeeper is not part
    // of it.
    return QStringLiteral("%1-%2-%3").arg(defenders).arg(midfielders).arg(forwards);
}

// A mean of skills lies within the skill range; bounding it first keeps a skill that bypassed
// the team file's check from reaching the int conversion out of range.
static int wholeMean(double sum, int count)
{
    // An empty group rates 0 instead of dividing by zero.
    if (count == 0)
        return 0;
    // Rounds down: a sum of 200 over 3 players is 66.67 and gives 66.
    return static_cast<int>(std::floor(std::clamp(sum / count, kSkillMin, kSkillMax)));
}

LineUpValues lineUpValues(const LineUp& lineUp)
{
    double total = 0;
    // Indexed by the value of Group, so each group must lie in 0 to 4; adding one means enlarging
    // both arrays.
    double groupSum[5] = {};
    int groupCount[5] = {};
    for (const LineUpSlot& slot : lineUp) {
        const double skill = slot.skillValue();
        total += skill;
        const auto g = static_cast<int>(PositionCode::groupOf(slot.position));
        groupSum[g] += skill;
        ++groupCount[g];
    }
    const auto at = [](Group g) { return static_cast<int>(g); };
    LineUpValues v;
    // Divides by the full line-up, so a slot whose position fits no group still counts here,
    // though in none of the four ratings below.
    v.overallSkill = wholeMean(total, kLineUpSize);
    v.defenders = groupCount[at(Group::Defender)];
    v.midfielders = groupCount[at(Group::Midfielder)];
    v.forwards = groupCount[at(Group::Forward)];
    v.goalkeepers = groupCount[at(Group::Goalkeeper)];
    v.attack = wholeMean(groupSum[at(Group::Forward)], v.forwards);
    v.defence = wholeMean(groupSum[at(Group::Defender)], v.defenders);
    v.midfield = wholeMean(groupSum[at(Group::Midfielder)], v.midfielders);
    v.keeping = wholeMean(groupSum[at(Group::Goalkeeper)], v.goalkeepers);
    return v;
}

std::optional<QString> lineUpProblem(const TeamLineUp& team1, const TeamLineUp& team2)
{
    // Every pair of slots once, by first slot then second; the last repeat found is reported,
    // and team 2's pair only counts where team 1's differs.
    const TeamLineUp* repeatTeam = nullptr;
    QString repeatName;
    // The second slot is i + j, at most 10: i = 0 meets slots 1 to 10 and i = 9 meets only slot
    // 10, 55 pairs in all. Slots are compared by name alone.
    for (int i = 0; i <= 9; ++i) {
        for (int j = 1; j <= 10 && i + j <= 10; ++j) {
            if (team1.lineUp[i].name == team1.lineUp[i + j].name) {
                repeatTeam = &team1;
                repeatName = team1.lineUp[i].name;
            } else if (team2.lineUp[i].name == team2.lineUp[i + j].name) {
                repeatTeam = &team2;
                repeatName = team2.lineUp[i].name;
            }
        }
    }
    if (repeatTeam)
        return repeatName + QStringLiteral(" of ") + repeatTeam->name +
               QStringLiteral(" has been selected more than once.");

    const LineUpValues v1 = lineUpValues(team1.lineUp);
    const LineUpValues v2 = lineUpValues(team2.lineUp);
    // A group is missing when no slot holds it; its rating would also read 0 for a fractional
    // skill below 1, which is a player all the same.
    const struct {
        bool fails;
        const char* text;
        // A reference, so no name is copied; it is valid as long as the caller's line-ups are.
        const QString& team;
    } tests[] = {
        {v1.goalkeepers > 1, "There are more than one Goal Keeper for ", team1.name},
        {v2.goalkeepers > 1, "There are more than one Goal Keeper for ", team2.name},
        {v1.goalkeepers < 1, "There is no Goal Keeper for ", team1.name},
        {v2.goalkeepers < 1, "There is no Goal Keeper for ", team2.name},
        {v1.forwards == 0, "There are no Forwards for ", team1.name},
        {v2.forwards == 0, "There are no Forwards for ", team2.name},
        {v1.defenders == 0, "There are no Defenders for ", team1.name},
        {v2.defenders == 0, "There are no Defenders for ", team2.name},
        {v1.midfielders == 0, "There are no Mid-Fielders for ", team1.name},
        {v2.midfielders == 0, "There are no Mid-Fielders for ", team2.name},
    };
    // The order of the rows is the order of importance: the first failing test gives the message,
    // and team 1 comes before team 2 within each kind.
    for (const auto& t : tests) {
        if (t.fails)
            return QString::fromLatin1(t.text) + t.team + QStringLiteral(".");
    }
    return std::nullopt;
}

TeamSheet teamSheet(const TeamLineUp& team)
{
    TeamSheet sheet;
    sheet.name = team.name;
    sheet.overallSkill = lineUpValues(team.lineUp).overallSkill;
    for (const LineUpSlot& slot : team.lineUp) {
        // Forwards and midfielders enter both lists, defenders only the outfield list, goalkeepers
        // neither. A 4-4-2 side gives 6 scorer candidates and 10 outfield players, in slot order.
        switch (PositionCode::groupOf(slot.position)) {
        case Group::Midfielder:
        case Group::Forward:
            sheet.scorerCandidates << slot.name;
            sheet.outfieldPlayers << slot.name;
            break;
        case Group::Defender:
            sheet.outfieldPlayers << slot.name;
            break;
        case Group::Goalkeeper:
        case Group::None:
            break;
        }
    }
    return sheet;
}

} // namespace tarnwick
