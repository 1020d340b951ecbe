/*
 * Words open play, shots that bring no goal, and fouls. A phrase takes three steps in a fixed
 * order: the PhrasePlayer is set, a phrase procedure fills the shared table, and an entry below
 * the returned count is drawn. Shots and fouls also update the corner and booking counts in the
 * match state.
 */
#include "match/engine/matchengine.h"

#include "platform/random.h"

namespace tarnwick {

QString MatchEngine::drawOutfieldPlayer(int sideIndex)
{
    const QStringList& players = m_state.side[static_cast<std::size_t>(sideIndex)].outfield;
    m_random.reseed();
    // For an empty list value() gives an empty name, whatever index is drawn.
    return players.value(m_random.draw(static_cast<int>(players.size())));
}

void MatchEngine::commentOnPlay()
{
    m_random.reseed();
    if (m_random.draw(30) != 0)
        return;
    const int side = sideInPossession();
    // With nobody in possession the PhrasePlayer stays as the last caller left it.
    if (side >= 0)
        m_declare.PhrasePlayer = drawOutfieldPlayer(side);
    // The fill comes after the name is set, because the texts take the name in when they are
    // built.
    const int n = m_declare.PlayPhrases();
    m_random.reseed();
    say(m_declare.PhraseTable.at(static_cast<std::size_t>(m_random.draw(n))));
}

// The phrase lists splice in the Declare's player, so the name is handed on there too.
void MatchEngine::resolveShot(const QString& shooter)
{
    m_declare.PhrasePlayer = shooter;
    m_random.reseed();
    const int r = m_random.draw(3);
    // Returns a copy of the text, so a later fill of the table cannot change a phrase already
    // drawn.
    auto phrase = [this](int n) {
        m_random.reseed();
        return m_declare.PhraseTable.at(static_cast<std::size_t>(m_random.draw(n)));
    };
    // 0 is a block and a corner, 1 a miss and a goal kick, anything else a save.
    if (r == 0) {
        const QString block = phrase(m_declare.BlockPhrases());
        say(QStringLiteral("Here comes the shot..."));
        say(block);
        say(QStringLiteral("A corner kick awarded by the referee"));
        const int side = sideInPossession();
        if (side >= 0)
            ++m_state.side[static_cast<std::size_t>(side)].corners;
        // The shooter takes the corner.
        say(shooter + QStringLiteral(" to take it"));
        say(QStringLiteral("He crosses it nicely"));
    } else if (r == 1) {
        const QString miss = phrase(m_declare.MissPhrases());
        say(QStringLiteral("A shot flies towards the target..."));
        say(miss);
        say(QStringLiteral("And its a goal kick signalled"));
    } else {
        const QString save = phrase(m_declare.SavePhrases());
        say(QStringLiteral("Here's the shot and..."));
        say(save);
        say(QStringLiteral("A nice kick taken by the keeper"));
    }
}

void MatchEngine::resolveFoul(const QString& fouler)
{
    m_declare.PhrasePlayer = fouler;
    const int n = m_declare.FoulPhrases();
    m_random.reseed();
    say(m_declare.PhraseTable.at(static_cast<std::size_t>(m_random.draw(n))));

    m_random.reseed();
    if (m_random.draw(3) == 2) {
        // The booking goes to the fouler's side: the one without the ball.
        const int side = sideInPossession();
        if (side >= 0)
            ++m_state.side[static_cast<std::size_t>(1 - side)].bookings;
        say(QStringLiteral("Surely the referee is going to book him"));
        say(QStringLiteral("Here's the yellow card for ") + fouler);
    }

    // With nobody in possession the fouler's name stays for the free kick.
    QString taker = fouler;
    const int side = sideInPossession();
    if (side >= 0)
        taker = drawOutfieldPlayer(side);
    // The name passes from the fouler to the taker, so a later play comment made with nobody in
    // possession names the taker.
    m_declare.PhrasePlayer = taker;
    say(QStringLiteral("The referee awards a freekick"));
    say(taker + QStringLiteral(" to take it"));
    say(QStringLiteral("The freekick nicely taken there"));
}

} // namespace tarnwick
