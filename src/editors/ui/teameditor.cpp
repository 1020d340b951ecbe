/*
 * Builds four groups, one each for removing and adding teams and players, and turns their buttons
 * into calls on m_editing, which holds the teams, the loaded team's players and both selections.
 * After a change that m_editing accepts, the widgets are redrawn from it: showTeams refills the
 * team box and goes on to showPlayers, which refills the player lists and ends in onPlayerChosen
 * for the skill and position labels. List signals are blocked during a refill so that half-filled
 * widgets cannot overwrite the selection in m_editing. The controls must exist before loadTeams
 * runs.
 */
#include "editors/ui/teameditor.h"

#include "data/datalimits.h"
#include "editors/ui/editorwidgets.h"
#include "look/choicebox.h"
#include "look/enterkey.h"
#include "look/positioncolours.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tarnwick {

using namespace EditorWidgets;

TeamEditor::TeamEditor(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_editing(services.programFolder, services.dialogs)
{
    setWindowTitle(tr("Tarnwick Team/Player Editor"));
    // Must come before loadTeams, which uses the boxes and lists made here; their pointers are
    // null until then.
    buildControls();
    // Enter in a name box must not delete a team by surprise.
    pressOnlyFocusedButtonOnEnter(this);
    loadTeams();
    // Needs the finished layout and the wrapped warning text, so it follows the building of the
    // controls.
    keepWrappedTextWhole(this);
}

void TeamEditor::buildControls()
{
    warningHeading = heading(tr("Warning Note"), this);
    warningLabel = new QLabel(
        tr("Before deleting any team from the existing list of teams, please make sure that the "
           "team doesn't appear on any of the existing leagues otherwise all the data will become "
           "corrupted and unexpected bugs may creep in. Please be very careful."),
        this);
    // The warning is several sentences long; unwrapped, it would set the window's width.
    warningLabel->setWordWrap(true);

    // Created in reading order, row by row, so the tab order follows what the eye sees.
    auto* groups = new QGridLayout;
    groups->setHorizontalSpacing(16);
    groups->setVerticalSpacing(12);
    // Each builder has to run once with true and once with false: each branch creates different
    // members, and tabOrder below uses the widgets of all four groups.
    groups->addWidget(buildTeamGroup(true), 0, 0);
    groups->addWidget(buildPlayerGroup(true), 0, 1);
    groups->addWidget(buildTeamGroup(false), 1, 0);
    groups->addWidget(buildPlayerGroup(false), 1, 1);
    // The columns share the width 2 to 3, which leaves the larger part to the player groups.
    groups->setColumnStretch(0, 2);
    groups->setColumnStretch(1, 3);

    exitButton = new QPushButton(tr("E&xit Tarnwick Team/Player Editor"), this);
    connect(exitButton, &QPushButton::clicked, this, &TeamEditor::onExit);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(exitButton);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(10);
    outer->addWidget(warningHeading);
    outer->addWidget(warningLabel);
    outer->addLayout(groups, 1);
    outer->addLayout(bottom);

    // Goes through the groups as they were built: remove team, remove players, add team, add
    // players, then the exit button. A new control needs a place in this chain, and the two hidden
    // lists are left out of it.
    tabOrder({teamBox, deleteTeamButton, playerList, moveUpButton, moveDownButton,
              deletePlayerButton, newTeamNameEdit, newTeamSkillEdit, addTeamButton,
              newPlayerNameEdit, newPlayerSkillEdit, fieldPositionBox, sideBox, addPlayerButton,
              exitButton});
}

// The "Remove Team" group (remove) or the "Add Team" group.
QWidget* TeamEditor::buildTeamGroup(bool remove)
{
    // The box holds the heading and the frame, and the frame holds the controls. The branches
    // below differ only in what they put in the grid; the stretches and the heading are set once
    // for both.
    auto* box = new QWidget(this);
    auto* frame = groupFrame(box);
    auto* grid = new QGridLayout(frame);
    // Captions of input controls name a buddy, so their & key moves the focus there. Captions of
    // value labels pass nullptr, because showValue ties those to their value.
    const auto caption = [frame](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, frame);
        if (buddy)
            label->setBuddy(buddy);
        return label;
    };
    QLabel* title = nullptr;
    if (remove) {
        title = removeTeamHeading = heading(tr("Remove Team"), box);
        teamBox = new ChoiceBox(frame);
        // The width follows the 16 characters set below, so refilling the box in showTeams with
        // longer names does not push the layout about.
        teamBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        teamBox->setMinimumContentsLength(16);
        teamNameLabel = caption(tr("Team &Name:"), teamBox);
        teamSkillLabel = caption(tr("Team Skill:"), nullptr);
        teamSkillValue = valueLabel(QStringLiteral("XX"), frame);
        playerCountLabel = caption(tr("No. of Players:"), nullptr);
        playerCountValue = valueLabel(QStringLiteral("000"), frame);
        // These placeholders stay on screen until showPlayers finds a team to show.
        showValue(teamSkillValue, teamSkillLabel, teamSkillValue->text());
        showValue(playerCountValue, playerCountLabel, playerCountValue->text());
        deleteTeamButton = new QPushButton(tr("&Delete Team"), frame);
        grid->addWidget(teamNameLabel, 0, 0);
        grid->addWidget(teamBox, 0, 1);
        grid->addWidget(teamSkillLabel, 1, 0);
        grid->addWidget(teamSkillValue, 1, 1);
        grid->addWidget(playerCountLabel, 2, 0);
        grid->addWidget(playerCountValue, 2, 1);
        grid->addWidget(deleteTeamButton, 3, 1, Qt::AlignRight);
        // activated is sent only when the user picks an entry, even the one already shown, so
        // picking the same team again calls chooseTeam again. Index changes made in showTeams do
        // not send it.
        connect(teamBox, &QComboBox::activated, this, &TeamEditor::onTeamChosen);
        connect(deleteTeamButton, &QPushButton::clicked, this, &TeamEditor::onDeleteTeam);
    } else {
        title = addTeamHeading = heading(tr("Add Team"), box);
        newTeamNameEdit = new QLineEdit(frame);
        newTeamNameEdit->setMaxLength(kTeamNameLength);
        newTeamSkillEdit = new QLineEdit(frame);
        // Two characters keep out 100 but not 0 or letters; the text goes to addTeam as typed.
        newTeamSkillEdit->setMaxLength(2);
        newTeamSkillEdit->setMaximumWidth(
            newTeamSkillEdit->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        newTeamNameLabel = caption(tr("Tea&m Name:"), newTeamNameEdit);
        newTeamSkillLabel = caption(tr("S&kill (1 - 99):"), newTeamSkillEdit);
        addTeamButton = new QPushButton(tr("Add &Team"), frame);
        grid->addWidget(newTeamNameLabel, 0, 0);
        grid->addWidget(newTeamNameEdit, 0, 1);
        grid->addWidget(newTeamSkillLabel, 1, 0);
        grid->addWidget(newTeamSkillEdit, 1, 1, Qt::AlignLeft);
        grid->addWidget(addTeamButton, 2, 1, Qt::AlignRight);
        connect(addTeamButton, &QPushButton::clicked, this, &TeamEditor::onAddTeam);
    }
    grid->setColumnStretch(1, 1);
    // rowCount() is one past the last row in use, so an empty row takes the spare height. The
    // remove group fills rows 0 to 3 and stretches row 4; the add group fills rows 0 to 2 and
    // stretches row 3.
    grid->setRowStretch(grid->rowCount(), 1);
    EditorWidgets::titleOver(title, frame, box);
    return box;
}

// The "Remove Players" group (remove) or the "Add Players" group.
QWidget* TeamEditor::buildPlayerGroup(bool remove)
{
    auto* box = new QWidget(this);
    auto* frame = groupFrame(box);
    auto* grid = new QGridLayout(frame);
    QLabel* title = nullptr;
    if (remove) {
        title = removePlayersHeading = heading(tr("&Remove Players"), box);
        playerList = new QListWidget(frame);
        playerList->setMinimumHeight(playerList->fontMetrics().height() * 8);
        // The & in the heading works only through a buddy; it is set here because the heading is
        // made before the list.
        title->setBuddy(playerList);
        // An item view does not take its name from the label that points at it.
        playerList->setAccessibleName(tr("Players"));
        // Skill and position code of each player, at the same row as the name in playerList.
        // onPlayerChosen looks them up by that row, so the three lists must be filled and cleared
        // together.
        playerSkillList = new QListWidget(frame);
        playerPositionList = new QListWidget(frame);
        playerSkillList->hide();
        playerPositionList->hide();
        moveUpButton = new QPushButton(QString(), frame);
        moveDownButton = new QPushButton(QString(), frame);
        for (QPushButton* b : {moveUpButton, moveDownButton}) {
            // The comparison is true for the first button and false for the second, which gives
            // one triangle pointing up and one pointing down.
            b->setIcon(triangle(b == moveUpButton));
            b->setIconSize(QSize(15, 15));
        }
        // The move buttons carry a picture and no text, so the accessible name and the tooltip are
        // the only words they have.
        moveUpButton->setAccessibleName(tr("Move Up"));
        moveUpButton->setToolTip(tr("Move Up"));
        moveDownButton->setAccessibleName(tr("Move Down"));
        moveDownButton->setToolTip(tr("Move Down"));
        playerSkillLabel = new QLabel(tr("Player Skill:"), frame);
        playerSkillValue = valueLabel(QStringLiteral("XX"), frame);
        positionLabel = new QLabel(tr("Position:"), frame);
        positionValue = valueLabel(QStringLiteral("XXX"), frame);
        // XX and XXX are also what onPlayerChosen writes when no player is selected; keep the two
        // places alike.
        showValue(playerSkillValue, playerSkillLabel, playerSkillValue->text());
        showValue(positionValue, positionLabel, positionValue->text());
        deletePlayerButton = new QPushButton(tr("Delete &Player"), frame);

        auto* moves = new QVBoxLayout;
        moves->addWidget(moveUpButton);
        moves->addWidget(moveDownButton);
        moves->addStretch(1);
        auto* values = new QGridLayout;
        values->addWidget(playerSkillLabel, 0, 0);
        values->addWidget(playerSkillValue, 0, 1);
        values->addWidget(positionLabel, 1, 0);
        // AlignLeft keeps this label at its own width instead of filling the cell.
        values->addWidget(positionValue, 1, 1, Qt::AlignLeft);
        // Column 2 is empty and takes the spare width, so the values stay beside their captions.
        values->setColumnStretch(2, 1);
        grid->addWidget(playerList, 0, 0);
        grid->addLayout(moves, 0, 1);
        grid->addLayout(values, 1, 0);
        grid->addWidget(deletePlayerButton, 2, 0, 1, 2, Qt::AlignRight);
        grid->setRowStretch(0, 1);
        grid->setColumnStretch(0, 1);
        // This signal also follows changes made in code, not just clicks and keys, which is why
        // showPlayers blocks it while refilling.
        connect(playerList, &QListWidget::currentRowChanged, this, &TeamEditor::onPlayerChosen);
        connect(moveUpButton, &QPushButton::clicked, this, &TeamEditor::onMoveUp);
        connect(moveDownButton, &QPushButton::clicked, this, &TeamEditor::onMoveDown);
        connect(deletePlayerButton, &QPushButton::clicked, this, &TeamEditor::onDeletePlayer);
    } else {
        title = addPlayersHeading = heading(tr("Add Players"), box);
        newPlayerNameEdit = new QLineEdit(frame);
        newPlayerNameEdit->setMaxLength(25);
        // Measured for twenty wide letters; names may have 25 characters, and longer ones scroll.
        newPlayerNameEdit->setMinimumWidth(
            newPlayerNameEdit->fontMetrics().horizontalAdvance(QString(20, u'M')));
        newPlayerSkillEdit = new QLineEdit(frame);
        newPlayerSkillEdit->setMaxLength(2);
        newPlayerSkillEdit->setMaximumWidth(
            newPlayerSkillEdit->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        fieldPositionBox = new ChoiceBox(frame);
        // onAddPlayer hands the chosen texts, not their indexes, back to TeamEditing, so the
        // entries of both boxes are taken from there.
        fieldPositionBox->addItems(TeamEditing::fieldPositions());
        sideBox = new ChoiceBox(frame);
        sideBox->addItems(TeamEditing::sides());
        newPlayerNameLabel = new QLabel(tr("Nam&e:"), frame);
        newPlayerNameLabel->setBuddy(newPlayerNameEdit);
        newPlayerSkillLabel = new QLabel(tr("Sk&ill (1 - 99):"), frame);
        newPlayerSkillLabel->setBuddy(newPlayerSkillEdit);
        fieldPositionLabel = new QLabel(tr("&Field Position:"), frame);
        fieldPositionLabel->setBuddy(fieldPositionBox);
        sideLabel = new QLabel(tr("&Side:"), frame);
        sideLabel->setBuddy(sideBox);
        addPlayerButton = new QPushButton(tr("&Add Player"), frame);

        // The field position and the side share one grid row, so they get a row layout of their
        // own inside column 1.
        auto* position = new QHBoxLayout;
        position->addWidget(fieldPositionBox);
        position->addSpacing(12);
        position->addWidget(sideLabel);
        position->addWidget(sideBox);
        position->addStretch(1);
        grid->addWidget(newPlayerNameLabel, 0, 0);
        grid->addWidget(newPlayerNameEdit, 0, 1);
        grid->addWidget(newPlayerSkillLabel, 1, 0);
        grid->addWidget(newPlayerSkillEdit, 1, 1, Qt::AlignLeft);
        grid->addWidget(fieldPositionLabel, 2, 0);
        grid->addLayout(position, 2, 1);
        grid->addWidget(addPlayerButton, 3, 1, Qt::AlignRight);
        grid->setColumnStretch(1, 1);
        // Row 4 is the first empty one, below the button in row 3.
        grid->setRowStretch(4, 1);
        connect(addPlayerButton, &QPushButton::clicked, this, &TeamEditor::onAddPlayer);
    }
    EditorWidgets::titleOver(title, frame, box);
    return box;
}

void TeamEditor::loadTeams()
{
    m_editing.load();
    showTeams();
    fieldPositionBox->setCurrentIndex(0);
    sideBox->setCurrentIndex(0);
}

// For changes to the list of teams itself. Changes within one team need only showPlayers.
void TeamEditor::showTeams()
{
    {
        // Clearing and refilling move the index several times, and the block keeps those steps
        // from any listener of the box.
        const QSignalBlocker block(teamBox);
        teamBox->clear();
        teamBox->addItems(m_editing.teams());
        teamBox->setCurrentIndex(m_editing.currentTeam());
    }
    showPlayers();
}

void TeamEditor::showPlayers()
{
    // Until a team has been read the labels keep their design captions.
    if (!m_editing.teamShown())
        return;
    const QList<PlayerRecord>& players = m_editing.players();
    {
        // Without the block, clear() would call onPlayerChosen with row -1, and choosePlayer(-1)
        // would replace the selection that setCurrentRow is to restore below.
        const QSignalBlocker block(playerList);
        playerList->clear();
        playerSkillList->clear();
        playerPositionList->clear();
        for (const PlayerRecord& p : players) {
            // Giving playerList as the parent appends the item and makes the list its owner, so
            // clear() deletes it.
            auto* item = new QListWidgetItem(p.name, playerList);
            tintByPosition(item, p.position);
            playerSkillList->addItem(p.skill);
            playerPositionList->addItem(p.position);
        }
        playerList->setCurrentRow(m_editing.currentPlayer());
    }
    showValue(teamSkillValue, teamSkillLabel, m_editing.teamSkill());
    showValue(playerCountValue, playerCountLabel, QString::number(players.size()));
    // The block also held back the signal for the restored row, so the slot is called by hand to
    // bring the skill and position labels up to date.
    onPlayerChosen();
}

void TeamEditor::onTeamChosen()
{
    m_editing.chooseTeam(teamBox->currentIndex());
    // The names in the team box have not changed, so only the player side is redrawn.
    showPlayers();
}

void TeamEditor::onPlayerChosen()
{
    const int i = playerList->currentRow();
    // Tells m_editing first, as deleting and moving act on the player it holds. With nothing
    // selected it is given -1.
    m_editing.choosePlayer(i);
    // A team with no players leaves nothing selected: show no stale player.
    const bool none = i < 0 || i >= playerSkillList->count();
    // The check on none guards item(i), which returns null outside the list. With 11 players, row
    // 3 reads item 3 of both hidden lists, while row -1 shows XX and XXX. One count serves for
    // both lists because the same loop fills them.
    showValue(playerSkillValue, playerSkillLabel,
              none ? QStringLiteral("XX") : playerSkillList->item(i)->text());
    showValue(positionValue, positionLabel,
              none ? QStringLiteral("XXX") : playerPositionList->item(i)->text());
    tintPositionLabel(positionValue, none ? QString() : playerPositionList->item(i)->text());
}

void TeamEditor::onAddTeam()
{
    // A refusal leaves the typed name and skill in place. After a success the whole team box is
    // refilled, because the list has a new entry and m_editing decides which team is current.
    if (!m_editing.addTeam(newTeamNameEdit->text(), newTeamSkillEdit->text()))
        return;
    newTeamNameEdit->clear();
    newTeamSkillEdit->clear();
    showTeams();
}

void TeamEditor::onDeleteTeam()
{
    // Acts on the team m_editing holds as current, which onTeamChosen keeps in step with the box.
    if (m_editing.deleteTeam())
        showTeams();
}

void TeamEditor::onExit()
{
    // Every other window is built afresh when it opens, so none holds the old files.
    accept();
}

void TeamEditor::onAddPlayer()
{
    if (!m_editing.addPlayer(newPlayerNameEdit->text(), newPlayerSkillEdit->text(),
                             fieldPositionBox->currentText(), sideBox->currentText()))
        return;
    newPlayerNameEdit->clear();
    newPlayerSkillEdit->clear();
    // Both boxes go back to their first entry, so the next player does not inherit the last one's
    // position.
    fieldPositionBox->setCurrentIndex(0);
    sideBox->setCurrentIndex(0);
    showPlayers();
}

void TeamEditor::onDeletePlayer()
{
    // The player meant is the one last passed to choosePlayer; the redraw then selects whichever
    // row m_editing names next.
    if (m_editing.deletePlayer())
        showPlayers();
}

void TeamEditor::onMoveUp()
{
    // The argument is the step in rows: -1 towards the top of the list, +1 in onMoveDown towards
    // the bottom. When movePlayer reports no move, the list is left as it is.
    if (m_editing.movePlayer(-1))
        showPlayers();
}

void TeamEditor::onMoveDown()
{
    if (m_editing.movePlayer(+1))
        showPlayers();
}

} // namespace tarnwick
