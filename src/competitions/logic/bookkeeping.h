#pragma once

#include "data/filecommit.h"
#include "data/sharedtypes.h"
#include "match/engine/matchengine.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace tarnwick {

class Dialogs;
class FileError;
struct ResultBlock;

// The competition's side of a match: every goal to the scorers file as it is scored; at the end,
// one commit of the result: a league's standings, the results file and the fixture marked played
// (a knock-out winner carried on), all stored together or not at all; then the play dialog told
// to read its file again. It reads the competition as it stands at each call and stores nothing
// in a friendly. A file it cannot use is reported and left as it was; nothing is made up in place
// of a missing one. The first failure of a match is its only message: nothing more of that match
// is stored.
class CompetitionBookkeeping : public MatchBookkeeping {
public:
    // Given the competition file's name ("Name.leg" / "Name.trn") to read again.
    using PlayDialogReload = std::function<void(const QString& fileName)>;

    CompetitionBookkeeping(QString programFolder, const CompetitionState& competition,
                           Dialogs& dialogs, PlayDialogReload reload = {});

    void storeScorer(const MatchState& match) override;
    // Every file the result changes, rewritten in one commit; a league and a knock-out each
    // change their own.
    void storeResult(const MatchState& match) override;

    // Forgets the failure of an earlier match.
    void beginMatch();
    // Whether storing failed since beginMatch(): it was reported, and nothing more of the match
    // was stored.
    bool storeFailed() const { return m_failed; }
    // Called at each step of the commit of a result; tests stop or fail it there.
    void observeCommitSteps(CommitObserver observer) { m_commitObserver = std::move(observer); }

    // The five lines a stored match adds to the results file.
    static ResultBlock resultBlock(const MatchState& match);
    // The team that goes on: the winner text, without " (By Toss)" after a toss.
    static QString winnerTeam(const MatchState& match);

private:
    std::optional<QString> filePath(CompetitionMode mode, const QString& extension);
    QString resultRecord() const;
    // Reports the first failure of the match; later ones add nothing.
    void fail(const QString& message);
    // A result that a stop cut short is completed before this one reads its files.
    void completeEarlierResult();
    // Standings, results and the fixture marked played.
    void storeLeagueResult(const MatchState& match);
    // Results, and the fixture marked played with its winner carried on.
    void storeKnockOutResult(const MatchState& match);
    // Commits the files of one result, then has the play dialog read its file again.
    void commitResult(const QList<FileReplacement>& files, const QString& extension);

    QString m_programFolder;
    const CompetitionState& m_competition;
    Dialogs& m_dialogs;
    PlayDialogReload m_reload;
    bool m_failed = false;
    CommitObserver m_commitObserver;
};

} // namespace tarnwick
