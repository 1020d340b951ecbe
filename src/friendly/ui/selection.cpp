/*
 * Lays out two mirrored team columns, loads each team's squad from its file and hands the finished
 * line-ups to the match window. The constructor makes empty controls; the first show starts a
 * timer that leads to the squad loader, which puts the first eleven players in the slots. The
 * loader and the user's choices both end in slotChosen, which keeps m_lineUps, the labels and the
 * computed values in step. The line-up check and the match setup take the slots from m_lineUps,
 * but the team names from the name labels.
 */
#include "friendly/ui/selection.h"

#include "data/unicodetextfile.h"
#include "look/choicebox.h"
#include "look/positioncolours.h"
#include "match/ui/matchwindow.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tarnwick {

namespace {

// The minimum width reserves room for a formation with two-digit counts, measured in the regular
// font before bold is set, so the columns hold still while short values change.
QLabel* valueLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00")));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

// The services, competition and bookkeeping are kept as references and must outlive the window;
// the request and settings are its own. The owner is stored besides being the parent, because it
// is passed on as the match window's owner.
Selection::Selection(Services& services, const CompetitionState& competition,
                     SelectionRequest request, MatchSettings settings,
                     MatchBookkeeping& bookkeeping, QWidget* owner)
    : QDialog(owner), m_services(services), m_competition(competition),
      m_request(std::move(request)), m_settings(std::move(settings)), m_bookkeeping(bookkeeping),
      m_owner(owner)
{
    setWindowTitle(tr("Tarnwick Team Selection"));

    // Both name labels must exist before buildColumn, which moves them into their columns. Their
    // text is more than display: loadSquad finds the team file by it, and lineUp reports it as the
    // team's name.
    team1NameLabel = new QLabel(m_request.team1, this);
    team2NameLabel = new QLabel(m_request.team2, this);
    num = new QLabel(QString::number(m_request.matchNumber), this);
    num->hide();

    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    columns->addWidget(buildColumn(0), 1);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    columns->addWidget(divider);
    columns->addWidget(buildColumn(1), 1);

    auto* buttons = new QDialogButtonBox(this);
    continueButton = buttons->addButton(tr("&Continue >>"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(tr("C&ancel"), QDialogButtonBox::RejectRole);
    continueButton->setDefault(true);
    connect(continueButton, &QPushButton::clicked, this, &Selection::onContinue);
    connect(cancelButton, &QPushButton::clicked, this, &Selection::onCancel);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 16, 18, 14);
    outer->setSpacing(14);
    outer->addLayout(columns);
    outer->addWidget(buttons);

    // Reading order: team 1's slots, team 2's slots, then the buttons.
    QWidget* previous = nullptr;
    for (QComboBox** pickers : {team1PlayerBoxes, team2PlayerBoxes}) {
        for (int k = 0; k < kLineUpSize; ++k) {
            // The very first picker has no predecessor; after the loops, previous is team 2's last
            // picker, to which the buttons are chained.
            if (previous)
                setTabOrder(previous, pickers[k]);
            previous = pickers[k];
        }
    }
    setTabOrder(previous, continueButton);
    setTabOrder(continueButton, cancelButton);
    // Naming comes last because nameSlot reads the labels and pickers that buildColumn stores in
    // the members.
    for (int team = 0; team < 2; ++team) {
        for (int k = 0; k < kLineUpSize; ++k)
            nameSlot(team, k);
    }
}

void Selection::nameSlot(int team, int index)
{
    // A screen reader names each box by team, slot number and the position it holds. Some
    // platforms name a combo box by its label, others by its own name: both say the same.
    const Column c = column(team);
    // Slots count from 0 in the code and from 1 for the user: index 0 is read as "player 1". The
    // position follows after a comma once the slot's label has one.
    QString name = tr("%1, player %2").arg(c.name->text()).arg(index + 1);
    const QString position = c.positions[index]->text();
    if (!position.isEmpty())
        name += QStringLiteral(", ") + position;
    c.pickers[index]->setAccessibleName(name);
    m_numbers[team][index]->setAccessibleName(name);
}

// Fills the members of one team, 0 or 1, and returns the column widget for the constructor to
// place. Nothing is read from disk here, so the pickers stay empty until loadSquad.
QWidget* Selection::buildColumn(int team)
{
    auto* box = new QWidget(this);
    const bool first = team == 0;
    QLabel* name = first ? team1NameLabel : team2NameLabel;
    name->setParent(box);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    name->setFont(big);

    // These are references to the member pointers, so the assignments below store the new labels
    // in the chosen team's members. Plain pointer copies would leave the members null, and
    // column() would hand those nulls to its callers.
    QLabel*& reputation = first ? team1ReputationLabel : team2ReputationLabel;
    QLabel*& formation = first ? team1FormationLabel : team2FormationLabel;
    QLabel*& skill = first ? team1OverallSkillLabel : team2OverallSkillLabel;
    QLabel*& attack = first ? team1AttackLabel : team2AttackLabel;
    QLabel*& defence = first ? team1DefenceLabel : team2DefenceLabel;
    QLabel*& midfield = first ? team1MidfieldLabel : team2MidfieldLabel;
    QLabel*& keeping = first ? team1KeepingLabel : team2KeepingLabel;
    reputation = valueLabel(QStringLiteral("0"), box);
    formation = valueLabel(QStringLiteral("0-0-0"), box);
    skill = valueLabel(QStringLiteral("0"), box);
    // The four line ratings stay blank until showValues first runs, which needs at least one
    // filled slot.
    attack = valueLabel(QString(), box);
    defence = valueLabel(QString(), box);
    midfield = valueLabel(QString(), box);
    keeping = valueLabel(QString(), box);

    auto* values = new QGridLayout;
    values->setHorizontalSpacing(10);
    values->setVerticalSpacing(4);
    // The value keeps its text as its accessible name; the caption is related to it as its label.
    const auto addValue = [&](int row, int col, const QString& caption, QLabel* value) {
        auto* label = new QLabel(caption, box);
        label->setBuddy(value);
        values->addWidget(label, row, col);
        values->addWidget(value, row, col + 1);
    };
    // Captions stand in grid columns 0 and 2 and their values one column to the right, in 1 and 3,
    // which are the two that stretch below.
    addValue(0, 0, tr("Reputation:"), reputation);
    addValue(1, 0, tr("Formation:"), formation);
    addValue(2, 0, tr("Overall Skill:"), skill);
    addValue(0, 2, tr("Attack:"), attack);
    addValue(1, 2, tr("Defence:"), defence);
    addValue(2, 2, tr("Mid-Field:"), midfield);
    addValue(3, 2, tr("Keeping:"), keeping);
    values->setColumnStretch(1, 1);
    values->setColumnStretch(3, 1);
    values->setColumnMinimumWidth(2, 0);

    auto* slotsGrid = new QGridLayout;
    slotsGrid->setHorizontalSpacing(8);
    slotsGrid->setVerticalSpacing(4);
    // Headings in the window's own text colour: a disabled label's grey is too faint to read.
    const auto header = [box](const QString& text) {
        auto* label = new QLabel(text, box);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        return label;
    };
    slotsGrid->addWidget(header(tr("No.")), 0, 0);
    slotsGrid->addWidget(header(tr("Player")), 0, 1);
    slotsGrid->addWidget(header(tr("Pos.")), 0, 2, Qt::AlignHCenter);
    slotsGrid->addWidget(header(tr("Skill")), 0, 3, Qt::AlignRight);
    QComboBox** pickers = first ? team1PlayerBoxes : team2PlayerBoxes;
    QLabel** positions = first ? team1PositionLabels : team2PositionLabels;
    QLabel** skills = first ? team1SkillLabels : team2SkillLabels;
    const int chipWidth = fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) + 8;
    for (int k = 0; k < kLineUpSize; ++k) {
        auto* number = new QLabel(QString::number(k + 1), box);
        m_numbers[team][k] = number;
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pickers[k] = new ChoiceBox(box);
        // The width follows the minimum length of 18 characters and not the longest name, so the
        // window doesn't need to grow when the squads are added after it is shown.
        pickers[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        pickers[k]->setMinimumContentsLength(18);
        number->setBuddy(pickers[k]);
        positions[k] = new QLabel(box);
        positions[k]->setAlignment(Qt::AlignCenter);
        positions[k]->setMinimumWidth(chipWidth);
        tintPositionLabel(positions[k], QString());
        skills[k] = new QLabel(QStringLiteral("0"), box);
        skills[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        skills[k]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        slotsGrid->addWidget(number, k + 1, 0);
        slotsGrid->addWidget(pickers[k], k + 1, 1);
        slotsGrid->addWidget(positions[k], k + 1, 2);
        slotsGrid->addWidget(skills[k], k + 1, 3);
        // The activated signal comes only from a user's choice, not from setCurrentIndex, so the
        // loader has to call slotChosen itself. k is captured by value: each connection must keep
        // its own slot number after the loop moves on.
        if (first)
            connect(pickers[k], &QComboBox::activated, this, [this, k] { onTeam1PlayerChosen(k); });
        else
            connect(pickers[k], &QComboBox::activated, this, [this, k] { onTeam2PlayerChosen(k); });
    }
    slotsGrid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(name);
    layout->addLayout(values);
    layout->addLayout(slotsGrid);
    layout->addStretch(1);
    return box;
}

// Copies the pointers as they are now, so it is of use only after buildColumn has run for the
// team. The three array entries point at the member arrays themselves. Any value of team other
// than 0 gives team 2.
Selection::Column Selection::column(int team)
{
    if (team == 0)
        return {team1NameLabel,   team1ReputationLabel, team1FormationLabel, team1OverallSkillLabel,
                team1AttackLabel, team1DefenceLabel,    team1MidfieldLabel,  team1KeepingLabel,
                team1PlayerBoxes, team1PositionLabels,  team1SkillLabels};
    return {team2NameLabel,   team2ReputationLabel, team2FormationLabel, team2OverallSkillLabel,
            team2AttackLabel, team2DefenceLabel,    team2MidfieldLabel,  team2KeepingLabel,
            team2PlayerBoxes, team2PositionLabels,  team2SkillLabels};
}

// Returns a copy, so later choices don't alter it. A slot that was never filled comes back with
// its defaults: empty texts and skill "0".
TeamLineUp Selection::lineUp(int team) const
{
    return {(team == 0 ? team1NameLabel : team2NameLabel)->text(), m_lineUps[team]};
}

void Selection::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The squads are read once the window is up, never at creation: a caller may still set the
    // match up between creating and showing the window.
    if (!m_loaderStarted) {
        // Set before the timer starts, so hiding and showing the window again doesn't schedule a
        // second load.
        m_loaderStarted = true;
        QTimer::singleShot(1, this, &Selection::readSquads);
    }
}

void Selection::readSquads()
{
    if (m_squadsRead)
        return;
    // Set before loading, so a call that arrives during or after a load returns at once. This also
    // covers a direct call made before the timer fires; a second pass would add every player to
    // the boxes again.
    m_squadsRead = true;
    loadSquad(0);
    loadSquad(1);
}

// Leaves early in three cases. Without a file the column stays empty and Continue stays enabled,
// leaving the verdict to the check in onContinue; an unreadable file or a short squad shows a
// message and disables Continue, which nothing in this class enables again.
void Selection::loadSquad(int team)
{
    const Column c = column(team);
    const QString name = c.name->text();
    const std::optional<QString> path = teamFilePath(m_services.programFolder, name);
    // A name that cannot be a file name has no file, like a team whose file is gone.
    if (!path || !UnicodeTextFile::exists(*path))
        return;
    TeamFile file;
    try {
        file = TeamFile::read(*path);
    } catch (const FileError& e) {
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
        continueButton->setEnabled(false);
        return;
    }
    // Set before the squad size is checked, so a team with too few players still shows its
    // reputation.
    c.reputation->setText(file.teamSkill + QStringLiteral("%"));
    m_squad[team] = file.players;
    // The last loop puts player k in slot k and therefore needs eleven: with 10 players the
    // pickers stay empty, with exactly 11 each player gets one slot.
    if (m_squad[team].size() < kLineUpSize) {
        m_services.dialogs.message(name + tr(" don't have enough players to play."),
                                   MessageStyle::Exclamation);
        continueButton->setEnabled(false);
        return;
    }
    // Every picker lists the whole squad in file order, so an item's index is also the player's
    // index in m_squad. slotChosen relies on this; sorting or filtering the items would make it
    // pick the wrong player.
    for (int k = 0; k < kLineUpSize; ++k) {
        QComboBox* picker = c.pickers[k];
        for (const PlayerRecord& p : std::as_const(m_squad[team])) {
            picker->addItem(p.name);
            // An invalid colour means the position has none of its own, and the item keeps the
            // list's normal text colour. The item just added is the last one, at count() - 1.
            if (const QColor colour = positionTextColour(p.position); colour.isValid())
                picker->setItemData(picker->count() - 1, colour, Qt::ForegroundRole);
        }
        // A combo box selects its first item by itself when it is filled; this returns it to no
        // choice until the next loop assigns the slot.
        picker->setCurrentIndex(-1);
    }
    for (int k = 0; k < kLineUpSize; ++k) {
        c.pickers[k]->setCurrentIndex(k);
        slotChosen(team, k);
    }
}

void Selection::onTeam1PlayerChosen(int index)
{
    slotChosen(0, index);
}

void Selection::onTeam2PlayerChosen(int index)
{
    slotChosen(1, index);
}

// The one path by which a slot changes: picker index to squad record, record to m_lineUps, then to
// the labels. Other slots are left as they are, whoever they hold.
void Selection::slotChosen(int team, int index)
{
    const Column c = column(team);
    const int i = c.pickers[index]->currentIndex();
    // An index of -1 (no choice) or one beyond the squad keeps the slot's previous player and
    // labels.
    if (i < 0 || i >= m_squad[team].size())
        return;
    const LineUpSlot slot = LineUpSlot::of(m_squad[team].at(i));
    m_lineUps[team][index] = slot;
    c.positions[index]->setText(slot.position);
    tintPositionLabel(c.positions[index], slot.position);
    // Must follow the setText on the position label, since nameSlot reads the position from there;
    // earlier, the screen reader name would carry the previous player's position.
    nameSlot(team, index);
    c.skills[index]->setText(slot.skill);
    showValues(team);
}

// Recomputes everything from m_lineUps, so that must be updated first. During loading it runs
// after each slot while the rest still count as 0: a first player of skill 77 gives an overall
// skill of 77 / 11 = 7, which changes as the others arrive.
void Selection::showValues(int team)
{
    const Column c = column(team);
    const LineUpValues v = lineUpValues(m_lineUps[team]);
    c.skill->setText(QString::number(v.overallSkill));
    c.formation->setText(v.formation());
    c.attack->setText(QString::number(v.attack));
    c.defence->setText(QString::number(v.defence));
    c.midfield->setText(QString::number(v.midfield));
    c.keeping->setText(QString::number(v.keeping));
}

// Does not judge the line-ups; onContinue runs lineUpProblem before it. The mode is read through
// the competition reference at the time of the call, while the settings are those given at
// construction.
MatchSetup Selection::matchSetup() const
{
    MatchSetup setup;
    setup.team1 = teamSheet(lineUp(0));
    setup.team2 = teamSheet(lineUp(1));
    setup.settings = m_settings;
    setup.mode = m_competition.mode;
    setup.matchNumber = m_request.matchNumber;
    setup.programFolder = m_services.programFolder;
    return setup;
}

void Selection::onContinue()
{
    if (const std::optional<QString> problem = lineUpProblem(lineUp(0), lineUp(1))) {
        m_services.dialogs.message(*problem, MessageStyle::Exclamation);
        // The window stays open with all choices intact, so the user can change a slot and try
        // again.
        return;
    }
    const MatchSetup setup = matchSetup();
    // The match window sets itself up as it is created; it may delete itself when it closes.
    QPointer<MatchWindow> match = new MatchWindow(m_services, setup, m_bookkeeping, m_owner);
    match->exec();
    // The QPointer turns null if the window has already deleted itself, and deleting null does
    // nothing; a raw pointer would be freed twice.
    delete match;
    // Closes with the accepted result however the match window ended.
    accept();
}

void Selection::onCancel()
{
    reject();
}

} // namespace tarnwick
