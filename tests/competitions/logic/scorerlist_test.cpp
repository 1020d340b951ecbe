/*
 * Checks how goal scorers are ordered, found on disk and refused when damaged. The sort runs on
 * rows held in memory, while the reader works on .sco files in a temporary folder, where the
 * competition mode decides the subfolder and an unknown competition gives an empty list.
 */
#include "competitions/logic/scorerlist.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(ScorerList, DescendingGoalsEqualKeepFileOrder)
{
    // B and C tie on 5 goals and keep their input order, so a sort that isn't stable could swap
    // ranks 1 and 2.
    QList<ScorerRecord> rows{{"A", "Lions", 2}, {"B", "Tigers", 5}, {"C", "Lions", 5}};
    sortScorers(rows);
    QStringList texts;
    for (int i = 0; i < rows.size(); ++i)
        texts << scorerRowTexts(i + 1, rows.at(i)).join(',');
    EXPECT_EQ(texts, (QStringList{"1,B,Tigers,5", "2,C,Lions,5", "3,A,Lions,2"}));
}

TEST(ScorerList, FolderFollowsTheMode)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Leagues");
    QDir(dir.path()).mkpath("Tournies");
    ScorersFile{{{"League man", "A", 1}}}.write(dir.filePath("Leagues/Cup.sco"));
    ScorersFile{{{"Cup man", "A", 1}}}.write(dir.filePath("Tournies/Cup.sco"));

    struct Case {
        CompetitionMode mode;
        QString name;
        QString first; // empty: nothing read
    };
    for (const Case& c :
         {Case{CompetitionMode::League, "Cup", "League man"},
          Case{CompetitionMode::KnockOut, "Cup", "Cup man"},
          Case{CompetitionMode::Friendly, "Cup", ""}, Case{CompetitionMode::League, "N/A", ""},
          Case{CompetitionMode::KnockOut, "Other", ""}}) {
        SCOPED_TRACE(c.first.toStdString());
        const QList<ScorerRecord> rows = readScorerList(dir.path(), {c.mode, c.name});
        EXPECT_EQ(rows.isEmpty() ? QString() : rows.first().player, c.first);
    }
    EXPECT_EQ(scorersHeading("N/A"), "N/A Goal Scorers");

    // Bo's record stops after the team. The reader must throw rather than return Ann alone.
    UnicodeTextFile::writeLines(dir.filePath("Tournies/Cup.sco"), {"Ann", "A", "1", "Bo", "B"});
    EXPECT_THROW(readScorerList(dir.path(), {CompetitionMode::KnockOut, "Cup"}), FileError);
}

} // namespace
} // namespace tarnwick
