/*
 * Builds the commentary texts on demand in one shared table. Each phrase procedure hands its list
 * to fill, which overwrites the table from entry 0 and returns the length; the caller then draws
 * an index below that length. Names are joined in at the time of the call, so PhrasePlayer must be
 * set before the procedure and the text read before the next fill.
 */
#include "match/engine/declare.h"

#include <initializer_list>

namespace tarnwick
{

namespace
{

// Writes the list from entry 0 and leaves the rest of the table as an earlier fill left it.
int fill(std::array<QString, 100>& table, std::initializer_list<QString> texts)
{
    // Serves as the next free entry and, at the end, as the count: three texts go to entries 0, 1
    // and 2 and give 3. The index is not checked against the table, so a list must not exceed 100
    // texts.
    int n = 0;
    for (const QString& text : texts)
        table[static_cast<std::size_t>(n++)] = text;
    return n;
}

} // namespace

// The object is built on the first call, and later calls return the same one. Callers must hold it
// by reference: a copy would have a table and a player of its own, and a name set there would not
// reach the shared phrases.
Declare& Declare::instance()
{
    static Declare declare;
    return declare;
}

// Every text here carries the name. With "Smith" as PhrasePlayer, entry 0 reads "Smith dribbles it
// upfield" and entry 19 "The pass to Smith goes through nicely". Changing PhrasePlayer afterwards
// leaves these texts as they are until the next call.
int Declare::PlayPhrases()
{
    const QString& p = PhrasePlayer;
    return fill(PhraseTable,
                {
                    p + QStringLiteral(" dribbles it upfield"),
                    p + QStringLiteral(" makes a nice pass"),
                    p + QStringLiteral(" still has the ball"),
                    p + QStringLiteral(" keeps possession"),
                    p + QStringLiteral(" passes forward"),
                    p + QStringLiteral(" has the ball"),
                    p + QStringLiteral(" retains the ball"),
                    p + QStringLiteral(" is in the clear"),
                    p + QStringLiteral(" beats his marker"),
                    p + QStringLiteral(" got the ball"),
                    p + QStringLiteral(" receives the pass"),
                    p + QStringLiteral(" receives a great pass"),
                    p + QStringLiteral(" sprints through with the ball"),
                    p + QStringLiteral(" uses his pace"),
                    p + QStringLiteral(" crosses the ball"),
                    p + QStringLiteral(" provides a fine cross"),
                    p + QStringLiteral(" with the header"),
                    p + QStringLiteral(" brings his head into play"),
                    p + QStringLiteral(" with a fine volley"),
                    QStringLiteral("The pass to ") + p + QStringLiteral(" goes through nicely"),
                    QStringLiteral("It's ") + p + QStringLiteral("'s ball"),
                    QStringLiteral("A little touch pass there from ") + p,
                    QStringLiteral("Nice run here by ") + p,
                });
}

// Every text names the scorer. After a play fill, entries 7 to 22 still hold play phrases, so a
// draw must be bounded by the 7 returned here and not by an earlier count.
int Declare::GoalPhrases()
{
    const QString& p = PhrasePlayer;
    return fill(
        PhraseTable,
        {
            QStringLiteral("Great shot from a distance by ") + p,
            p + QStringLiteral(" comes up with a fine shot"),
            QStringLiteral("A brilliant shot by ") + p + QStringLiteral(" into the goal"),
            QStringLiteral("Powerful shot towards the target by ") + p,
            QStringLiteral("An artistic kick by ") + p + QStringLiteral(" finds the target"),
            QStringLiteral("A superb shot by ") + p + QStringLiteral(" hits the target"),
            QStringLiteral("Here's the accurate shot from ") + p,
        });
}

// Only entries 0, 3 and 4 name the shooter; the others read the same for any player. resolveShot
// follows the text with a goal kick, so a new one must describe a ball that leaves play beside or
// over the goal.
int Declare::MissPhrases()
{
    const QString& p = PhrasePlayer;
    return fill(PhraseTable, {
                                 QStringLiteral("Thundered towards the net by ") + p,
                                 QStringLiteral("A poor shot, nowhere near the target"),
                                 QStringLiteral("The shot whistles past the post"),
                                 QStringLiteral("A powerful shot by ") + p,
                                 QStringLiteral("A superb attempt on goal by ") + p,
                                 QStringLiteral("The ball just hits the bar on its way out"),
                                 QStringLiteral("The shot flies over the cross bar"),
                                 QStringLiteral("A powerful shot wide of target"),
                             });
}

// The player here is the one who committed the foul. resolveFoul therefore sets him as
// PhrasePlayer before this call and changes to the free-kick taker only once the text has been
// said.
int Declare::FoulPhrases()
{
    const QString& p = PhrasePlayer;
    return fill(PhraseTable,
                {
                    QStringLiteral("Not a good challenge there"),
                    p + QStringLiteral(" has been spotted by the referee"),
                    p + QStringLiteral(" looks to be in some kind of trouble"),
                    p + QStringLiteral(" appears to have done something wrong"),
                    QStringLiteral("A tackle by ") + p + QStringLiteral(" from behind"),
                    QStringLiteral("Foul signalled by the referee"),
                    p + QStringLiteral(" and the referee are arguing"),
                    QStringLiteral("A nasty bit of play there"),
                    p + QStringLiteral(" with a horrible challenge"),
                });
}

// No text uses PhrasePlayer. The first three credit a defender and the last three the keeper, and
// since resolveShot awards a corner next, each has to suit a ball put out by the defending side.
int Declare::BlockPhrases()
{
    return fill(PhraseTable, {
                                 QStringLiteral("The ball hits defender on the back and goes out"),
                                 QStringLiteral("Powerful shot blocked by defender"),
                                 QStringLiteral("The ball touches the defender and goes out"),
                                 QStringLiteral("Remarkable finger tip save by the keeper"),
                                 QStringLiteral("The keeper lobs the ball over the bar"),
                                 QStringLiteral("A slight touch by the keeper on its way out"),
                             });
}

// Also independent of PhrasePlayer. resolveShot lets the keeper kick the ball out afterwards, so
// each text must leave it with him.
int Declare::SavePhrases()
{
    return fill(PhraseTable, {
                                 QStringLiteral("The keeper collects the ball"),
                                 QStringLiteral("The ball is nicely collected by the keeper"),
                                 QStringLiteral("The keeper saves the goal"),
                                 QStringLiteral("An acrobatic save by the keeper"),
                                 QStringLiteral("The keeper comes up with a fine save"),
                             });
}

// Needs no PhrasePlayer. It writes the same entries 0 to 4 as PenaltyMissPhrases, so whichever ran
// last decides what a draw finds; the outcome has to be known before the fill.
int Declare::PenaltyGoalPhrases()
{
    return fill(PhraseTable, {
                                 QStringLiteral("It's gone straight into the top corner"),
                                 QStringLiteral("A brilliant shot into the goal"),
                                 QStringLiteral("The goalkeeper had no chance at all"),
                                 QStringLiteral("Superb penalty taken there"),
                                 QStringLiteral("Brilliant! great shot into the goal"),
                             });
}

// Covers shots over the bar, shots wide and saves alike, so the text drawn settles how the penalty
// failed.
int Declare::PenaltyMissPhrases()
{
    return fill(PhraseTable, {
                                 QStringLiteral("It's gone straight over the bar"),
                                 QStringLiteral("The shot was wide of target"),
                                 QStringLiteral("That's a poor penalty taken"),
                                 QStringLiteral("Great save by the goalkeeper"),
                                 QStringLiteral("What a brilliant save there by the keeper"),
                             });
}

} // namespace tarnwick
