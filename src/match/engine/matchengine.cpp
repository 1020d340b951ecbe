#include "match/engine/matchengine.h"

#include "data/datalimits.h"
#include "data/stadiumlist.h"
#include "data/unicodetextfile.h"
#include "platform/clock.h"
#include "platform/fileerror.h"
#include "platform/random.h"
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarnwick {

QString periodCaption(MatchPeriod period)
{
    switch (period) {
    case MatchPeriod::NormalFirst:
        return QStringLiteral("&Normal Time 1st Half");
    case MatchPeriod::NormalSecond:
        return QStringLiteral("&Normal Time 2nd Half");
    case MatchPeriod::ExtraFirst:
        return QStringLiteral("&Extra Time 1st Half");
    case MatchPeriod::ExtraSecond:
        return QStringLiteral("&Extra Time 2nd Half");
    case MatchPeriod::ShootOut:
        break;
    }
    return QStringLiteral("&Penalty Shoot Out");
}

MatchEngine::MatchEngine(Random& random, Sound& sound, Clock& clock, MatchBookkeeping& bookkeeping,
                         Declare& declare)
    : m_random(random), m_sound(sound), m_clock(clock), m_bookkeeping(bookkeeping),
      m_declare(declare)
{
}

void MatchEngine::notifyChanged()
{
    if (m_changed)
        m_changed();
}

void MatchEngine::drawAndStoreScorer(const QString& team)
{
    MatchState& s = m_state;
    static const QStringList kNoCandidates;
    const QStringList& candidates = team == s.Team1Name   ? s.scorerCandidates[0]
                                    : team == s.Team2Name ? s.scorerCandidates[1]
                                                          : kNoCandidates;
    m_random.reseed();
    s.ScorerIndex = m_random.draw(static_cast<int>(candidates.size()));
    s.ScorerName = candidates.value(s.ScorerIndex);
    s.SummaryLine =
        s.MatchClock + QStringLiteral(" >> ") + s.ScorerName + QStringLiteral(" (") + team + u')';
    s.ScorerTeam = team;
    m_bookkeeping.storeScorer(s);
}

void MatchEngine::say(const QString& line)
{
    m_state.commentary.append(line);
}

void MatchEngine::addSummary(const QString& line)
{
    m_state.SummaryLine = line;
    m_state.summary.append(m_state.SummaryLine);
}

int MatchEngine::sideInPossession() const
{
    if (m_state.side[0].inPossession)
        return 0;
    if (m_state.side[1].inPossession)
        return 1;
    return -1;
}

QString MatchEngine::clockText(int minute, int second)
{
    return QStringLiteral("%1:%2").arg(minute, 2, 10, QChar(u'0')).arg(second, 2, 10, QChar(u'0'));
}

namespace {

const QString kWhistle = QStringLiteral("Sounds/whistle.wav");
const QString kGoalSound = QStringLiteral("Sounds/goal.wav");

// Keeps the running-minute flag true for exactly as long as a minute runs, however it leaves.
class MinuteGuard {
public:
    explicit MinuteGuard(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~MinuteGuard() { m_flag = m_previous; }
    MinuteGuard(const MinuteGuard&) = delete;
    MinuteGuard& operator=(const MinuteGuard&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

// The crowd ceiling for each weather; a weather the table does not know counts as clear skies,
// so that the crowd draw can always reach its 50 % floor.
int weatherFactor(const QString& weather)
{
    if (weather == QStringLiteral("Overcast"))
        return 95;
    if (weather == QStringLiteral("Warm & Humid"))
        return 90;
    if (weather == QStringLiteral("Rainy"))
        return 85;
    if (weather == QStringLiteral("Windy"))
        return 80;
    return 100;
}

// Capacity text times the percentage; a capacity that is not a number fills no seats, and one
// beyond what the model holds counts as its bound (the stadium list refuses such values).
QString attendanceFor(const QString& capacity, int percent)
{
    double seats = 0;
    if (!parseNumber(capacity, &seats))
        return QStringLiteral("0");
    seats = std::clamp(seats, kCapacityMin, kCapacityMax);
    const double attendance = std::floor(seats * (percent / 100.0));
    return QString::number(attendance, 'f', 0);
}

// The odds stay positive only for a skill the model can hold; the team files are read within it,
// so the bound only guards a sheet made up elsewhere.
int goalOddsFor(int overallSkill)
{
    const int skill =
        std::clamp(overallSkill, static_cast<int>(kSkillMin), static_cast<int>(kSkillMax));
    return 2000 + (100 - skill) * 100;
}

bool isExtraTime(MatchPeriod period)
{
    return period == MatchPeriod::ExtraFirst || period == MatchPeriod::ExtraSecond;
}

} // namespace

void MatchEngine::Setup(const MatchSetup& setup)
{
    MatchState& s = m_state;
    s.Team1Name = setup.team1.name;
    s.Team2Name = setup.team2.name;
    Reset();
    s.side[0].goalOdds = goalOddsFor(setup.team1.overallSkill);
    s.side[1].goalOdds = goalOddsFor(setup.team2.overallSkill);
    s.side[0].name = s.Team1Name;
    s.side[1].name = s.Team2Name;

    QString capacity;
    switch (setup.mode) {
    case CompetitionMode::Friendly:
        s.extraTime = setup.settings.extraTime;
        s.shootOut = setup.settings.shootOut;
        s.venue = setup.settings.stadium + QStringLiteral(", ") + setup.settings.city;
        s.MatchWeather = setup.settings.weather;
        capacity = setup.settings.capacity;
        break;
    case CompetitionMode::League:
    case CompetitionMode::KnockOut:
        s.extraTime = setup.mode == CompetitionMode::KnockOut;
        s.shootOut = s.extraTime;
        drawCompetitionVenueAndWeather(setup.programFolder);
        s.venue = s.VenueText;
        s.MatchWeather = s.VenueWeather;
        capacity = s.VenueCapacity;
        break;
    }

    const int factor = weatherFactor(s.MatchWeather);
    int percent = 0;
    do {
        m_random.reseed();
        percent = m_random.draw(factor);
    } while (percent < 50);
    s.attendanceLine = QStringLiteral("Total Attendence: ") + attendanceFor(capacity, percent) +
                       QStringLiteral(" (") + QString::number(percent) + QStringLiteral("%)");

    s.ball = kCentreSpot;
    m_random.reseed();
    s.GoalTarget = m_random.draw(100);

    s.SimulationType = setup.settings.simulationType;
    if (s.SimulationType == SimulationType::Instant) {
        s.instantVisible = true;
        s.periodVisible = false;
        s.listChoiceEnabled = false;
    } else if (s.SimulationType == SimulationType::Full) {
        s.timerInterval = 1000;
    }

    s.scorerCandidates[0] = setup.team1.scorerCandidates;
    s.scorerCandidates[1] = setup.team2.scorerCandidates;
    s.side[0].outfield = setup.team1.outfieldPlayers;
    s.side[1].outfield = setup.team2.outfieldPlayers;
    s.matchNumber = setup.matchNumber;
    s.mode = setup.mode;
}

void MatchEngine::Reset()
{
    MatchState& s = m_state;
    s.BallX = 0;
    s.BallY = 0;
    s.MatchMinute = 0;
    s.MatchSecond = 0;
    for (MatchSide& side : s.side) {
        side.checkedScore = 0;
        side.goals = 0;
        side.shootOutGoals = 0;
        side.takersLeft.clear();
        side.goalDraw = 0;
        side.goalOdds = 0;
    }
    s.GoalTarget = 0;
    s.KickDraw = 0;
    s.KickIndex = 0;
}

void MatchEngine::drawCompetitionVenueAndWeather(const QString& programFolder)
{
    MatchState& s = m_state;
    const QString path = StadiumList::path(programFolder);
    if (!UnicodeTextFile::exists(path))
        return;
    StadiumList list;
    try {
        list = StadiumList::read(path);
    } catch (const FileError& e) {
        // A broken list is played like a missing one; the window tells the user which file.
        s.venueProblem = e.message();
        return;
    }

    const StadiumRecord* venue = nullptr;
    for (const StadiumRecord& record : list.stadiums) {
        if (record.homeTeam == s.side[0].name) {
            venue = &record;
            break;
        }
    }
    if (!venue && !list.stadiums.isEmpty()) {
        m_random.reseed();
        venue = &list.stadiums.at(m_random.draw(static_cast<int>(list.stadiums.size())));
    }
    if (venue) {
        s.VenueText = venue->name + QStringLiteral(", ") + venue->city;
        s.VenueCapacity = venue->capacity;
    }

    const QStringList& weathers = weatherConditions();
    m_random.reseed();
    s.VenueWeather = weathers.at(m_random.draw(static_cast<int>(weathers.size())));
}

void MatchEngine::onTimerTick()
{
    // Ticks that fall inside a running minute (its goal pause) are dropped, not made up.
    if (m_minuteRunning || !m_alive || !m_state.timerEnabled)
        return;
    playMinute();
}

void MatchEngine::onStartPeriod()
{
    MatchState& s = m_state;
    if (!m_alive || !s.periodEnabled || !s.periodVisible)
        return;
    m_sound.play(kWhistle);
    auto startPeriod = [&](int minute) {
        s.MatchSecond = 0;
        s.MatchMinute = minute;
        s.periodEnabled = false;
        s.timerEnabled = true;
    };
    switch (s.period) {
    case MatchPeriod::NormalFirst:
        say(QStringLiteral("Here's the kick off"));
        say(QStringLiteral("The match is between ") + s.side[0].name + QStringLiteral(" and ") +
            s.side[1].name);
        startPeriod(0);
        break;
    case MatchPeriod::NormalSecond:
        say(QStringLiteral("Play for the 2nd half gets underway"));
        changeEnds();
        startPeriod(45);
        break;
    case MatchPeriod::ExtraFirst:
        say(QStringLiteral("Referee starts the extra time"));
        changeEnds();
        startPeriod(90);
        break;
    case MatchPeriod::ExtraSecond:
        say(QStringLiteral("Extra time 2nd half gets underway"));
        changeEnds();
        startPeriod(105);
        break;
    case MatchPeriod::ShootOut:
        say(QStringLiteral("Players getting ready for the shoot out"));
        s.MatchSecond = 0;
        s.MatchMinute = 120;
        s.shootOutPanelShown = true;
        s.shootOutGoalsVisible = true;
        s.scoreShifted = true;
        s.shootBall = kPenaltySpot;
        s.panelTeam1 = s.side[0].name;
        s.panelTeam2 = s.side[1].name;
        s.clockCaption.clear();
        s.periodVisible = false;
        s.nextPlayerVisible = true;
        s.kickVisible = true;
        s.kickEnabled = true;
        s.nextPlayerEnabled = false;
        break;
    }
}

// The draws of one minute, in the order they are made. Every result of a seeded match hangs on
// this order, so it changes nowhere but here. Each draw follows a reseed unless marked.
//   1. the minute's chatter: draw(4), 0 gives commentary all minute;
//   each second, until the minute is over or a goal has decided extra time:
//   2. possession: draw(10);
//   3. playGoalSecond: side 1's goal draw, side 2's; on a goal the scorer, then its phrase;
//   4. with chatter, commentOnPlay: draw(30), on 0 a player of the side in possession, a phrase;
//   once the seconds are played:
//   5. the ball: its left draw(5091), its top draw(741);
//   6. a shot, when the side in possession is near the other goal: the shooter, then
//      resolveShot's outcome and phrase;
//   7. a foul: draw(70), on 35 the fouler, then resolveFoul's phrase, booking and taker;
//   8. the possession share: draw(3), on 1 draw(70) until at least 30 (one reseed for all).
void MatchEngine::playMinute()
{
    if (!m_alive)
        return;
    const MinuteGuard guard(m_minuteRunning);
    MatchState& s = m_state;

    // 1. chatter
    m_random.reseed();
    const bool chatter = m_random.draw(4) == 0;
    if (chatter) {
        say(QStringLiteral("We're into minute ") + QString::number(s.MatchMinute + 1) +
            QStringLiteral(" here..."));
        say(QStringLiteral("And the scoreline is ") + QString::number(s.side[0].goals) +
            QStringLiteral("-") + QString::number(s.side[1].goals));
    }

    for (int second = 0; second < 60; ++second) {
        s.clockLamp = Lamp::Black;
        s.clockTextBlack = false;
        s.side[0].inPossession = false;
        s.side[1].inPossession = false;

        // 2. possession
        m_random.reseed();
        s.PossessionRoll = m_random.draw(10);
        switch (s.PossessionRoll) {
        case 0:
        case 1:
        case 4:
        case 5:
        case 8:
            s.side[0].inPossession = true;
            break;
        default:
            s.side[1].inPossession = true;
            break;
        }

        if (++s.MatchSecond == 60) {
            s.MatchSecond = 0;
            ++s.MatchMinute;
        }
        s.MatchClock = clockText(s.MatchMinute, s.MatchSecond);
        s.clockCaption = s.MatchClock;

        // 3. goals; a goal ends in the goal pause, during which the window handles its events
        playGoalSecond();
        // The window was closed during that pause: the match is gone, so the rest of this minute
        // must neither draw nor show nor store anything for it.
        if (!m_alive)
            return;
        // 4. commentary
        if (chatter)
            commentOnPlay();

        if (isExtraTime(s.period)) {
            const bool level = checkScore();
            if (!level) {
                s.timerEnabled = false;
                break;
            }
        }
    }

    // 5. the ball
    m_random.reseed();
    s.BallX = m_random.draw(5091);
    m_random.reseed();
    s.BallY = m_random.draw(741);
    s.ball = {s.BallX, s.BallY};

    // 6. a shot
    if (s.BallX >= 4080 && s.side[0].inPossession) {
        ++s.side[0].shots;
        resolveShot(drawOutfieldPlayer(0));
    } else if (s.BallX <= 960 && s.side[1].inPossession) {
        ++s.side[1].shots;
        resolveShot(drawOutfieldPlayer(1));
    }

    // 7. a foul
    m_random.reseed();
    if (m_random.draw(70) == 35) {
        // The side without the ball commits the foul.
        const int fouler = s.side[1].inPossession ? 0 : s.side[0].inPossession ? 1 : -1;
        if (fouler >= 0) {
            ++s.side[static_cast<std::size_t>(fouler)].fouls;
            resolveFoul(drawOutfieldPlayer(fouler));
        }
    }

    // 8. the possession share
    m_random.reseed();
    if (m_random.draw(3) == 1) {
        m_random.reseed();
        do {
            s.PossessionShare = m_random.draw(70);
        } while (s.PossessionShare < 30);
        s.side[0].shareShown = s.PossessionShare;
        s.side[1].shareShown = 100 - s.PossessionShare;
    }

    endPeriodIfDue();
}

bool MatchEngine::checkScore()
{
    MatchSide& one = m_state.side[0];
    MatchSide& two = m_state.side[1];
    one.checkedScore = one.goals;
    two.checkedScore = two.goals;
    return one.checkedScore == two.checkedScore;
}

void MatchEngine::endPeriodIfDue()
{
    MatchState& s = m_state;
    auto endMatch = [&] {
        s.periodEnabled = false;
        recordResult();
    };
    auto stopAndWhistle = [&] {
        s.timerEnabled = false;
        m_sound.play(kWhistle);
    };
    auto at = [&](int minute) { return s.MatchMinute == minute && s.MatchSecond == 0; };

    // Only extra time checks the score every minute: its first goal ends the match.
    bool goldenGoal = false;
    if (isExtraTime(s.period)) {
        const bool level = checkScore();
        goldenGoal = !level;
    }

    if (goldenGoal) {
        addSummary(QStringLiteral("GOLDEN GOAL!"));
        say(QStringLiteral("Referee blows the final whistle"));
        say(QStringLiteral("The match ends with a Golden Goal"));
        endMatch();
    } else if (at(45)) {
        stopAndWhistle();
        say(QStringLiteral("Here comes the half time whistle"));
        s.period = MatchPeriod::NormalSecond;
        s.periodEnabled = true;
    } else if (at(90)) {
        stopAndWhistle();
        say(QStringLiteral("Referee blows the full time whistle"));
        const bool level = checkScore();
        if (level && s.extraTime) {
            say(QStringLiteral("The match goes into extra time"));
            s.period = MatchPeriod::ExtraFirst;
            s.periodEnabled = true;
        } else {
            endMatch();
        }
    } else if (at(105)) {
        stopAndWhistle();
        say(QStringLiteral("Extra Time 1st half comes to an end"));
        s.period = MatchPeriod::ExtraSecond;
        s.periodEnabled = true;
    } else if (at(120)) {
        stopAndWhistle();
        say(QStringLiteral("The match remains undecided after Extra Time 2nd half"));
        const bool level = checkScore();
        if (level && s.shootOut) {
            say(QStringLiteral("The match goes into penalty shoot out"));
            addSummary(QStringLiteral("PENALTY SHOOT OUT!"));
            s.period = MatchPeriod::ShootOut;
            s.periodEnabled = true;
        } else {
            endMatch();
        }
    } else {
        return; // the period plays on
    }
    // Every break, and the end of the match, after the result: neither the result nor its
    // bookkeeping reads the ball or the possession markers, and the window shows them only after.
    centreBallAndClearPossession();
}

void MatchEngine::playGoalSecond()
{
    MatchState& s = m_state;
    m_random.reseed();
    s.side[0].goalDraw = m_random.draw(s.side[0].goalOdds);
    m_random.reseed();
    s.side[1].goalDraw = m_random.draw(s.side[1].goalOdds);

    if (s.side[0].goalDraw == s.side[1].goalDraw)
        return;
    int scorer = -1;
    if (s.side[0].goalDraw == s.GoalTarget)
        scorer = 0;
    else if (s.side[1].goalDraw == s.GoalTarget)
        scorer = 1;
    if (scorer < 0)
        return;

    MatchSide& side = s.side[static_cast<std::size_t>(scorer)];
    MatchSide& other = s.side[static_cast<std::size_t>(1 - scorer)];
    s.ball = {scorer == 0 ? 5090 : 0, 390};
    ++side.goals;
    ++side.shots;
    m_sound.play(kGoalSound);

    // The candidate lists stay with their teams, so the name shown picks the list.
    drawAndStoreScorer(side.name);

    side.inPossession = true;
    other.inPossession = false;

    m_declare.PhrasePlayer = s.ScorerName;
    const int phrases = m_declare.GoalPhrases();
    m_random.reseed();
    say(m_declare.PhraseTable.at(static_cast<std::size_t>(m_random.draw(phrases))));
    say(QStringLiteral("And its a GOAL!!"));
    say(scorer == 0 ? QStringLiteral("The players are celebrating")
                    : QStringLiteral("It's celebration time"));
    addSummary(s.SummaryLine);

    s.clockLamp = Lamp::Green;
    s.clockTextBlack = true;
    s.clockCaption = QStringLiteral("GOAL!");
    pauseAfterGoal();
}

void MatchEngine::pauseAfterGoal()
{
    if (!m_alive)
        return;
    notifyChanged();
    m_clock.wait(3);
}

void MatchEngine::Abandon()
{
    m_alive = false;
    m_clock.interrupt();
}

void MatchEngine::changeEnds()
{
    MatchSide& a = m_state.side[0];
    MatchSide& b = m_state.side[1];
    // The scoreboard shows the goal counts, so exchanging them moves both.
    std::swap(a.goals, b.goals);
    std::swap(a.name, b.name);
    std::swap(a.goalOdds, b.goalOdds);
    std::swap(a.shots, b.shots);
    std::swap(a.corners, b.corners);
    std::swap(a.bookings, b.bookings);
    std::swap(a.fouls, b.fouls);
    std::swap(a.shareShown, b.shareShown);
    std::swap(a.outfield, b.outfield);
    std::swap(a.takersLeft, b.takersLeft);
    m_state.ball = kCentreSpot;
}

void MatchEngine::centreBallAndClearPossession()
{
    m_state.ball = kCentreSpot;
    m_state.side[0].inPossession = false;
    m_state.side[1].inPossession = false;
}

} // namespace tarnwick
