#pragma once

#include "competitions/logic/championshippanel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tarnwick {

class Dialogs;
class Random;

// The championship editor without its window: the two panels and what its buttons do to them
// and to the championship files. Refusals and questions go through Dialogs; a refusal changes
// nothing.
class ChampionshipEditor {
public:
    ChampionshipEditor(QString programFolder, Dialogs& dialogs, Random& random);

    ChampionshipPanel& panel(ChampionshipType type) { return m_panels[index(type)]; }
    const ChampionshipPanel& panel(ChampionshipType type) const { return m_panels[index(type)]; }

    // Both pools hold the team list with its first team chosen; the file lists hold the saved
    // championships of each kind with none chosen.
    void formLoad();
    // Loads the panel's chosen file entry. A missing file loads nothing; a malformed one gives a
    // message naming the file and line and leaves the panel as it was.
    void load(ChampionshipType type);
    void autoFixtures(ChampionshipType type);
    // League panel only: the chosen home v away fixture.
    void addFixture();
    void save(ChampionshipType type);
    // Removes the chosen entry's championship with its companion files, then loads the first
    // championship left.
    void deleteChampionship(ChampionshipType type);

    // The path a name in the name box would be saved to, or nothing when it cannot stand as a
    // file name there.
    std::optional<QString> championshipPath(ChampionshipType type, const QString& name) const;

private:
    static int index(ChampionshipType type) { return static_cast<int>(type); }
    QString folder(ChampionshipType type) const;
    void inform(const QString& text) const;
    bool confirm(const QString& text) const;
    void loadLeague(ChampionshipPanel& p, const QString& path);
    void loadKnockOut(ChampionshipPanel& p, const QString& path);
    void showFixtures(ChampionshipPanel& p, int count);
    QStringList companionPaths(ChampionshipType type, const QString& name,
                               const QStringList& extensions) const;
    // Removes each existing file of the list; false (after a message) when one cannot be removed.
    bool removeFiles(const QStringList& paths) const;

    QString m_programFolder;
    Dialogs& m_dialogs;
    Random& m_random;
    QStringList m_teamList; // the team folder as listed when the editor loaded
    std::array<ChampionshipPanel, 2> m_panels{ChampionshipPanel(ChampionshipType::League),
                                              ChampionshipPanel(ChampionshipType::KnockOut)};
};

} // namespace tarnwick
