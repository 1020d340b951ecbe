/*
 * Runs the team editor, the stadium editor and the match windows one after another and checks that
 * the match is set up from what the editors left behind. All of them share one world, so each step
 * builds on the one before: a team deleted in the first editor is missing from the boxes that
 * follow. Each window is given its script before the call that opens it, because the script has to
 * run while that call is still in progress.
 */
#include "app/opening.h"
#include "editors/logic/editorworld.h"
#include "editors/ui/stadeditor.h"
#include "editors/ui/teameditor.h"
#include "fakes/modal.h"
#include "friendly/ui/selection.h"
#include "friendly/ui/settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::EditorWorld;
using test::squadOf;

// Acts on the next modal window as a W, then makes sure it is gone.
template <typename W> void onNext(std::function<void(W*)> act)
{
    // The lambda keeps its own copy of act, which runs after onNext has returned. A window of
    // another type casts to null, so act is skipped but the window still closes, and the test
    // fails on its expectations instead of hanging.
    test::onNextModal([act](QWidget* w) {
        if (auto* window = qobject_cast<W*>(w))
            act(window);
        // act may already have closed the window, for instance through its exit button.
        if (w && w->isVisible())
            w->close();
    });
}

void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    emit box->activated(index);
}

TEST(EditorsThenFriendly, TheMatchUsesTheEditedSquadsAndStadiums)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 12));
    world.addTeam("Lions", squadOf("L", 11));
    world.addTeam("Wolves", squadOf("W", 11));
    StadiumList{
        {{"Neutral", "Oak Park", "Tarnwick", "12000"}, {"Lions", "Mill Lane", "Brackley", "800"}}}
        .write(world.stadiums());
    Opening opening(world.services);

    onNext<TeamEditor>([](TeamEditor* e) {
        // The twelfth Bear into the starting eleven.
        e->playerList->setCurrentRow(11);
        // One step takes B12 from row 11 to row 10, the last place in the eleven, and pushes B11
        // out.
        e->moveUpButton->click();
        // A new forward for the Lions, moved to the top.
        choose(e->teamBox, 1);
        e->newPlayerNameEdit->setText("Ann Abbott");
        e->newPlayerSkillEdit->setText("70");
        e->addPlayerButton->click();
        // Ann joins at the end, row 11 behind eleven Lions, so eleven steps bring her to row 0.
        for (int k = 0; k < 11; ++k)
            e->moveUpButton->click();
        // Wolves go.
        choose(e->teamBox, 2);
        e->deleteTeamButton->click();
        e->exitButton->click();
    });
    opening.onTeamEditor();

    onNext<StadEditor>([](StadEditor* e) {
        e->nameEdit->setText("Elm Road");
        e->cityEdit->setText("Elmley");
        // Neutral is index 0 and the teams follow by name, so 1 is Bears.
        e->homeTeamBox->setCurrentIndex(1);
        e->capacityEdit->setText("500");
        e->addStadiumButton->click();
        // Adding selects the new stadium, so Oak Park must be selected before Remove is clicked.
        e->stadiumList->setCurrentRow(0);
        e->removeStadiumButton->click();
        e->exitButton->click();
    });
    opening.onStadiumEditor();

    QStringList teams, venues;
    MatchSetup setup;
    onNext<Settings>([&](Settings* s) {
        for (int i = 0; i < s->teamBox->count(); ++i)
            teams << s->teamBox->itemText(i);
        for (int i = 0; i < s->venueBox->count(); ++i)
            venues << s->venueBox->itemText(i);
        // This must be set up before the click below, which opens the selection window.
        onNext<Selection>([&](Selection* selection) {
            selection->readSquads();
            setup = selection->matchSetup();
        });
        s->continueButton->click();
    });
    opening.onSingleMatch();

    EXPECT_EQ(teams, (QStringList{"Bears", "Lions"}));
    EXPECT_EQ(venues, (QStringList{"Mill Lane", "Elm Road"}));
    EXPECT_EQ(setup.team1.name, "Bears");
    EXPECT_EQ(setup.team1.outfieldPlayers.last(), "B12");
    EXPECT_EQ(setup.team2.name, "Lions");
    // Ann leads the eleven; the last Lion drops out of it.
    EXPECT_EQ(setup.team2.outfieldPlayers.first(), "Ann Abbott");
    EXPECT_FALSE(setup.team2.outfieldPlayers.contains("L11"));
    // One question for each add and removal, in click order; moving players asks nothing.
    EXPECT_EQ(world.dialogs.texts(), (QStringList{"Are you sure you want to add Ann Abbott?",
                                                  "Are you sure you want to delete Wolves?",
                                                  "Are you sure you want to add this stadium?",
                                                  "Are you sure you want to remove Oak Park?"}));
}

} // namespace
} // namespace tarnwick
