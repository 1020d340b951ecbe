#pragma once

#include "data/teamfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarnwick {

class Dialogs;

// The team editor without its widgets: the team box, the loaded team with its players and the
// selected player. Each operation runs its checks in order; the first that fails shows its message
// and changes nothing. Every change of the players is written at once by rewriting the team file.
class TeamEditing {
public:
    TeamEditing(QString programFolder, Dialogs& dialogs);

    // The team box from the Teams folder, then the first team loaded.
    void load();
    // Loads the team at `index` of the team box (the team box's choice handler).
    void chooseTeam(int index);
    void choosePlayer(int index);

    // Each returns whether it changed something, so the window knows to empty its boxes.
    bool addTeam(const QString& name, const QString& skill);
    bool deleteTeam();
    // fieldPosition is one of fieldPositions(), side one of sides().
    bool addPlayer(const QString& name, const QString& skill, const QString& fieldPosition,
                   const QString& side);
    bool deletePlayer();
    // direction -1 moves the selected player up, +1 down; the file is rewritten even when the
    // player is already first or last.
    bool movePlayer(int direction);

    const QStringList& teams() const { return m_teams; }
    int currentTeam() const { return m_currentTeam; }
    // Whether any team has been shown since the window loaded; until then the labels keep their
    // design captions.
    bool teamShown() const { return m_shown; }
    const QString& teamSkill() const { return m_teamSkill; }
    const QList<PlayerRecord>& players() const { return m_players; }
    int currentPlayer() const { return m_currentPlayer; }

    static const QStringList& fieldPositions(); // "FD", "MF", "DF", "GK"
    static const QStringList& sides();          // "L", "R", "C"
    // "GK" whatever the side; otherwise the field position followed by the side.
    static QString positionCode(const QString& fieldPosition, const QString& side);

private:
    // Why the players cannot be changed now (no team, or its file missing or unreadable).
    bool refusedWithoutTeam();
    // Writes the team skill and `players` to the loaded team's file; on success they become the
    // lists shown, with `selected` chosen. On failure the message names the file.
    bool rewriteTeamFile(const QList<PlayerRecord>& players, int selected);

    QString m_programFolder;
    Dialogs& m_dialogs;
    QStringList m_teams;
    int m_currentTeam = -1;
    bool m_shown = false;
    QString m_teamSkill;
    QList<PlayerRecord> m_players;
    int m_currentPlayer = -1;
    // Empty while the selected team's file is loaded; otherwise what a player operation says.
    QString m_noTeam;
};

} // namespace tarnwick
