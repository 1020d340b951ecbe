/*
 * Reads and writes a team as lines of text, the team skill first and then three lines per player,
 * and locates team files in the Teams folder. Reading checks the range of the skills but keeps
 * their text, so write puts back the same digits and skillValue converts them on demand. A
 * position is taken as it stands, and groupOf sorts an unknown one into Group::None.
 */
#include "data/teamfile.h"

#include "data/datalimits.h"
#include "data/datanumber.h"
#include "data/unicodetextfile.h"
#include "platform/folderlisting.h"
#include "platform/namepath.h"

#include <QDir>

namespace tarnwick {

namespace PositionCode {

const QStringList& all()
{
    static const QStringList codes{"GK",  "DFL", "DFR", "DFC", "MFL",
                                   "MFR", "MFC", "FDL", "FDR", "FDC"};
    return codes;
}

bool isValid(const QString& code)
{
    return all().contains(code);
}

Group groupOf(const QString& code)
{
    if (code == QLatin1String("GK"))
        return Group::Goalkeeper;
    // The tests below look at the first two letters only: without this check "DFX" would count as
    // a defender and any other unknown code as a forward.
    if (!isValid(code))
        return Group::None;
    if (code.startsWith(QLatin1String("DF")))
        return Group::Defender;
    if (code.startsWith(QLatin1String("MF")))
        return Group::Midfielder;
    return Group::Forward;
}

} // namespace PositionCode

double PlayerRecord::skillValue() const
{
    // parseNumber leaves v alone when it fails, so an empty or malformed skill counts as 0.
    double v = 0;
    parseNumber(skill, &v);
    return v;
}

TeamFile TeamFile::read(const QString& path)
{
    LineReader in(path);
    TeamFile team;
    const int skillLine = in.lineNumber();
    team.teamSkill = in.next("the team skill");
    const QString teamProblem = numberProblem(team.teamSkill, kSkillMin, kSkillMax);
    if (!teamProblem.isEmpty())
        in.fail(skillLine,
                QStringLiteral("the team skill \"%1\" %2").arg(team.teamSkill, teamProblem));
    while (!in.atEnd()) {
        if (in.remaining() < 3)
            in.fail(in.lineNumber(),
                    QStringLiteral("the last player is incomplete (a player takes three lines)"));
        PlayerRecord p;
        p.name = in.next("a player name");
        const int line = in.lineNumber();
        p.skill = in.next("a player skill");
        // Skills feed the goal odds, which stay positive only for skills the model can hold.
        const QString problem = numberProblem(p.skill, kSkillMin, kSkillMax);
        if (!problem.isEmpty())
            in.fail(line,
                    QStringLiteral("the skill \"%1\" of %2 %3").arg(p.skill, p.name, problem));
        p.position = in.next("a position");
        team.players.append(p);
    }
    return team;
}

void TeamFile::write(const QString& path) const
{
    QStringList lines{teamSkill};
    for (const PlayerRecord& p : players)
        lines << p.name << p.skill << p.position;
    UnicodeTextFile::writeLines(path, lines);
}

QString teamsFolder(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Teams"));
}

std::optional<QString> teamFilePath(const QString& programFolder, const QString& teamName)
{
    return nameToPath(teamsFolder(programFolder), teamName);
}

QStringList readTeamList(const QString& programFolder)
{
    return listFolder(teamsFolder(programFolder));
}

} // namespace tarnwick
