// The team and stadium editors on a file of the input. The first byte picks the editor (bit 0),
// the row chosen (bits 5-7) and two edits (bits 1-2, 3-4); the rest is the team file of the first
// team or stadiums.twk. A file the reader refuses is left as it was and reported; one it reads
// still reads after each edit and holds what the editor shows.

#include "fuzzcheck.h"

#include "data/stadiumlist.h"
#include "data/teamfile.h"
#include "editors/logic/stadiumediting.h"
#include "editors/logic/teamediting.h"

#include <QFile>

using namespace tarnwick;

namespace {

void sameRecords(bool same, const QString& path)
{
    if (!same)
        fuzz::fail(QStringLiteral("after an edit %1 holds other records than shown").arg(path));
}

void editTeam(int row, const int edits[2], fuzz::RecordingDialogs& dialogs, const QString& path)
{
    TeamEditing editing(fuzz::programFolder(), dialogs);
    editing.load();
    editing.choosePlayer(row);
    for (int i = 0; i < 2; ++i) {
        bool changed = false;
        switch (edits[i]) {
        case 0:
            changed = editing.addPlayer(QStringLiteral("Zed New"), QStringLiteral("55"),
                                        QStringLiteral("MF"), QStringLiteral("L"));
            break;
        case 1:
            changed = editing.deletePlayer();
            break;
        default:
            changed = editing.movePlayer(edits[i] == 2 ? -1 : 1);
            break;
        }
        if (changed)
            sameRecords(TeamFile::read(path).players == editing.players(), path);
    }
}

void editStadiums(int row, const int edits[2], fuzz::RecordingDialogs& dialogs, const QString& path)
{
    StadiumEditing editing(fuzz::programFolder(), dialogs);
    editing.load();
    editing.chooseStadium(row);
    for (int i = 0; i < 2; ++i) {
        const bool changed =
            edits[i] < 2 ? editing.addStadium(QStringLiteral("New Park"), QStringLiteral("Town"),
                                              edits[i], QStringLiteral("5000"))
                         : editing.removeStadium();
        if (changed)
            sameRecords(StadiumList::read(path).stadiums == editing.stadiums(), path);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool team = (data[0] & 1) == 0;
    const int edits[2] = {(data[0] >> 1) & 3, (data[0] >> 3) & 3};
    const int row = data[0] >> 5;

    // Two teams, the input as the first one's file or as the stadium list.
    const QString alpha = *teamFilePath(fuzz::programFolder(), QStringLiteral("Alpha"));
    const QString beta = *teamFilePath(fuzz::programFolder(), QStringLiteral("Beta"));
    const QString stadiums = StadiumList::path(fuzz::programFolder());
    TeamFile{QStringLiteral("60"),
             {{QStringLiteral("Ann"), QStringLiteral("70"), QStringLiteral("GK")},
              {QStringLiteral("Bo"), QStringLiteral("65"), QStringLiteral("DFL")}}}
        .write(alpha);
    TeamFile{QStringLiteral("50"), {}}.write(beta);
    StadiumList{{{QStringLiteral("Alpha"), QStringLiteral("Field"), QStringLiteral("Town"),
                  QStringLiteral("900")},
                 {QStringLiteral("Neutral"), QStringLiteral("Bowl"), QStringLiteral("City"),
                  QStringLiteral("40000")}}}
        .write(stadiums);
    const QString path = team ? alpha : stadiums;
    fuzz::storeBytes(path, fuzz::bytesOf(data + 1, size - 1));

    const fuzz::WatchedFile file =
        team ? fuzz::WatchedFile(path, [](const QString& p) { TeamFile::read(p); })
             : fuzz::WatchedFile(path, [](const QString& p) { StadiumList::read(p); });
    fuzz::RecordingDialogs dialogs;
    try {
        if (team)
            editTeam(row, edits, dialogs, path);
        else
            editStadiums(row, edits, dialogs, path);
    } catch (const FileError& e) {
        fuzz::fail(QStringLiteral("an edited file does not read: ") + e.message());
    } catch (const std::exception& e) {
        fuzz::fail(QStringLiteral("an editor let an exception out: ") +
                   QString::fromUtf8(e.what()));
    }
    file.checkAfter(dialogs.messages);
    return 0;
}
