#pragma once

#include "match/engine/matchengine.h"
#include "shell/data/sharedtypes.h"

#include <QString>

#include <functional>
#include <optional>

namespace tarnwick {

class Dialogs;
class FileError;
struct ResultBlock;

// The competition's side of a match: every goal to the scorers file, a league result to the
// standings, every stored match to the results file and its fixture marked played (a knock-out
// winner carried on), then the play dialog told to read its file again. It reads the competition
// as it stands at each call and stores nothing in a friendly. A file it cannot use is reported and
// left as it was; nothing is made up in place of a missing one.
class CompetitionBookkeeping : public MatchBookkeeping {
public:
    // Given the competition file's name ("Name.leg" / "Name.trn") to read again.
    using PlayDialogReload = std::function<void(const QString& fileName)>;

    CompetitionBookkeeping(QString programFolder, const CompetitionState& competition,
                           Dialogs& dialogs, PlayDialogReload reload = {});

    void StoreScorer(const MatchState& match) override;
    void StoreResult(const MatchState& match) override;
    void StoreLeagueResult(const MatchState& match) override;
    void FileChanges(const MatchState& match);

    // The five lines a stored match adds to the results file.
    static ResultBlock resultBlock(const MatchState& match);
    // The team that goes on: the winner text, without " (By Toss)" after a toss.
    static QString winnerTeam(const MatchState& match);

private:
    std::optional<QString> filePath(CompetitionMode mode, const QString& extension) const;
    void report(const FileError& error) const;

    QString m_programFolder;
    const CompetitionState& m_competition;
    Dialogs& m_dialogs;
    PlayDialogReload m_reload;
};

} // namespace tarnwick
