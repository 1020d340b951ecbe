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

namespace tarnwick {

namespace {

const QString kSaveSummary = QStringLiteral("Save Summary");
const QString kSaveCommentary = QStringLiteral("Save Commentary");

const QColor kGreen(0x00, 0xff, 0x00);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBoard(0x1b, 0x24, 0x33);
const QColor kBoardText(0xf2, 0xf2, 0xf2);
const QColor kBoardDim(0xa8, 0xb4, 0xc8);
const QColor kPenText(0xff, 0xff, 0x80);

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

void setBack(QWidget* w, const QColor& c)
{
    if (w->autoFillBackground() && w->palette().color(w->backgroundRole()) == c)
        return;
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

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

Main::Main(Services& services, const MatchSetup& setup, MatchBookkeeping& bookkeeping,
           QWidget* parent)
    : QDialog(parent), m_services(services),
      m_engine(services.random, services.sound, services.clock, bookkeeping)
{
    setWindowTitle(tr("Tarnwick Match"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    // Enter in the lists must not start a period or leave the match.
    pressOnlyFocusedButtonOnEnter(this);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &Main::Timer1_Timer);

    Picture2 = new PitchView(this);
    Picture1 = new ShootOutPanel(this);
    m_field = new QStackedWidget(this);
    m_field->addWidget(Picture2);
    m_field->addWidget(Picture1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(buildStatistics());
    lower->addWidget(buildLists(), 1);

    auto* root = new QVBoxLayout(this);
    root->addWidget(buildScoreboard());
    root->addWidget(m_field);
    root->addLayout(lower, 1);
    root->addLayout(buildButtons());

    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], List1[0]);
    setTabOrder(List1[0], List1[1]);
    setTabOrder(List1[1], halftime);
    setTabOrder(halftime, instant);
    setTabOrder(instant, kick);
    setTabOrder(kick, nextshot);
    setTabOrder(nextshot, ComSave);
    setTabOrder(ComSave, Command1);

    // Called before the goal pause, so the lamp shows while the window goes on handling events.
    m_engine.setChangedHandler([this] {
        if (m_engine.alive())
            refresh();
    });
    m_engine.Setup(setup);
    refresh();
    resize(sizeHint().expandedTo(QSize(960, 680)));
}

QWidget* Main::buildScoreboard()
{
    auto* board = new QWidget(this);
    setBack(board, kBoard);
    auto* grid = new QGridLayout(board);
    grid->setContentsMargins(16, 10, 16, 10);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(2);

    t1 = boardLabel(tr("Team1"), board, 1.6, true, Qt::AlignRight | Qt::AlignVCenter);
    t2 = boardLabel(tr("Team2"), board, 1.6, true, Qt::AlignLeft | Qt::AlignVCenter);
    Inn1 = boardLabel(QStringLiteral("0"), board, 2.8, true, Qt::AlignCenter);
    Inn2 = boardLabel(QStringLiteral("0"), board, 2.8, true, Qt::AlignCenter);
    Pen1 = boardLabel(QStringLiteral("(0)"), board, 1.6, true, Qt::AlignCenter, kPenText);
    Pen2 = boardLabel(QStringLiteral("(0)"), board, 1.6, true, Qt::AlignCenter, kPenText);
    Pen1->hide();
    Pen2->hide();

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

    Label11 = boardLabel(tr("Match Timer"), board, 0.9, false, Qt::AlignCenter, kBoardDim);
    Label2 = new QFrame(board);
    setBack(Label2, kBlack);
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label3 = new QLabel(Label2);
    QFont clock(QStringLiteral("Monospace"));
    clock.setStyleHint(QFont::TypeWriter);
    clock.setPointSizeF(font().pointSizeF() * 2.0);
    clock.setBold(true);
    Label3->setFont(clock);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setMinimumWidth(Label3->fontMetrics().horizontalAdvance(QStringLiteral("000:00")) + 8);
    auto* lamp = new QHBoxLayout(Label2);
    lamp->setContentsMargins(10, 4, 10, 4);
    lamp->addWidget(Label3);

    ven = boardLabel(tr("Match Venue"), board, 1.0, false, Qt::AlignCenter, kBoardDim);
    Label1 = boardLabel(tr("Attendence"), board, 1.0, false, Qt::AlignCenter, kBoardDim);

    grid->addWidget(t1, 0, 0, 2, 1);
    grid->addWidget(score(Inn1, Pen1), 0, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(Label11, 0, 2);
    grid->addWidget(Label2, 1, 2);
    grid->addWidget(score(Inn2, Pen2), 0, 3, 2, 1, Qt::AlignCenter);
    grid->addWidget(t2, 0, 4, 2, 1);
    grid->addWidget(ven, 2, 0, 1, 5);
    grid->addWidget(Label1, 3, 0, 1, 5);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(4, 1);
    return board;
}

QWidget* Main::buildStatistics()
{
    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(14);

    const auto value = [box](Qt::Alignment align) {
        auto* label = new QLabel(QStringLiteral("0"), box);
        scaleFont(label, 1.15, true);
        label->setAlignment(align | Qt::AlignVCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        return label;
    };
    const QList<std::pair<QString, std::array<QLabel**, 2>>> rows{
        {tr("Fouls"), {&Foul1, &Foul2}},
        {tr("Bookings"), {&Book1, &Book2}},
        {tr("Corners"), {&Corner1, &Corner2}},
        {tr("Shots"), {&Shots1, &Shots2}},
    };
    // Rows 0 and last stretch, keeping the figures together in the middle of the box.
    grid->setRowStretch(0, 1);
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
    for (int i = 0; i < 2; ++i) {
        QLabel* cell = new QLabel(QStringLiteral("0%"), box);
        scaleFont(cell, 1.15, true);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        cell->setMinimumWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 16);
        PosMet[static_cast<std::size_t>(i)] = cell;
        grid->addWidget(cell, r, i == 0 ? 0 : 2);
    }
    grid->setRowStretch(r + 1, 1);
    return box;
}

QWidget* Main::buildLists()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    auto* choice = new QHBoxLayout;
    auto* group = new QButtonGroup(area);
    const std::array<QString, 2> captions{tr("&Commentary"), tr("&Match Summary")};
    const std::array<QString, 2> lists{tr("Match Summary"), tr("Commentary")};
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        Option1[n] = new QRadioButton(captions[n], area);
        group->addButton(Option1[n], i);
        connect(Option1[n], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        choice->addWidget(Option1[n]);
        List1[n] = new QListWidget(area);
        List1[n]->setUniformItemSizes(true);
        List1[n]->setAccessibleName(lists[n]);
        column->addWidget(List1[n], 1);
    }
    choice->addStretch(1);
    column->insertLayout(0, choice);
    // The summary is the list shown at the start.
    Option1[1]->setChecked(true);
    List1[1]->hide();
    return area;
}

QLayout* Main::buildButtons()
{
    halftime = new QPushButton(periodCaption(MatchPeriod::NormalFirst), this);
    instant = new QPushButton(tr("&View Instant Match Results"), this);
    kick = new QPushButton(tr("&Kick Ball"), this);
    nextshot = new QPushButton(tr("&Next Player"), this);
    ComSave = new QPushButton(kSaveSummary, this);
    Command1 = new QPushButton(tr("E&xit"), this);
    connect(halftime, &QPushButton::clicked, this, &Main::halftime_Click);
    connect(instant, &QPushButton::clicked, this, &Main::instant_Click);
    connect(kick, &QPushButton::clicked, this, &Main::kick_Click);
    connect(nextshot, &QPushButton::clicked, this, &Main::nextshot_Click);
    connect(ComSave, &QPushButton::clicked, this, &Main::ComSave_Click);
    connect(Command1, &QPushButton::clicked, this, &Main::Command1_Click);
    // The save button must fit either caption without the row jumping.
    ComSave->setMinimumWidth(ComSave->fontMetrics().horizontalAdvance(kSaveCommentary) + 24);

    auto* row = new QHBoxLayout;
    for (QPushButton* b : {halftime, instant, kick, nextshot})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(ComSave);
    row->addWidget(Command1);
    return row;
}

void Main::forward(void (MatchEngine::*event)())
{
    if (!m_engine.alive())
        return;
    (m_engine.*event)();
    // A window closed during a goal pause is left alone once the engine has unwound.
    if (m_engine.alive())
        refresh();
}

void Main::Timer1_Timer()
{
    // A tick that arrives during a goal pause starts nothing: its minute is still running. Nor
    // does one while the Exit question is open: a minute started under it would play on after Yes.
    if (m_engine.minuteRunning() || m_asking)
        return;
    forward(&MatchEngine::Timer1_Timer);
}

void Main::halftime_Click()
{
    forward(&MatchEngine::halftime_Click);
}

void Main::kick_Click()
{
    forward(&MatchEngine::kick_Click);
}

void Main::nextshot_Click()
{
    forward(&MatchEngine::nextshot_Click);
}

void Main::instant_Click()
{
    forward(&MatchEngine::instant_Click);
}

bool Main::confirmExit()
{
    if (m_closing)
        return true;
    if (m_asking)
        return false;
    // The match stands still while the question is open; No lets the period go on.
    Timer1->stop();
    m_asking = true;
    const Answer answer =
        m_services.dialogs.message(tr("Do you really want to exit?"), MessageStyle::YesNo);
    m_asking = false;
    if (answer != Answer::Yes) {
        syncTimer();
        return false;
    }
    m_closing = true;
    m_engine.Abandon();
    return true;
}

void Main::Command1_Click()
{
    if (confirmExit())
        QDialog::accept();
}

void Main::reject()
{
    if (confirmExit())
        QDialog::accept();
}

void Main::Option1_Click(int index)
{
    const bool commentary = index == 0;
    List1[1]->setVisible(commentary);
    List1[0]->setVisible(!commentary);
    ComSave->setText(commentary ? kSaveCommentary : kSaveSummary);
    Option1[commentary ? 0 : 1]->setChecked(true);
}

void Main::ComSave_Click()
{
    const MatchState& match = m_engine.state();
    const QString proposed = ComSave->text() == kSaveSummary ? matchSummaryFileName(match)
                                                             : matchCommentaryFileName(match);
    const QString path = ExportDialog(m_services.dialogs, proposed);
    if (path.isEmpty())
        return;
    try {
        if (ComSave->text() == kSaveSummary)
            ReportPage::write(path, ReportPage::kSummaryTitle, matchSummaryBody(match),
                              m_services.reportWebAddress);
        else
            ReportPage::write(path, ReportPage::kCommentaryTitle, matchCommentaryBody(match),
                              m_services.reportWebAddress);
    } catch (const FileError& e) {
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
}

void Main::refreshList(QListWidget* list, const QStringList& lines)
{
    // The lists only grow; should one ever be replaced, show it anew.
    if (list->count() > lines.size())
        list->clear();
    if (list->count() == lines.size())
        return;
    list->addItems(lines.mid(list->count()));
    list->setCurrentRow(list->count() - 1);
    list->scrollToBottom();
}

void Main::syncTimer()
{
    const MatchState& s = m_engine.state();
    if (!s.timerEnabled || !m_engine.alive()) {
        Timer1->stop();
        return;
    }
    if (Timer1->interval() != s.timerInterval)
        Timer1->setInterval(s.timerInterval);
    if (!Timer1->isActive())
        Timer1->start();
}

void Main::refresh()
{
    const MatchState& s = m_engine.state();
    const auto& [one, two] = s.side;
    t1->setText(one.name);
    t2->setText(two.name);
    Pen1->setText(QStringLiteral("(%1)").arg(one.shootOutGoals));
    Pen2->setText(QStringLiteral("(%1)").arg(two.shootOutGoals));
    // Shifted goals keep the room of the shoot-out goals beside them, shown or not.
    for (QLabel* pen : {Pen1, Pen2}) {
        QSizePolicy policy = pen->sizePolicy();
        if (policy.retainSizeWhenHidden() != s.scoreShifted) {
            policy.setRetainSizeWhenHidden(s.scoreShifted);
            pen->setSizePolicy(policy);
        }
        pen->setVisible(s.pensVisible);
    }

    struct Figure {
        QLabel* label;
        QString caption;
        const MatchSide& side;
        int value;
    };
    // Each figure is named by the team it counts for, so the names follow the change of ends.
    const Figure figures[] = {
        {Inn1, tr("Goals"), one, one.goals},
        {Inn2, tr("Goals"), two, two.goals},
        {Pen1, tr("Shoot-out goals"), one, one.shootOutGoals},
        {Pen2, tr("Shoot-out goals"), two, two.shootOutGoals},
        {Shots1, tr("Shots"), one, one.shots},
        {Shots2, tr("Shots"), two, two.shots},
        {Corner1, tr("Corners"), one, one.corners},
        {Corner2, tr("Corners"), two, two.corners},
        {Book1, tr("Bookings"), one, one.bookings},
        {Book2, tr("Bookings"), two, two.bookings},
        {Foul1, tr("Fouls"), one, one.fouls},
        {Foul2, tr("Fouls"), two, two.fouls},
    };
    for (const Figure& f : figures) {
        const QString value = QString::number(f.value);
        // The shoot-out goals show in brackets, set above.
        if (f.label != Pen1 && f.label != Pen2)
            f.label->setText(value);
        setSpokenName(f.label, tr("%1, %2: %3").arg(f.caption, f.side.name, value));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const MatchSide& side = s.side[i];
        PosMet[i]->setText(QStringLiteral("%1%").arg(side.shareShown));
        setBack(PosMet[i], side.inPossession ? kGreen : palette().color(QPalette::Button));
        // The green cell says by colour alone who has the ball.
        setSpokenName(PosMet[i], tr("Possession, %1: %2").arg(side.name, PosMet[i]->text()) +
                                     (side.inPossession ? tr(", has the ball") : QString()));
    }

    setBack(Label2, lampColour(s.clockBox));
    setFore(Label3, s.clockTextBlack ? kBlack : kGreen);
    Label3->setText(s.clockCaption);
    setSpokenName(Label3, s.clockCaption.isEmpty()
                              ? Label11->text()
                              : tr("%1: %2").arg(Label11->text(), s.clockCaption));
    Label1->setText(s.attendanceLine);
    ven->setText(s.venue);

    halftime->setText(periodCaption(s.period));
    halftime->setEnabled(s.periodEnabled);
    halftime->setVisible(s.periodVisible);
    instant->setVisible(s.instantVisible);
    instant->setEnabled(s.instantEnabled);
    for (QRadioButton* option : Option1)
        option->setEnabled(s.optionsEnabled);

    Picture2->setBall(s.ball);
    Picture1->setMatch(s);
    m_field->setCurrentWidget(s.shootOutPanel ? static_cast<QWidget*>(Picture1) : Picture2);
    kick->setVisible(s.kickVisible);
    kick->setEnabled(s.kickEnabled);
    nextshot->setVisible(s.nextshotVisible);
    nextshot->setEnabled(s.nextshotEnabled);

    refreshList(List1[0], s.summary);
    refreshList(List1[1], s.commentary);
    syncTimer();
}

void Main::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_venueReported || m_engine.state().venueProblem.isEmpty())
        return;
    m_venueReported = true;
    // After the window has come up, so the message stands over it.
    QTimer::singleShot(0, this, [this] {
        m_services.dialogs.message(m_engine.state().venueProblem, MessageStyle::Exclamation);
    });
}

} // namespace tarnwick
