#pragma once

#include "competitions/logic/fixturetable.h"

#include <QString>
#include <QStringList>

namespace tarnwick {

// The two panels of the championship editor; the value is the index of the panel's controls.
enum class ChampionshipType { League = 0, KnockOut = 1 };

// Sorted lists keep their entries in alphabetical order regardless of letter case, as the team
// folder is listed; equal names in other case keep a fixed order.
qsizetype insertSorted(QStringList& list, const QString& entry);

// Whether a knock-out of this many teams can be played: 2, 4, 8 or 16.
bool isKnockOutSize(int teams);

// What one panel of the championship editor holds and shows. Every list of a panel sorts or
// keeps its entries as its control does; "current" values are the chosen rows, -1 for none.
struct ChampionshipPanel {
    explicit ChampionshipPanel(ChampionshipType t) : type(t) {}

    ChampionshipType type;
    QStringList pool; // TeamPool: teams not in the championship
    int poolCurrent = -1;
    QStringList teams; // ChampionshipTeams
    int teamsCurrent = -1;
    // League only: the home and away boxes hold exactly `teams`; these are their choices.
    int homeCurrent = -1;
    int awayCurrent = -1;
    int teamCounter = 0; // raised and lowered with the team moves, set by a load; never recounted
    QString name;
    QStringList fixtureLines; // one FixtureLine per listed fixture
    int matchCounter = 0;
    int knockOutSize = 2; // KnockOutSize, knock-out panel only
    QStringList files;    // saved championships of the panel's kind, with extension
    int chosenFile = -1;
    FixtureTable fixtures;

    QString homeText() const;
    QString awayText() const;
    QString chosenFileText() const;

    // The team arrows: the chosen pool team into the championship, the chosen championship team
    // back to the pool. Nothing happens when nothing is chosen.
    void moveIntoChampionship();
    void moveToPool();
    // The KnockOutSize arrows: double up to 16, halve down to 2; from a size between or beyond
    // those they go to the nearest one on their side.
    void doubleSize();
    void halveSize();

    bool operator==(const ChampionshipPanel&) const = default;
};

} // namespace tarnwick
