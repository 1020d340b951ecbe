/*
 * Checks the rule that keeps two team boxes apart, first on TeamChoice alone, then through the
 * Settings dialog that presets and collects a match's choices. The dialog tests write real team
 * and stadium files into a temporary program folder, and must do so before building Settings,
 * which has its boxes filled as soon as it is constructed. Messages land in the fake dialogs'
 * list, where the tests count and read them. Selection opens as a modal window inside the Continue
 * click, so whatever inspects or closes it has to be registered before that click.
 */
#include "data/stadiumlist.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "fakes/fakes.h"
#include "fakes/modal.h"
#include "friendly/logic/teamchoice.h"
#include "friendly/ui/selection.h"
#include "friendly/ui/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::FakeWorld;

TEST(TeamChoice, SameTeamMovesTheOtherBoxOn)
{
    struct Case {
        const char* name;
        QStringList teams;
        int start1, start2; // chosen first in box 0, then in box 1; -1 leaves a box alone
        int box, index;     // the choice under test
        int expected1, expected2;
    };
    const QStringList abc{"A", "B", "C"};
    // In the first case the boxes hold 0 and 1; choosing 1 in box 0 clashes, so box 1 steps on to
    // 2. In the second they hold 2 and 1; choosing 2 in box 1 pushes box 0 past the end, back to
    // 0. With a single team the step lands on 0 again, so both boxes keep it. A box still at -1
    // has nothing to clash with and stays at -1.
    const Case cases[] = {
        {"B over B moves the opposition to C", abc, 0, 1, 0, 1, 1, 2},
        {"C over C wraps the team box to A", abc, 2, 1, 1, 2, 0, 2},
        {"the other box's rule runs after the move", abc, 0, 1, 1, 0, 1, 0},
        {"different teams stay", abc, 0, 1, 0, 2, 2, 1},
        {"no choice in the other box yet", abc, -1, -1, 0, 1, 1, -1},
        {"one team in both boxes", {"A"}, 0, -1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, because the starting choices go through choose() as well
        // and run the same rule.
        TeamChoice choice(c.teams);
        if (c.start1 >= 0)
            choice.choose(0, c.start1);
        if (c.start2 >= 0)
            choice.choose(1, c.start2);
        choice.choose(c.box, c.index);
        EXPECT_EQ(choice.index(0), c.expected1);
        EXPECT_EQ(choice.index(1), c.expected2);
    }
}

// A program folder with the given teams and stadiums (no stadium list when there are none).
struct SettingsWorld : FakeWorld {
    explicit SettingsWorld(const QStringList& teams, const QList<StadiumRecord>& stadiums = {})
    {
        // The folder has to exist before the team files are written into it.
        QDir(dir.path()).mkpath("Teams");
        // Full squads: the selection window a test opens may read them before it is closed.
        TeamFile squad{"50", {}};
        for (int i = 1; i <= 11; ++i)
            squad.players.append({QStringLiteral("P%1").arg(i), "50", "MFC"});
        for (const QString& t : teams)
            squad.write(dir.filePath("Teams/" + t));
        if (!stadiums.isEmpty())
            StadiumList{stadiums}.write(StadiumList::path(dir.path()));
    }
};

// The last three fields come back from matchSettings() as stadium, city and capacity.
const QList<StadiumRecord> kStadiums{{"Neutral", "Oak Park", "Tarnwick", "12000"},
                                     {"B", "Mill Lane", "Brackley", "800"}};

// Runs `check` on the modal window a handler opens, then closes that window.
void closeNextModal(std::function<void(QWidget*)> check)
{
    // The callback runs after this function has returned, so it holds its own copy of `check`. It
    // passes the window on before testing it for null, so `check` must cope with a null pointer.
    test::onNextModal([check](QWidget* w) {
        check(w);
        if (w)
            w->close();
    });
}

TEST(Settings, LoadPresetsTheFirstChoices)
{
    // The names are given out of order on purpose: the boxes list them sorted, so the presets are
    // A and B, not C and A.
    SettingsWorld world({"C", "A", "B"}, kStadiums);
    CompetitionState competition;
    Settings s(world.services, competition, nullptr);
    EXPECT_EQ(s.windowTitle(), "Tarnwick Settings");
    EXPECT_EQ(s.teamBox->currentText(), "A");
    EXPECT_EQ(s.oppositionBox->currentText(), "B");
    EXPECT_EQ(s.venueBox->currentText(), "Oak Park");
    EXPECT_EQ(s.weatherBox->currentText(), "Clear Skies");
    EXPECT_EQ(s.simulationTypeBox->currentText(), "Instant Result");
    EXPECT_FALSE(s.extraTimeCheckBox->isChecked());
    EXPECT_FALSE(s.shootOutCheckBox->isChecked());
    EXPECT_FALSE(s.shootOutCheckBox->isEnabled());
    EXPECT_TRUE(world.dialogs.messages.empty());

    const MatchSettings m = s.matchSettings();
    EXPECT_EQ(m.stadium, "Oak Park");
    EXPECT_EQ(m.city, "Tarnwick");
    EXPECT_EQ(m.capacity, "12000");
    EXPECT_EQ(m.weather, "Clear Skies");
    EXPECT_EQ(m.simulationType, "Instant Result");
}

TEST(Settings, ChoicesByTheUserRunTheirRules)
{
    SettingsWorld world({"A", "B", "C"}, kStadiums);
    CompetitionState competition;
    Settings s(world.services, competition, nullptr);

    s.teamBox->setCurrentIndex(1);
    // Qt emits activated() only when a user picks an entry, not on setCurrentIndex(), so the test
    // emits it by hand. The boxes held A and B; choosing B as the team moves the opposition on to
    // C.
    emit s.teamBox->activated(1);
    EXPECT_EQ(s.oppositionBox->currentText(), "C");
    EXPECT_EQ(s.selectionRequest().team1, "B");
    EXPECT_EQ(s.selectionRequest().team2, "C");

    s.venueBox->setCurrentIndex(1);
    emit s.venueBox->activated(1);
    // No activated() follows for these two boxes: matchSettings() reports their new entries
    // without it.
    s.simulationTypeBox->setCurrentIndex(1);
    s.weatherBox->setCurrentIndex(3);
    const MatchSettings m = s.matchSettings();
    EXPECT_EQ(m.stadium, "Mill Lane");
    EXPECT_EQ(m.city, "Brackley");
    EXPECT_EQ(m.capacity, "800");
    EXPECT_EQ(m.weather, "Warm & Humid");
    EXPECT_EQ(m.simulationType, "Full Simulation");
}

TEST(Settings, ShootOutOnlyWithExtraTime)
{
    SettingsWorld world({"A", "B"}, kStadiums);
    CompetitionState competition;
    Settings s(world.services, competition, nullptr);

    s.extraTimeCheckBox->click();
    // A click on a disabled box does nothing, so the test stops here rather than fail misleadingly
    // further down.
    ASSERT_TRUE(s.shootOutCheckBox->isEnabled());
    s.shootOutCheckBox->click();
    EXPECT_TRUE(s.matchSettings().extraTime);
    EXPECT_TRUE(s.matchSettings().shootOut);

    // Switching extra time off both clears and disables the shoot-out. Switching it on again below
    // only enables the box; the earlier tick does not come back.
    s.extraTimeCheckBox->click();
    EXPECT_FALSE(s.shootOutCheckBox->isChecked());
    EXPECT_FALSE(s.shootOutCheckBox->isEnabled());
    EXPECT_FALSE(s.matchSettings().shootOut);

    s.extraTimeCheckBox->click();
    EXPECT_TRUE(s.shootOutCheckBox->isEnabled());
    EXPECT_FALSE(s.shootOutCheckBox->isChecked());
}

TEST(Settings, ContinueRefusesWithoutTeamsOrVenue)
{
    struct Case {
        const char* name;
        QStringList teams;
        QList<StadiumRecord> stadiums;
    };
    // Each case lacks one thing Continue needs: a venue, an opposition (one team is too few for
    // the presets), or both teams.
    const Case cases[] = {
        {"no stadium list", {"A", "B"}, {}},
        {"one team, no preset", {"A"}, kStadiums},
        {"no teams", {}, kStadiums},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsWorld world(c.teams, c.stadiums);
        CompetitionState competition;
        Settings s(world.services, competition, nullptr);
        bool opened = false;
        QTimer guard; // a window opened by mistake must not hang the test
        guard.callOnTimeout([&opened] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                opened = true;
                w->close();
            }
        });
        // A zero interval fires whenever an event loop is idle, so the guard would act inside the
        // loop of a modal window. A refused click opens none, and `opened` stays false.
        guard.start(0);
        s.continueButton->click();
        EXPECT_FALSE(opened);
        // Exactly one message also shows that loading without a stadium list or teams reported
        // nothing itself. It is an ASSERT because the next lines index the first message.
        ASSERT_EQ(world.dialogs.messages.size(), 1u);
        EXPECT_EQ(world.dialogs.messages[0].text, "Please make all the settings properly");
        EXPECT_EQ(world.dialogs.messages[0].style, MessageStyle::Information);
        EXPECT_EQ(s.result(), QDialog::Rejected);
    }
}

TEST(Settings, ContinueOpensSelectionAndClosesAfterIt)
{
    // With a single team the user may pick it in both boxes; the match of the team against
    // itself is let through.
    SettingsWorld world({"A"}, kStadiums);
    CompetitionState competition;
    // Owner of the Settings dialog, and expected below as the parent of the selection window too,
    // in place of Settings itself.
    QWidget owner;
    Settings s(world.services, competition, &owner);
    s.teamBox->setCurrentIndex(0);
    emit s.teamBox->activated(0);
    s.oppositionBox->setCurrentIndex(0);
    // Choosing the only team here clashes with the first box, whose step on wraps back to the same
    // entry, so both keep A.
    emit s.oppositionBox->activated(0);
    EXPECT_EQ(s.teamBox->currentText(), "A");
    EXPECT_EQ(s.oppositionBox->currentText(), "A");

    QString teams;
    QWidget* parent = nullptr;
    // The lambda writes to `teams` and `parent` by reference, which works because the click below
    // returns only once the window has closed. If some other window opened, both would keep their
    // initial values and the checks would fail.
    closeNextModal([&](QWidget* w) {
        if (auto* selection = qobject_cast<Selection*>(w)) {
            teams = selection->team1NameLabel->text() + "/" + selection->team2NameLabel->text();
            parent = selection->parentWidget();
        }
    });
    s.continueButton->click();
    EXPECT_EQ(teams, "A/A");
    EXPECT_EQ(parent, &owner);
    // The selection window was merely closed, not continued, and Settings still ends as accepted.
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(Settings, MalformedStadiumListIsNamedAndLeavesNoVenue)
{
    SettingsWorld world({"A", "B"});
    const QString path = StadiumList::path(world.dir.path());
    // The list breaks off after two of the four fields that the records above carry. The world was
    // built without stadiums, so this is the only list in the folder, and it is in place before
    // Settings loads.
    UnicodeTextFile::writeLines(path, {"2", "Neutral", "Oak Park"});
    CompetitionState competition;
    Settings s(world.services, competition, nullptr);
    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    // The message shows the path with the platform's own separators, so the expected text is
    // converted likewise.
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(world.dialogs.messages[0].style, MessageStyle::Exclamation);
    EXPECT_EQ(s.venueBox->count(), 0);
    // A bad stadium list costs only the venues; the teams are still loaded and preset.
    EXPECT_EQ(s.teamBox->currentText(), "A");
}

} // namespace
} // namespace tarnwick
