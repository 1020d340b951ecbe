/*
 * Reads and writes a team as lines of text: the team skill first, then name, skill and position
 * for each player. Numbers are checked on reading but kept as their original text, so writing
 * gives back the same digits. The functions at the end locate the team files under the program
 * folder, passing team names through nameToPath.
 */
#include "shell/data/teamfile.h"

#include "platform/folderlisting.h"
#include "shell/data/datalimits.h"
#include "shell/data/namepath.h"
#include "shell/data/unicodetextfile.h"

#include <QDir>

#include <cmath>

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
    // Tested before the prefixes, so that "DFX" gives None and not Defender. Once DF and MF are
    // ruled out, only the FD codes are left.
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
    // parseNumber leaves v alone when it fails, so a skill that is no number counts as 0.
    double v = 0;
    parseNumber(skill, &v);
    return v;
}

TeamFile TeamFile::read(const QString& path)
{
    LineReader in(path);
    TeamFile team;
    // Taken before next() moves on, so that an error names the line holding the value.
    const int skillLine = in.lineNumber();
    team.teamSkill = in.next("the team skill");
    if (!parseNumber(team.teamSkill, nullptr))
        in.fail(skillLine,
                QStringLiteral("the team skill \"%1\" is not a number").arg(team.teamSkill));
    while (!in.atEnd()) {
        if (in.remaining() < 3)
            in.fail(in.lineNumber(),
                    QStringLiteral("the last player is incomplete (a player takes three lines)"));
        PlayerRecord p;
        p.name = in.next("a player name");
        const int line = in.lineNumber();
        p.skill = in.next("a player skill");
        double skill = 0;
        if (!parseNumber(p.skill, &skill))
            in.fail(line,
                    QStringLiteral("the skill \"%1\" of %2 is not a number").arg(p.skill, p.name));
        // The line-up ratings take whole parts of skills: nan, inf or 1e300 cannot be held.
        if (!std::isfinite(skill) || skill < kSkillMin || skill > kSkillMax)
            in.fail(line, QStringLiteral("the skill %1 of %2 is out of range (%3 to %4)")
                              .arg(p.skill, p.name)
                              .arg(kSkillMin)
                              .arg(kSkillMax));
        p.position = in.next("a position");
        team.players.append(p);
    }
    return team;
}

void TeamFile::write(const QString& path) const
{
    // The order must match what read() expects.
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
