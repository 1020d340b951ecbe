#include "match/engine/matchengine.h"

#include "platform/random.h"

namespace tarnwick {

namespace {

// A fresh draw of one name from a side's outfield players.
QString drawPlayer(Random& random, const QStringList& players)
{
    random.reseed();
    return players.value(random.draw(static_cast<int>(players.size())));
}

} // namespace

void MatchEngine::commentOnPlay()
{
    m_random.reseed();
    if (m_random.draw(30) != 0)
        return;
    const int side = sideInPossession();
    if (side >= 0)
        m_declare.PhrasePlayer =
            drawPlayer(m_random, m_state.side[static_cast<std::size_t>(side)].outfield);
    const int n = m_declare.PlayPhrases();
    m_random.reseed();
    say(m_declare.PhraseTable.at(static_cast<std::size_t>(m_random.draw(n))));
}

void MatchEngine::resolveShot()
{
    m_random.reseed();
    const int r = m_random.draw(3);
    auto phrase = [this](int n) {
        m_random.reseed();
        return m_declare.PhraseTable.at(static_cast<std::size_t>(m_random.draw(n)));
    };
    if (r == 0) {
        const QString block = phrase(m_declare.BlockPhrases());
        say(QStringLiteral("Here comes the shot..."));
        say(block);
        say(QStringLiteral("A corner kick awarded by the referee"));
        const int side = sideInPossession();
        if (side >= 0)
            ++m_state.side[static_cast<std::size_t>(side)].corners;
        // The shooter takes the corner.
        say(m_declare.PhrasePlayer + QStringLiteral(" to take it"));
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

void MatchEngine::resolveFoul()
{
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
        say(QStringLiteral("Here's the yellow card for ") + m_declare.PhrasePlayer);
    }

    const int side = sideInPossession();
    if (side >= 0)
        m_declare.PhrasePlayer =
            drawPlayer(m_random, m_state.side[static_cast<std::size_t>(side)].outfield);
    say(QStringLiteral("The referee awards a freekick"));
    say(m_declare.PhrasePlayer + QStringLiteral(" to take it"));
    say(QStringLiteral("The freekick nicely taken there"));
}

} // namespace tarnwick
