#include "editors/ui/teameditor.h"

#include "editors/ui/editorwidgets.h"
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
    buildControls();
    // Enter in a name box must not delete a team by surprise.
    pressOnlyFocusedButtonOnEnter(this);
    Form_Load();
    keepWrappedTextWhole(this);
}

void TeamEditor::buildControls()
{
    Label22 = heading(tr("Warning Note"), this);
    Label23 = new QLabel(
        tr("Before deleting any team from the existing list of teams, please make sure that the "
           "team doesn't appear on any of the existing leagues otherwise all the data will become "
           "corrupted and unexpected bugs may creep in. Please be very careful."),
        this);
    Label23->setWordWrap(true);

    // Created in reading order, row by row, so the tab order follows what the eye sees.
    auto* groups = new QGridLayout;
    groups->setHorizontalSpacing(16);
    groups->setVerticalSpacing(12);
    groups->addWidget(buildTeamGroup(true), 0, 0);
    groups->addWidget(buildPlayerGroup(true), 0, 1);
    groups->addWidget(buildTeamGroup(false), 1, 0);
    groups->addWidget(buildPlayerGroup(false), 1, 1);
    groups->setColumnStretch(0, 2);
    groups->setColumnStretch(1, 3);

    Command4 = new QPushButton(tr("E&xit Tarnwick Team/Player Editor"), this);
    connect(Command4, &QPushButton::clicked, this, &TeamEditor::Command4_Click);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Command4);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(10);
    outer->addWidget(Label22);
    outer->addWidget(Label23);
    outer->addLayout(groups, 1);
    outer->addLayout(bottom);

    tabOrder({Combo3, Command5, List1, Command1, Command2, Command6, Text1, Text5, Command7, Text2,
              Text4, Combo1, Combo2, Command8, Command4});
}

// The "Remove Team" group (remove) or the "Add Team" group.
QWidget* TeamEditor::buildTeamGroup(bool remove)
{
    auto* box = new QWidget(this);
    auto* frame = groupFrame(box);
    auto* grid = new QGridLayout(frame);
    const auto caption = [frame](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, frame);
        if (buddy)
            label->setBuddy(buddy);
        return label;
    };
    QLabel* title = nullptr;
    if (remove) {
        title = Label18 = heading(tr("Remove Team"), box);
        Combo3 = new QComboBox(frame);
        Combo3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Combo3->setMinimumContentsLength(16);
        Label2 = caption(tr("Team &Name:"), Combo3);
        Label11 = caption(tr("Team Skill:"), nullptr);
        Label13 = valueLabel(QStringLiteral("XX"), frame);
        Label12 = caption(tr("No. of Players:"), nullptr);
        Label14 = valueLabel(QStringLiteral("000"), frame);
        showValue(Label13, Label11, Label13->text());
        showValue(Label14, Label12, Label14->text());
        Command5 = new QPushButton(tr("&Delete Team"), frame);
        grid->addWidget(Label2, 0, 0);
        grid->addWidget(Combo3, 0, 1);
        grid->addWidget(Label11, 1, 0);
        grid->addWidget(Label13, 1, 1);
        grid->addWidget(Label12, 2, 0);
        grid->addWidget(Label14, 2, 1);
        grid->addWidget(Command5, 3, 1, Qt::AlignRight);
        connect(Combo3, &QComboBox::activated, this, &TeamEditor::Combo3_Click);
        connect(Command5, &QPushButton::clicked, this, &TeamEditor::Command5_Click);
    } else {
        title = Label15 = heading(tr("Add Team"), box);
        Text1 = new QLineEdit(frame);
        Text1->setMaxLength(16);
        Text5 = new QLineEdit(frame);
        Text5->setMaxLength(2);
        Text5->setMaximumWidth(Text5->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        Label16 = caption(tr("Tea&m Name:"), Text1);
        Label20 = caption(tr("S&kill (1 - 99):"), Text5);
        Command7 = new QPushButton(tr("Add &Team"), frame);
        grid->addWidget(Label16, 0, 0);
        grid->addWidget(Text1, 0, 1);
        grid->addWidget(Label20, 1, 0);
        grid->addWidget(Text5, 1, 1, Qt::AlignLeft);
        grid->addWidget(Command7, 2, 1, Qt::AlignRight);
        connect(Command7, &QPushButton::clicked, this, &TeamEditor::Command7_Click);
    }
    grid->setColumnStretch(1, 1);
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
        title = Label17 = heading(tr("&Remove Players"), box);
        List1 = new QListWidget(frame);
        List1->setMinimumHeight(List1->fontMetrics().height() * 8);
        title->setBuddy(List1);
        // An item view does not take its name from the label that points at it.
        List1->setAccessibleName(tr("Players"));
        List2 = new QListWidget(frame);
        List3 = new QListWidget(frame);
        List2->hide();
        List3->hide();
        Command1 = new QPushButton(QString(), frame);
        Command2 = new QPushButton(QString(), frame);
        for (QPushButton* b : {Command1, Command2}) {
            b->setIcon(triangle(b == Command1));
            b->setIconSize(QSize(15, 15));
        }
        Command1->setAccessibleName(tr("Move Up"));
        Command1->setToolTip(tr("Move Up"));
        Command2->setAccessibleName(tr("Move Down"));
        Command2->setToolTip(tr("Move Down"));
        Label3 = new QLabel(tr("Player Skill:"), frame);
        Label4 = valueLabel(QStringLiteral("XX"), frame);
        Label1 = new QLabel(tr("Position:"), frame);
        Label5 = valueLabel(QStringLiteral("XXX"), frame);
        showValue(Label4, Label3, Label4->text());
        showValue(Label5, Label1, Label5->text());
        Command6 = new QPushButton(tr("Delete &Player"), frame);

        auto* moves = new QVBoxLayout;
        moves->addWidget(Command1);
        moves->addWidget(Command2);
        moves->addStretch(1);
        auto* values = new QGridLayout;
        values->addWidget(Label3, 0, 0);
        values->addWidget(Label4, 0, 1);
        values->addWidget(Label1, 1, 0);
        values->addWidget(Label5, 1, 1, Qt::AlignLeft);
        values->setColumnStretch(2, 1);
        grid->addWidget(List1, 0, 0);
        grid->addLayout(moves, 0, 1);
        grid->addLayout(values, 1, 0);
        grid->addWidget(Command6, 2, 0, 1, 2, Qt::AlignRight);
        grid->setRowStretch(0, 1);
        grid->setColumnStretch(0, 1);
        connect(List1, &QListWidget::currentRowChanged, this, &TeamEditor::List1_Click);
        connect(Command1, &QPushButton::clicked, this, &TeamEditor::Command1_Click);
        connect(Command2, &QPushButton::clicked, this, &TeamEditor::Command2_Click);
        connect(Command6, &QPushButton::clicked, this, &TeamEditor::Command6_Click);
    } else {
        title = Label19 = heading(tr("Add Players"), box);
        Text2 = new QLineEdit(frame);
        Text2->setMaxLength(25);
        Text2->setMinimumWidth(Text2->fontMetrics().horizontalAdvance(QString(20, u'M')));
        Text4 = new QLineEdit(frame);
        Text4->setMaxLength(2);
        Text4->setMaximumWidth(Text4->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
        Combo1 = new QComboBox(frame);
        Combo1->addItems(TeamEditing::fieldPositions());
        Combo2 = new QComboBox(frame);
        Combo2->addItems(TeamEditing::sides());
        Label6 = new QLabel(tr("Nam&e:"), frame);
        Label6->setBuddy(Text2);
        Label8 = new QLabel(tr("Sk&ill (1 - 99):"), frame);
        Label8->setBuddy(Text4);
        Label9 = new QLabel(tr("&Field Position:"), frame);
        Label9->setBuddy(Combo1);
        Label10 = new QLabel(tr("&Side:"), frame);
        Label10->setBuddy(Combo2);
        Command8 = new QPushButton(tr("&Add Player"), frame);

        auto* position = new QHBoxLayout;
        position->addWidget(Combo1);
        position->addSpacing(12);
        position->addWidget(Label10);
        position->addWidget(Combo2);
        position->addStretch(1);
        grid->addWidget(Label6, 0, 0);
        grid->addWidget(Text2, 0, 1);
        grid->addWidget(Label8, 1, 0);
        grid->addWidget(Text4, 1, 1, Qt::AlignLeft);
        grid->addWidget(Label9, 2, 0);
        grid->addLayout(position, 2, 1);
        grid->addWidget(Command8, 3, 1, Qt::AlignRight);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(4, 1);
        connect(Command8, &QPushButton::clicked, this, &TeamEditor::Command8_Click);
    }
    EditorWidgets::titleOver(title, frame, box);
    return box;
}

void TeamEditor::Form_Load()
{
    m_editing.load();
    showTeams();
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
}

void TeamEditor::showTeams()
{
    {
        const QSignalBlocker block(Combo3);
        Combo3->clear();
        Combo3->addItems(m_editing.teams());
        Combo3->setCurrentIndex(m_editing.currentTeam());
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
        const QSignalBlocker block(List1);
        List1->clear();
        List2->clear();
        List3->clear();
        for (const PlayerRecord& p : players) {
            auto* item = new QListWidgetItem(p.name, List1);
            tintByPosition(item, p.position);
            List2->addItem(p.skill);
            List3->addItem(p.position);
        }
        List1->setCurrentRow(m_editing.currentPlayer());
    }
    showValue(Label13, Label11, m_editing.teamSkill());
    showValue(Label14, Label12, QString::number(players.size()));
    List1_Click();
}

void TeamEditor::Combo3_Click()
{
    m_editing.chooseTeam(Combo3->currentIndex());
    showPlayers();
}

void TeamEditor::List1_Click()
{
    const int i = List1->currentRow();
    m_editing.choosePlayer(i);
    // A team with no players leaves nothing selected: show no stale player.
    const bool none = i < 0 || i >= List2->count();
    showValue(Label4, Label3, none ? QStringLiteral("XX") : List2->item(i)->text());
    showValue(Label5, Label1, none ? QStringLiteral("XXX") : List3->item(i)->text());
    tintPositionLabel(Label5, none ? QString() : List3->item(i)->text());
}

void TeamEditor::Command7_Click()
{
    if (!m_editing.addTeam(Text1->text(), Text5->text()))
        return;
    Text1->clear();
    Text5->clear();
    showTeams();
}

void TeamEditor::Command5_Click()
{
    if (m_editing.deleteTeam())
        showTeams();
}

void TeamEditor::Command4_Click()
{
    // Every other window is built afresh when it opens, so none holds the old files.
    accept();
}

void TeamEditor::Command8_Click()
{
    if (!m_editing.addPlayer(Text2->text(), Text4->text(), Combo1->currentText(),
                             Combo2->currentText()))
        return;
    Text2->clear();
    Text4->clear();
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    showPlayers();
}

void TeamEditor::Command6_Click()
{
    if (m_editing.deletePlayer())
        showPlayers();
}

void TeamEditor::Command1_Click()
{
    if (m_editing.movePlayer(-1))
        showPlayers();
}

void TeamEditor::Command2_Click()
{
    if (m_editing.movePlayer(+1))
        showPlayers();
}

} // namespace tarnwick
