/*
 * Puts a match on screen: the controls are built once, and from then on the engine's state flows
 * through refresh() into them. Button presses and timer ticks go through forward(), which runs one
 * engine event and repaints only while the engine is alive. An event can handle other window
 * events before it returns, so ticks and the Exit question carry guards against starting inside
 * one another. The timer follows the state as well, and syncTimer() starts, stops or retimes it at
 * each refresh. Leaving goes through confirmExit(), which abandons the engine before the dialog
 * closes.
 */
#include "match/ui/matchwindow.h"

#include "look/enterkey.h"
#include "match/engine/reportpage.h"
#include "match/ui/pitchview.h"
#include "match/ui/shootoutpanel.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tarnwick {

namespace {

// These captions also carry state: onSaveList() compares the button's text with kSaveSummary to
// choose which list to write. The button must therefore take its text from these two constants and
// nowhere else.
const QString kSaveSummary = QStringLiteral("&Save Summary");
const QString kSaveCommentary = QStringLiteral("&Save Commentary");

const QColor kGreen(0x00, 0xff, 0x00);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBoard(0x1b, 0x24, 0x33);
const QColor kBoardText(0xf2, 0xf2, 0xf2);
const QColor kBoardDim(0xa8, 0xb4, 0xc8);
const QColor kPenText(0xff, 0xff, 0x80);

// The Black case leaves the switch and shares the final return, so a value outside the enum also
// gives a black lamp.
QColor lampColour(Lamp lamp)
{
    switch (lamp) {
    case Lamp::Green:
        return kGreen;
    case Lamp::Red:
        return kRed;
    case Lamp::Black:
        break;
    }
    return kBlack;
}

// Sets the colour under the widget's own background role and turns on automatic filling, without
// which a plain child widget would not paint it. The early return asks for both, so a widget that
// has the right colour but no filling yet is still set up.
void setBack(QWidget* w, const QColor& c)
{
    if (w->autoFillBackground() && w->palette().color(w->backgroundRole()) == c)
        return;
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// refresh() comes through here each time, so an unchanged colour returns early and spares the
// widget a palette change and a repaint.
void setFore(QWidget* w, const QColor& c)
{
    if (w->palette().color(QPalette::WindowText) == c)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// A value label whose own text would not say what it is gets "Caption, team: value" as its
// accessible name, kept up to date with what it shows.
void setSpokenName(QWidget* w, const QString& name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

void scaleFont(QWidget* w, double scale, bool bold)
{
    // Scales from the current point size, so a second call multiplies again: 10 pt at 1.6 becomes
    // 16 pt, and then 25.6 pt.
    QFont f = w->font();
    f.setPointSizeF(f.pointSizeF() * scale);
    f.setBold(bold);
    w->setFont(f);
}

QLabel* boardLabel(const QString& text, QWidget* parent, double scale, bool bold,
                   Qt::Alignment align, const QColor& colour = kBoardText)
{
    auto* label = new QLabel(text, parent);
    scaleFont(label, scale, bold);
    setFore(label, colour);
    label->setAlignment(align);
    return label;
}

} // namespace

// The order matters: all controls must exist before the engine gets its handler and is set up,
// because refresh() uses them without null checks.
MatchWindow::MatchWindow(Services& services, const MatchSetup& setup, MatchBookkeeping& bookkeeping,
                         QWidget* parent)
    : QDialog(parent), m_services(services),
      m_engine(services.random, services.sound, services.clock, bookkeeping)
{
    setWindowTitle(tr("Tarnwick Match"));
    // Enter in the lists must not start a period or leave the match.
    pressOnlyFocusedButtonOnEnter(this);

    // Only created and connected here. syncTimer() starts it once the state has timerEnabled set.
    matchTimer = new QTimer(this);
    connect(matchTimer, &QTimer::timeout, this, &MatchWindow::onTimerTick);

    pitchView = new PitchView(this);
    shootOutPanel = new ShootOutPanel(this);
    // Pitch and shoot-out panel are pages of one stack, so refresh() can swap them without
    // touching the layout around them.
    m_field = new QStackedWidget(this);
    m_field->addWidget(pitchView);
    m_field->addWidget(shootOutPanel);

    auto* lower = new QHBoxLayout;
    lower->addWidget(buildStatistics());
    lower->addWidget(buildLists(), 1);

    auto* root = new QVBoxLayout(this);
    root->addWidget(buildScoreboard());
    root->addWidget(m_field);
    root->addLayout(lower, 1);
    root->addLayout(buildButtons());

    // The chain runs from the choices through the lists to the buttons. It has to wait until the
    // build functions have made every control it names.
    setTabOrder(commentaryChoice, summaryChoice);
    setTabOrder(summaryChoice, summaryList);
    setTabOrder(summaryList, commentaryList);
    setTabOrder(commentaryList, periodButton);
    setTabOrder(periodButton, instantResultsButton);
    setTabOrder(instantResultsButton, kickBallButton);
    setTabOrder(kickBallButton, nextPlayerButton);
    setTabOrder(nextPlayerButton, saveListButton);
    setTabOrder(saveListButton, exitButton);

    // Called before the goal pause, so the lamp shows while the window goes on handling events.
    m_engine.setChangedHandler([this] {
        // An engine that is no longer alive must not repaint a window that is being left.
        if (m_engine.alive())
            refresh();
    });
    // Setup follows the handler, so a change reported during it already finds a complete window.
    // The refresh() after it shows the starting state even if nothing was reported.
    m_engine.Setup(setup);
    refresh();
    // Takes the larger of hint and minimum in each direction: a hint of 1000 x 600 opens at 1000 x
    // 680.
    resize(sizeHint().expandedTo(QSize(960, 680)));
}

// Fills the scoreboard members and returns the board for the caller to place. The first refresh()
// replaces the starting texts, except the clock heading, which stays and is also the first part of
// the clock's spoken name.
QWidget* MatchWindow::buildScoreboard()
{
    auto* board = new QWidget(this);
    setBack(board, kBoard);
    auto* grid = new QGridLayout(board);
    grid->setContentsMargins(16, 10, 16, 10);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(2);

    leftTeamLabel = boardLabel(tr("Team1"), board, 1.6, true, Qt::AlignRight | Qt::AlignVCenter);
    rightTeamLabel = boardLabel(tr("Team2"), board, 1.6, true, Qt::AlignLeft | Qt::AlignVCenter);
    leftGoalsLabel = boardLabel(QStringLiteral("0"), board, 2.8, true, Qt::AlignCenter);
    rightGoalsLabel = boardLabel(QStringLiteral("0"), board, 2.8, true, Qt::AlignCenter);
    leftShootOutGoalsLabel =
        boardLabel(QStringLiteral("(0)"), board, 1.6, true, Qt::AlignCenter, kPenText);
    rightShootOutGoalsLabel =
        boardLabel(QStringLiteral("(0)"), board, 1.6, true, Qt::AlignCenter, kPenText);
    // Hidden until the state sets shootOutGoalsVisible. Whether they take up room while hidden is
    // decided in refresh().
    leftShootOutGoalsLabel->hide();
    rightShootOutGoalsLabel->hide();

    // The goals with the shoot-out goals beside them once a shoot-out opens.
    const auto score = [board](QLabel* goals, QLabel* pens) {
        auto* cell = new QWidget(board);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(goals);
        row->addWidget(pens);
        return cell;
    };

    clockHeading = boardLabel(tr("Match Timer"), board, 0.9, false, Qt::AlignCenter, kBoardDim);
    clockLamp = new QFrame(board);
    setBack(clockLamp, kBlack);
    clockLamp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clockLabel = new QLabel(clockLamp);
    QFont clock(QStringLiteral("Monospace"));
    clock.setStyleHint(QFont::TypeWriter);
    // Sized from the dialog's font, not the label's: a 10 pt dialog gives a 20 pt clock.
    clock.setPointSizeF(font().pointSizeF() * 2.0);
    clock.setBold(true);
    clockLabel->setFont(clock);
    clockLabel->setAlignment(Qt::AlignCenter);
    // Measured after the font is set and wide enough for three digits of minutes, so the lamp does
    // not change width when the clock passes 99 or shows a short caption.
    clockLabel->setMinimumWidth(
        clockLabel->fontMetrics().horizontalAdvance(QStringLiteral("000:00")) + 8);
    auto* lamp = new QHBoxLayout(clockLamp);
    lamp->setContentsMargins(10, 4, 10, 4);
    lamp->addWidget(clockLabel);

    venueLabel = boardLabel(tr("Match Venue"), board, 1.0, false, Qt::AlignCenter, kBoardDim);
    attendanceLabel = boardLabel(tr("Attendence"), board, 1.0, false, Qt::AlignCenter, kBoardDim);

    // Five columns: team, score, clock, score, team. Names and scores span the two rows that the
    // clock heading and lamp fill on their own. Only the outer columns stretch, so spare width
    // goes to the names and the scores stay next to the clock.
    grid->addWidget(leftTeamLabel, 0, 0, 2, 1);
    grid->addWidget(score(leftGoalsLabel, leftShootOutGoalsLabel), 0, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(clockHeading, 0, 2);
    grid->addWidget(clockLamp, 1, 2);
    grid->addWidget(score(rightGoalsLabel, rightShootOutGoalsLabel), 0, 3, 2, 1, Qt::AlignCenter);
    grid->addWidget(rightTeamLabel, 0, 4, 2, 1);
    grid->addWidget(venueLabel, 2, 0, 1, 5);
    grid->addWidget(attendanceLabel, 3, 0, 1, 5);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(4, 1);
    return board;
}

QWidget* MatchWindow::buildStatistics()
{
    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(14);

    // The width is measured after scaling, so room for four digits is reckoned in the larger bold
    // font.
    const auto value = [box](Qt::Alignment align) {
        auto* label = new QLabel(QStringLiteral("0"), box);
        scaleFont(label, 1.15, true);
        label->setAlignment(align | Qt::AlignVCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        return label;
    };
    // Each row holds the addresses of two label members, so the loop below both creates the labels
    // and fills the members. A new statistic needs its row here and its two entries in the figures
    // of refresh().
    const QList<std::pair<QString, std::array<QLabel**, 2>>> rows{
        {tr("Fouls"), {&leftFoulsLabel, &rightFoulsLabel}},
        {tr("Bookings"), {&leftBookingsLabel, &rightBookingsLabel}},
        {tr("Corners"), {&leftCornersLabel, &rightCornersLabel}},
        {tr("Shots"), {&leftShotsLabel, &rightShotsLabel}},
    };
    // Rows 0 and last stretch, keeping the figures together in the middle of the box.
    grid->setRowStretch(0, 1);
    // The four captions take rows 1 to 4, which leaves r at 5 for the possession row and puts the
    // lower stretch in row 6.
    int r = 1;
    for (const auto& [caption, labels] : rows) {
        auto* name = new QLabel(caption, box);
        name->setAlignment(Qt::AlignCenter);
        *labels[0] = value(Qt::AlignRight);
        *labels[1] = value(Qt::AlignLeft);
        grid->addWidget(*labels[0], r, 0);
        grid->addWidget(name, r, 1);
        grid->addWidget(*labels[1], r, 2);
        ++r;
    }
    const QString possession = tr("Possesion");
    grid->addWidget(new QLabel(possession, box), r, 1, Qt::AlignCenter);
    // Cell 0 goes into column 0 and cell 1 into column 2, on either side of the caption, matching
    // the sides' order in the state.
    for (int i = 0; i < 2; ++i) {
        QLabel* cell = new QLabel(QStringLiteral("0%"), box);
        scaleFont(cell, 1.15, true);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        cell->setLineWidth(2);
        cell->setMinimumWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 16);
        possessionCells[static_cast<std::size_t>(i)] = cell;
        grid->addWidget(cell, r, i == 0 ? 0 : 2);
    }
    grid->setRowStretch(r + 1, 1);
    return box;
}

QWidget* MatchWindow::buildLists()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    // Filled while the lists go into the column, then inserted at index 0, so the choices stand
    // above both lists although they are made in between them.
    auto* choice = new QHBoxLayout;
    auto* group = new QButtonGroup(area);
    auto addChoice = [&](MatchList shown, const QString& caption) {
        auto* button = new QRadioButton(caption, area);
        group->addButton(button, static_cast<int>(shown));
        // clicked comes from a press and not from setChecked(), so the setChecked() in
        // onListChosen() does not lead back here.
        connect(button, &QRadioButton::clicked, this, [this, shown] { onListChosen(shown); });
        choice->addWidget(button);
        return button;
    };
    auto addList = [&](const QString& name) {
        auto* list = new QListWidget(area);
        // Lets the view measure one row for all of them, which keeps long lists quick but requires
        // rows of equal height.
        list->setUniformItemSizes(true);
        list->setAccessibleName(name);
        column->addWidget(list, 1);
        return list;
    };
    // Made in this order so that the window's children stay in the order they always had.
    commentaryChoice = addChoice(MatchList::Commentary, tr("&Commentary"));
    summaryList = addList(tr("Match Summary"));
    summaryChoice = addChoice(MatchList::Summary, tr("&Match Summary"));
    commentaryList = addList(tr("Commentary"));
    choice->addStretch(1);
    column->insertLayout(0, choice);
    // The summary is the list shown at the start.
    summaryChoice->setChecked(true);
    commentaryList->hide();
    return area;
}

QLayout* MatchWindow::buildButtons()
{
    // The starting caption only gives the button a sensible size. refresh() sets it anew from the
    // state's period.
    periodButton = new QPushButton(periodCaption(MatchPeriod::NormalFirst), this);
    instantResultsButton = new QPushButton(tr("&View Instant Match Results"), this);
    kickBallButton = new QPushButton(tr("&Kick Ball"), this);
    nextPlayerButton = new QPushButton(tr("&Next Player"), this);
    saveListButton = new QPushButton(kSaveSummary, this);
    exitButton = new QPushButton(tr("E&xit"), this);
    connect(periodButton, &QPushButton::clicked, this, &MatchWindow::onStartPeriod);
    connect(instantResultsButton, &QPushButton::clicked, this, &MatchWindow::onInstantResults);
    connect(kickBallButton, &QPushButton::clicked, this, &MatchWindow::onKickBall);
    connect(nextPlayerButton, &QPushButton::clicked, this, &MatchWindow::onNextPlayer);
    connect(saveListButton, &QPushButton::clicked, this, &MatchWindow::onSaveList);
    connect(exitButton, &QPushButton::clicked, this, &MatchWindow::onExit);
    // The save button must fit either caption without the row jumping.
    saveListButton->setMinimumWidth(
        saveListButton->fontMetrics().horizontalAdvance(kSaveCommentary) + 24);

    // The stretch parts the buttons that carry the match on from Save and Exit, which stay at the
    // right edge when the others are hidden.
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {periodButton, instantResultsButton, kickBallButton, nextPlayerButton})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(saveListButton);
    row->addWidget(exitButton);
    return row;
}

// Shared path of all engine events, given as a member pointer so that the slots differ only in the
// event they name. The engine is asked twice whether it is alive, since the user may leave while
// the event is still running.
void MatchWindow::forward(void (MatchEngine::*event)())
{
    if (!m_engine.alive())
        return;
    (m_engine.*event)();
    // A window closed during a goal pause is left alone once the engine has unwound.
    if (m_engine.alive())
        refresh();
}

void MatchWindow::onTimerTick()
{
    // A tick that arrives during a goal pause starts nothing: its minute is still running. Nor
    // does one while the Exit question is open: a minute started under it would play on after Yes.
    if (m_engine.minuteRunning() || m_asking)
        return;
    forward(&MatchEngine::onTimerTick);
}

void MatchWindow::onStartPeriod()
{
    forward(&MatchEngine::onStartPeriod);
}

// The engine checks kickEnabled itself and clears it before the kick, so a repeated press takes no
// second penalty.
void MatchWindow::onKickBall()
{
    forward(&MatchEngine::onKickBall);
}

// Hands the turn back to Kick Ball: a penalty that does not end the shoot-out enables this button,
// and this event disables it and enables the kick again.
void MatchWindow::onNextPlayer()
{
    forward(&MatchEngine::onNextPlayer);
}

void MatchWindow::onInstantResults()
{
    forward(&MatchEngine::onInstantResults);
}

// Returns true when the window may close. Once leaving is settled it agrees without asking again,
// and while the question is open it refuses, so a second Exit or Escape cannot open another one.
bool MatchWindow::confirmExit()
{
    if (m_closing)
        return true;
    if (m_asking)
        return false;
    // The match stands still while the question is open; No lets the period go on.
    matchTimer->stop();
    m_asking = true;
    const Answer answer =
        m_services.dialogs.message(tr("Do you really want to exit?"), MessageStyle::YesNo);
    m_asking = false;
    // Anything but Yes counts as No. syncTimer() then restarts the timer if the state still wants
    // it, with a full interval ahead of the next tick.
    if (answer != Answer::Yes) {
        syncTimer();
        return false;
    }
    // Set before Abandon(), so a close request that arrives from here on passes without a second
    // question.
    m_closing = true;
    m_engine.Abandon();
    return true;
}

void MatchWindow::onExit()
{
    if (confirmExit())
        QDialog::accept();
}

// Ends in accept() as well, so the dialog's result is the same whichever way the match is left.
// After a No the window is still visible, and QDialog then ignores the close box.
void MatchWindow::reject()
{
    if (confirmExit())
        QDialog::accept();
}

void MatchWindow::onListChosen(MatchList shown)
{
    // The lists, the save caption and the choice buttons change together. The caption decides what
    // onSaveList() writes, and setting the button here keeps it right when the call comes from
    // code and not from a press.
    const bool commentary = shown == MatchList::Commentary;
    commentaryList->setVisible(commentary);
    summaryList->setVisible(!commentary);
    saveListButton->setText(commentary ? kSaveCommentary : kSaveSummary);
    (commentary ? commentaryChoice : summaryChoice)->setChecked(true);
}

void MatchWindow::onSaveList()
{
    const MatchState& match = m_engine.state();
    const QString proposed = saveListButton->text() == kSaveSummary
                                 ? matchSummaryFileName(match)
                                 : matchCommentaryFileName(match);
    const QString path = ExportDialog(m_services.dialogs, proposed);
    // An empty path means no file was chosen, so nothing is written and no message appears.
    if (path.isEmpty())
        return;
    // A failed write ends in a message, and the match goes on.
    try {
        if (saveListButton->text() == kSaveSummary)
            ReportPage::write(path, ReportPage::kSummaryTitle, matchSummaryBody(match),
                              m_services.reportWebAddress);
        else
            ReportPage::write(path, ReportPage::kCommentaryTitle, matchCommentaryBody(match),
                              m_services.reportWebAddress);
    } catch (const FileError& e) {
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
}

// Adds only the lines the list does not show yet: with 3 shown and 5 in the state, those at index
// 3 and 4 are added. Only the lengths are compared, so the state must append lines and not reword
// old ones.
void MatchWindow::refreshList(QListWidget* list, const QStringList& lines)
{
    // The lists only grow; should one ever be replaced, show it anew.
    if (list->count() > lines.size())
        list->clear();
    if (list->count() == lines.size())
        return;
    list->addItems(lines.mid(list->count()));
    // Each addition moves the selection to the newest line, even if the user had picked an older
    // one.
    list->setCurrentRow(list->count() - 1);
    list->scrollToBottom();
}

// Brings the timer in line with the state and may be called at any time. A running timer with the
// right interval is left alone, because restarting it at every refresh would keep putting off the
// next tick.
void MatchWindow::syncTimer()
{
    const MatchState& s = m_engine.state();
    if (!s.timerEnabled || !m_engine.alive()) {
        matchTimer->stop();
        return;
    }
    if (matchTimer->interval() != s.timerInterval)
        matchTimer->setInterval(s.timerInterval);
    // This may happen while the Exit question is open, if a running event refreshes the window.
    // onTimerTick() then drops the ticks.
    if (!matchTimer->isActive())
        matchTimer->start();
}

// Writes every control from the state, whatever has changed, so it can run after any event and
// also in the middle of one.
void MatchWindow::refresh()
{
    const MatchState& s = m_engine.state();
    // The left controls show side 0 and the right ones side 1.
    const auto& [one, two] = s.side;
    leftTeamLabel->setText(one.name);
    rightTeamLabel->setText(two.name);
    leftShootOutGoalsLabel->setText(QStringLiteral("(%1)").arg(one.shootOutGoals));
    rightShootOutGoalsLabel->setText(QStringLiteral("(%1)").arg(two.shootOutGoals));
    // Shifted goals keep the room of the shoot-out goals beside them, shown or not.
    for (QLabel* pen : {leftShootOutGoalsLabel, rightShootOutGoalsLabel}) {
        QSizePolicy policy = pen->sizePolicy();
        // A new size policy makes the layout work again, so it is set only when the flag differs.
        if (policy.retainSizeWhenHidden() != s.scoreShifted) {
            policy.setRetainSizeWhenHidden(s.scoreShifted);
            pen->setSizePolicy(policy);
        }
        pen->setVisible(s.shootOutGoalsVisible);
    }

    // Holds a reference to the side, which is enough because the table lives only for this call.
    struct Figure {
        QLabel* label;
        QString caption;
        const MatchSide& side;
        int value;
    };
    // Each figure is named by the team it counts for, so the names follow the change of ends.
    const Figure figures[] = {
        {leftGoalsLabel, tr("Goals"), one, one.goals},
        {rightGoalsLabel, tr("Goals"), two, two.goals},
        {leftShootOutGoalsLabel, tr("Shoot-out goals"), one, one.shootOutGoals},
        {rightShootOutGoalsLabel, tr("Shoot-out goals"), two, two.shootOutGoals},
        {leftShotsLabel, tr("Shots"), one, one.shots},
        {rightShotsLabel, tr("Shots"), two, two.shots},
        {leftCornersLabel, tr("Corners"), one, one.corners},
        {rightCornersLabel, tr("Corners"), two, two.corners},
        {leftBookingsLabel, tr("Bookings"), one, one.bookings},
        {rightBookingsLabel, tr("Bookings"), two, two.bookings},
        {leftFoulsLabel, tr("Fouls"), one, one.fouls},
        {rightFoulsLabel, tr("Fouls"), two, two.fouls},
    };
    for (const Figure& f : figures) {
        const QString value = QString::number(f.value);
        // The shoot-out goals show in brackets, set above.
        if (f.label != leftShootOutGoalsLabel && f.label != rightShootOutGoalsLabel)
            f.label->setText(value);
        setSpokenName(f.label, tr("%1, %2: %3").arg(f.caption, f.side.name, value));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const MatchSide& side = s.side[i];
        possessionCells[i]->setText(QStringLiteral("%1%").arg(side.shareShown));
        // The side without the ball gets the ordinary button colour back. Otherwise its cell would
        // stay green after losing possession.
        setBack(possessionCells[i], side.inPossession ? kGreen : palette().color(QPalette::Button));
        // A dark frame tells the side with the ball without its hue; its width stays that of the
        // other side's sunken frame, so the figures keep their place.
        const QFrame::Shadow frame = side.inPossession ? QFrame::Plain : QFrame::Sunken;
        if (possessionCells[i]->frameShadow() != frame)
            possessionCells[i]->setFrameShadow(frame);
        // A screen reader hears in words what the cell shows.
        setSpokenName(possessionCells[i],
                      tr("Possession, %1: %2").arg(side.name, possessionCells[i]->text()) +
                          (side.inPossession ? tr(", has the ball") : QString()));
    }

    // A penalty sets a green or red lamp with black text for its "GOAL!" or "MISS!". Without
    // clockTextBlack the text is green, to stand out on the black lamp.
    setBack(clockLamp, lampColour(s.clockLamp));
    setFore(clockLabel, s.clockTextBlack ? kBlack : kGreen);
    clockLabel->setText(s.clockCaption);
    // With an empty caption, as after Next Player, only the heading is spoken, without a dangling
    // colon.
    setSpokenName(clockLabel, s.clockCaption.isEmpty()
                                  ? clockHeading->text()
                                  : tr("%1: %2").arg(clockHeading->text(), s.clockCaption));
    attendanceLabel->setText(s.attendanceLine);
    venueLabel->setText(s.venue);

    periodButton->setText(periodCaption(s.period));
    periodButton->setEnabled(s.periodEnabled);
    periodButton->setVisible(s.periodVisible);
    instantResultsButton->setVisible(s.instantVisible);
    instantResultsButton->setEnabled(s.instantEnabled);
    for (QRadioButton* option : {commentaryChoice, summaryChoice})
        option->setEnabled(s.listChoiceEnabled);

    pitchView->setBall(s.ball);
    shootOutPanel->setMatch(s);
    // The cast gives both branches of the conditional one type, since the two pages are of
    // different classes.
    m_field->setCurrentWidget(s.shootOutPanelShown ? static_cast<QWidget*>(shootOutPanel)
                                                   : pitchView);
    kickBallButton->setVisible(s.kickVisible);
    kickBallButton->setEnabled(s.kickEnabled);
    nextPlayerButton->setVisible(s.nextPlayerVisible);
    nextPlayerButton->setEnabled(s.nextPlayerEnabled);

    refreshList(summaryList, s.summary);
    refreshList(commentaryList, s.commentary);
    // These two come last. The focus in particular can only go to a button that has already been
    // shown and enabled above.
    syncTimer();
    moveFocus();
}

// A button that was just disabled hands the focus to the next in the chain, which was Save; so
// the focus follows the match instead: to whatever carries it on, and to Exit once it is over.
void MatchWindow::moveFocus()
{
    const MatchState& s = m_engine.state();
    // Filled by position, so the order must match the fields of Usable. All of them are bool, and
    // the compiler would not notice a swap.
    const Usable now{s.periodVisible && s.periodEnabled,
                     s.instantVisible && s.instantEnabled,
                     s.kickVisible && s.kickEnabled,
                     s.nextPlayerVisible && s.nextPlayerEnabled,
                     s.timerEnabled,
                     s.resultShown};
    // Stores the new picture and returns the old one, so the focus moves only when something
    // becomes usable. Later refreshes leave it where the user has put it. All fields start false,
    // so the first refresh counts everything usable as new.
    const Usable before = std::exchange(m_usable, now);
    const auto became = [](bool was, bool is) { return is && !was; };
    QWidget* target = nullptr;
    // The first match wins when several controls open at once, and the end of the match comes
    // before all others. In a shoot-out the focus alternates: a kick that does not end it opens
    // Next Player, and pressing that opens Kick Ball again.
    if (became(before.over, now.over))
        target = exitButton;
    else if (became(before.kick, now.kick))
        target = kickBallButton;
    else if (became(before.nextPlayer, now.nextPlayer))
        target = nextPlayerButton;
    else if (became(before.period, now.period))
        target = periodButton;
    else if (became(before.instant, now.instant))
        target = instantResultsButton;
    else if (became(before.playing, now.playing))
        // Enter in the list shown presses nothing while the half runs.
        target = commentaryChoice->isChecked() ? commentaryList : summaryList;
    // With no target nothing has newly opened, and the focus stays where it is.
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void MatchWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window gets a show event each time it is shown again, so the flag limits the venue message
    // to one.
    if (m_venueReported || m_engine.state().venueProblem.isEmpty())
        return;
    // Set before the message is queued, so another show event in the meantime cannot queue a
    // second one. The window is the context of the queued call, which is dropped if the window is
    // destroyed first.
    m_venueReported = true;
    // After the window has come up, so the message stands over it.
    QTimer::singleShot(0, this, [this] {
        m_services.dialogs.message(m_engine.state().venueProblem, MessageStyle::Exclamation);
    });
}

} // namespace tarnwick
