#pragma once

#include "data/stadiumlist.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "fakes/fakes.h"

#include <QDir>
#include <QFile>

namespace tarnwick::test {

// A squad of n players "<prefix>1".."<prefix>n" with skills 50, 51, ... and positions in turn.
inline TeamFile squadOf(const QString& prefix, int n)
{
    const QStringList positions{"GK", "DFL", "DFC", "MFR", "FDC"};
    TeamFile team{"60", {}};
    for (int i = 0; i < n; ++i)
        team.players.append(
            {prefix + QString::number(i + 1), QString::number(50 + i), positions[i % 5]});
    return team;
}

// What a box gets when a value is pasted with what followed or preceded it in a text editor.
inline QStringList pasted(const QString& value)
{
    return {value + "\n", value + "\r\n", value + "\r",        value + "\t",       value + "\v",
            "\n" + value, "\t" + value,   value + QChar(0x85), value + QChar(0x7F)};
}

// A program folder for the editors: teams written on demand, bytes of any file at hand.
struct EditorWorld : FakeWorld {
    EditorWorld() { QDir(dir.path()).mkpath("Teams"); }
    QString team(const QString& name) const { return dir.filePath("Teams/" + name); }
    void addTeam(const QString& name, const TeamFile& file = {"60", {}}) const
    {
        file.write(team(name));
    }
    QString stadiums() const { return StadiumList::path(dir.path()); }
    QString settingsFile() const { return dir.filePath("settings.cfg"); }
    QStringList lines(const QString& path) const { return UnicodeTextFile::readLines(path); }
    QByteArray bytes(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeBytes(const QString& path, const QByteArray& bytes) const
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    // The only message shown, or a note that there were none or several.
    QString onlyMessage() const
    {
        if (dialogs.messages.size() != 1)
            return QStringLiteral("<%1 messages>").arg(dialogs.messages.size());
        return dialogs.messages[0].text;
    }
};

} // namespace tarnwick::test
