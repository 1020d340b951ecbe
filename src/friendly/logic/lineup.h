#pragma once

#include "data/sharedtypes.h"
#include "data/teamfile.h"

#include <QString>

#include <array>
#include <optional>

namespace tarnwick {

inline constexpr int kLineUpSize = 11;

// The player chosen for one line-up slot; an empty slot has no name, no position and skill "0".
struct LineUpSlot {
    QString name;
    QString position;
    QString skill = QStringLiteral("0"); // decimal text, as the team file holds it

    static LineUpSlot of(const PlayerRecord& player);
    double skillValue() const;
};

using LineUp = std::array<LineUpSlot, kLineUpSize>;

// What the selection window shows for a line-up, recomputed after every slot choice.
struct LineUpValues {
    int overallSkill = 0; // whole part of the mean of all eleven slot skills, goalkeeper included
    int defenders = 0;
    int midfielders = 0;
    int forwards = 0;
    int goalkeepers = 0;
    // Whole part of the mean skill of each group's slots; 0 for a group without a slot.
    int attack = 0;
    int defence = 0;
    int midfield = 0;
    int keeping = 0;

    QString formation() const; // e.g. "4-4-2"
};

LineUpValues lineUpValues(const LineUp& lineUp);

struct TeamLineUp {
    QString name;
    LineUp lineUp;
};

// The first reason the two line-ups cannot play, as the message to show; nothing when they can.
std::optional<QString> lineUpProblem(const TeamLineUp& team1, const TeamLineUp& team2);

// The sheet the match window receives: scorer candidates and outfield players in slot order.
TeamSheet teamSheet(const TeamLineUp& team);

} // namespace tarnwick
