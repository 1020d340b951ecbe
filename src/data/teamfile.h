#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tarnwick {

// "GK", or a field position "DF"/"MF"/"FD" followed by the side "L"/"R"/"C".
namespace PositionCode {
enum class Group { None, Goalkeeper, Defender, Midfielder, Forward };
Group groupOf(const QString& code);
bool isValid(const QString& code);
const QStringList& all();
} // namespace PositionCode

struct PlayerRecord {
    QString name;
    QString skill; // decimal text, kept as written
    QString position;

    double skillValue() const;
    bool operator==(const PlayerRecord&) const = default;
};

struct TeamFile {
    QString teamSkill; // line 1, decimal text
    QList<PlayerRecord> players;

    bool operator==(const TeamFile&) const = default;

    // Throws FileError for a file that ends inside a player, or a skill (team or player) that is
    // not a number from kSkillMin to kSkillMax.
    static TeamFile read(const QString& path);
    void write(const QString& path) const;
};

// The path of a team's file in the Teams folder, or nothing when nameProblem() refuses the name.
std::optional<QString> teamFilePath(const QString& programFolder, const QString& teamName);
QString teamsFolder(const QString& programFolder);

// The teams that exist: the file names of the Teams folder, in case-insensitive order.
QStringList readTeamList(const QString& programFolder);

} // namespace tarnwick
