#pragma once

#include <QString>
#include <QStringList>

namespace tarnwick {

// What kind of match is being played; held by the opening window, set by its Play menu.
enum class CompetitionMode { Friendly, League, KnockOut };
QString competitionModeText(CompetitionMode mode);

inline const QString kNoCompetition = QStringLiteral("N/A");

namespace SimulationType {
inline const QString Instant = QStringLiteral("Instant Result");
inline const QString Full = QStringLiteral("Full Simulation");
} // namespace SimulationType

// The five weather conditions, in the order the settings dialog lists them.
const QStringList& weatherConditions();

// What the match window takes at set-up besides the team sheets.
struct MatchSettings {
    QString stadium;  // stadium name
    QString city;     // city or country
    QString capacity; // decimal text
    QString weather;  // a weather condition
    QString simulationType = SimulationType::Instant;
    bool extraTime = false; // golden goal
    bool shootOut = false;  // only together with extra time
};

// Which match the team selection window sets up.
struct SelectionRequest {
    QString team1 = QStringLiteral("Team 1");
    QString team2 = QStringLiteral("Team 2");
    int matchNumber = 0; // 1-based fixture number; 0 in a friendly
};

// One team as the match window receives it from the team selection window.
struct TeamSheet {
    QString name;
    int overallSkill = 0;
    QStringList scorerCandidates; // midfielders and forwards, in slot order
    QStringList outfieldPlayers;  // everyone but the goalkeeper, in slot order
};

} // namespace tarnwick

namespace tarnwick {

// The two program-wide values the opening window holds: what kind of match is played and which
// competition is loaded ("N/A" when none). Windows read them through a reference.
struct CompetitionState {
    CompetitionMode mode = CompetitionMode::Friendly;
    QString name = kNoCompetition;
};

} // namespace tarnwick
