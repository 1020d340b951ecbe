// A league or knock-out file (first byte, bit 0) as the championship editor loads it and as a play
// dialog reads it. A file the reader refuses leaves the editor's panel as it was with a message
// naming the file and line; a play file that reads holds a name that names its files inside their
// folder.

#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"
#include "competitions/logic/championshipeditor.h"
#include "competitions/logic/walk.h"
#include "data/teamfile.h"
#include "platform/namepath.h"
#include "platform/random.h"

#include <QFileInfo>

using namespace tarnwick;

namespace {

class FirstRandom : public Random {
public:
    float rnd() override { return 0; }
    void reseed() override {}
};

void loadInEditor(ChampionshipType type, const QString& path)
{
    fuzz::RecordingDialogs dialogs;
    FirstRandom random;
    ChampionshipEditor editor(fuzz::programFolder(), dialogs, random);
    editor.formLoad();
    ChampionshipPanel& panel = editor.panel(type);
    panel.chosenFile = static_cast<int>(panel.files.indexOf(QFileInfo(path).fileName()));
    if (panel.chosenFile < 0)
        fuzz::fail(QStringLiteral("the editor does not list ") + path);
    const ChampionshipPanel before = panel;
    const fuzz::WatchedFile file(path, [type](const QString& p) {
        if (type == ChampionshipType::League)
            LeagueFile::read(p);
        else
            KnockOutFile::read(p);
    });
    editor.load(type);
    file.checkAfter(dialogs.messages);
    if (!file.readable() && !(panel == before))
        fuzz::fail(QStringLiteral("a file that does not read changed the editor's panel"));
    if (file.readable() && !dialogs.messages.isEmpty())
        fuzz::fail(QStringLiteral("a file that reads loads with a message: ") +
                   dialogs.messages.join(u'|'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const bool teams = [] {
        for (const char* name : {"Lions", "Tigers"})
            TeamFile{QStringLiteral("60"), {}}.write(
                *teamFilePath(fuzz::programFolder(), QLatin1String(name)));
        return true;
    }();
    (void)teams;
    const bool league = (data[0] & 1) == 0;
    const ChampionshipType type = league ? ChampionshipType::League : ChampionshipType::KnockOut;
    const CompetitionMode mode = league ? CompetitionMode::League : CompetitionMode::KnockOut;
    const QString file =
        league ? QStringLiteral("Leagues/Input.leg") : QStringLiteral("Tournies/Input.trn");
    return fuzz::runFile(data + 1, size - 1, file, [&](const QString& path) {
        loadInEditor(type, path);
        const PlayFile play = readPlayFile(path, mode);
        if (!nameProblem(play.name).isEmpty())
            fuzz::fail(QStringLiteral("a play file with an unusable name read: ") + play.name);
        fuzz::checkCompetitionName(mode, play.name);
    });
}
