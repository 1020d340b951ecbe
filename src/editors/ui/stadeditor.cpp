/*
 * Shows the stadiums, takes the fields of a new one and passes both kinds of edit to m_editing,
 * which holds the records, the chosen row and the count text. The widgets are a copy of that
 * state: adding and removing go to m_editing first, and only a success makes showStadiums rebuild
 * the lists from it. Choosing a row travels the other way, from the list into m_editing, so that a
 * later removal knows its target. The controls have to be built before the first load, which fills
 * them.
 */
#include "editors/ui/stadeditor.h"

#include "editors/ui/editorwidgets.h"
#include "look/choicebox.h"
#include "look/enterkey.h"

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

StadEditor::StadEditor(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_editing(services.programFolder, services.dialogs)
{
    setWindowTitle(tr("Tarnwick Stadium Editor"));
    // Comes first because loadStadiums writes through the widget pointers, which are null until
    // they are made here.
    buildControls();
    // Enter in a name box must not remove a stadium by surprise.
    pressOnlyFocusedButtonOnEnter(this);
    loadStadiums();
    // Comes after the layout and the wrapped labels exist, since the height they need is worked
    // out from them.
    keepWrappedTextWhole(this);
}

void StadEditor::buildControls()
{
    instructionsHeading = heading(tr("Instructions"), this);
    removeInstructionLabel =
        new QLabel(tr("To Remove an existing stadium, select the stadium from the list and "
                      "click on Remove Stadium button. "),
                   this);
    addInstructionLabel = new QLabel(
        tr("To add a new stadium to the list, write the Stadium Name, City or Country of its "
           "existence and Crowd Capacity and then click on Add Stadium button. Remember that each "
           "and every field is compulsory and the Capacity field will only accept numerical "
           "values."),
        this);
    // Without word wrap each instruction would ask for its whole length on one line and stretch
    // the window to fit.
    removeInstructionLabel->setWordWrap(true);
    addInstructionLabel->setWordWrap(true);

    // Left: the stadiums to remove.
    removeStadiumsHeading = heading(tr("Remove &Stadiums"), this);
    auto* left = groupFrame(this);
    stadiumList = new QListWidget(left);
    // Room for about eight lines of text, measured from the font so that it grows with the text
    // size.
    stadiumList->setMinimumHeight(stadiumList->fontMetrics().height() * 8);
    removeStadiumsHeading->setBuddy(stadiumList);
    // An item view does not take its name from the label that points at it.
    stadiumList->setAccessibleName(tr("Stadiums"));
    // These three lists run parallel to stadiumList: row n of each belongs to the stadium in row
    // n. showStadiums fills all four together to keep them in step.
    capacityList = new QListWidget(left);
    homeTeamList = new QListWidget(left);
    cityList = new QListWidget(left);
    // They are in no layout, so if they were not hidden they would appear over the frame's corner
    // once the dialog is shown.
    for (QListWidget* hidden : {capacityList, homeTeamList, cityList})
        hidden->hide();
    stadiumCountLabel = new QLabel(tr("Total number of stadiums:"), left);
    stadiumCountValue = valueLabel(QStringLiteral("0"), left);
    // The text does not change here; the call ties the value to its caption before the first count
    // arrives.
    showValue(stadiumCountValue, stadiumCountLabel, stadiumCountValue->text());
    removeStadiumButton = new QPushButton(tr("&Remove Stadium"), left);
    auto* leftGrid = new QGridLayout(left);
    leftGrid->addWidget(stadiumList, 0, 0, 1, 3);
    leftGrid->addWidget(stadiumCountLabel, 1, 0);
    leftGrid->addWidget(stadiumCountValue, 1, 1);
    leftGrid->addWidget(removeStadiumButton, 2, 0, 1, 3, Qt::AlignRight);
    // Column 2 holds nothing of its own and takes the spare width, so the count stays next to its
    // caption.
    leftGrid->setColumnStretch(2, 1);
    leftGrid->setRowStretch(0, 1);

    // Right: the stadium to add.
    addStadiumsHeading = heading(tr("Add Stadiums"), this);
    auto* right = groupFrame(this);
    nameEdit = new QLineEdit(right);
    nameEdit->setMaxLength(25);
    // Twenty wide letters fit without scrolling; a name may run to 25 characters, and the rest
    // scrolls inside the box.
    nameEdit->setMinimumWidth(nameEdit->fontMetrics().horizontalAdvance(QString(20, u'M')));
    cityEdit = new QLineEdit(right);
    cityEdit->setMaxLength(10);
    homeTeamBox = new ChoiceBox(right);
    // The width comes from the 16 characters set below, not from the longest team name, so filling
    // the box later does not widen the window.
    homeTeamBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    homeTeamBox->setMinimumContentsLength(16);
    capacityEdit = new QLineEdit(right);
    // Five characters allow up to 99999. No validator is set, so letters can be typed too, and
    // addStadium gets the text as it stands.
    capacityEdit->setMaxLength(5);
    capacityEdit->setMaximumWidth(
        capacityEdit->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
    nameLabel = new QLabel(tr("&Name:"), right);
    nameLabel->setBuddy(nameEdit);
    cityLabel = new QLabel(tr("&City/Country:"), right);
    cityLabel->setBuddy(cityEdit);
    // The array order runs against the screen order: [1] goes in row 2, above [0] in row 3.
    capacityAndHomeToLabels[1] = new QLabel(tr("&Home To:"), right);
    capacityAndHomeToLabels[1]->setBuddy(homeTeamBox);
    capacityAndHomeToLabels[0] = new QLabel(tr("Ca&pacity:"), right);
    capacityAndHomeToLabels[0]->setBuddy(capacityEdit);
    addStadiumButton = new QPushButton(tr("&Add Stadium"), right);
    auto* rightGrid = new QGridLayout(right);
    rightGrid->addWidget(nameLabel, 0, 0);
    rightGrid->addWidget(nameEdit, 0, 1);
    rightGrid->addWidget(cityLabel, 1, 0);
    rightGrid->addWidget(cityEdit, 1, 1);
    rightGrid->addWidget(capacityAndHomeToLabels[1], 2, 0);
    rightGrid->addWidget(homeTeamBox, 2, 1);
    rightGrid->addWidget(capacityAndHomeToLabels[0], 3, 0);
    rightGrid->addWidget(capacityEdit, 3, 1, Qt::AlignLeft);
    rightGrid->addWidget(addStadiumButton, 4, 1, Qt::AlignRight);
    rightGrid->setColumnStretch(1, 1);
    // Row 5 is empty and takes the spare height, which keeps the fields together at the top.
    rightGrid->setRowStretch(5, 1);

    auto* groups = new QGridLayout;
    groups->setHorizontalSpacing(16);
    groups->setVerticalSpacing(4);
    groups->addWidget(removeStadiumsHeading, 0, 0);
    groups->addWidget(left, 1, 0);
    groups->addWidget(addStadiumsHeading, 0, 1);
    groups->addWidget(right, 1, 1);
    groups->setRowStretch(1, 1);

    exitButton = new QPushButton(tr("E&xit Tarnwick Stadium Editor"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(exitButton);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(10);
    outer->addWidget(instructionsHeading);
    outer->addWidget(removeInstructionLabel);
    outer->addWidget(addInstructionLabel);
    outer->addLayout(groups, 1);
    outer->addLayout(bottom);

    tabOrder({stadiumList, removeStadiumButton, nameEdit, cityEdit, homeTeamBox, capacityEdit,
              addStadiumButton, exitButton});

    connect(stadiumList, &QListWidget::currentRowChanged, this, &StadEditor::onStadiumChosen);
    connect(removeStadiumButton, &QPushButton::clicked, this, &StadEditor::onRemoveStadium);
    connect(addStadiumButton, &QPushButton::clicked, this, &StadEditor::onAddStadium);
    connect(exitButton, &QPushButton::clicked, this, &StadEditor::onExit);
}

// Meant to run once for each dialog: addItems appends, so a second call would list the home teams
// twice.
void StadEditor::loadStadiums()
{
    m_editing.load();
    homeTeamBox->addItems(m_editing.homeTeams());
    homeTeamBox->setCurrentIndex(0);
    showStadiums();
}

void StadEditor::showStadiums()
{
    {
        // Without the block, clear() would report row -1 to onStadiumChosen, and m_editing would
        // lose the very row that is restored after the loop.
        const QSignalBlocker block(stadiumList);
        for (QListWidget* list : {stadiumList, capacityList, homeTeamList, cityList})
            list->clear();
        for (const StadiumRecord& s : m_editing.stadiums()) {
            stadiumList->addItem(s.name);
            capacityList->addItem(s.capacity);
            homeTeamList->addItem(s.homeTeam);
            cityList->addItem(s.city);
        }
        stadiumList->setCurrentRow(m_editing.currentStadium());
    }
    showValue(stadiumCountValue, stadiumCountLabel, m_editing.countText());
}

// The row is -1 when nothing is selected, and it is passed on like that.
void StadEditor::onStadiumChosen()
{
    m_editing.chooseStadium(stadiumList->currentRow());
}

void StadEditor::onAddStadium()
{
    // The home team goes by its index, so the box must keep the order of m_editing.homeTeams(). A
    // refusal returns before the fields are cleared, and the user can correct what was typed.
    if (!m_editing.addStadium(nameEdit->text(), cityEdit->text(), homeTeamBox->currentIndex(),
                              capacityEdit->text()))
        return;
    nameEdit->clear();
    cityEdit->clear();
    capacityEdit->clear();
    showStadiums();
    homeTeamBox->setCurrentIndex(0);
}

void StadEditor::onRemoveStadium()
{
    // No row is passed: the stadium meant is the one last given to chooseStadium or set by
    // m_editing itself.
    if (m_editing.removeStadium())
        showStadiums();
}

void StadEditor::onExit()
{
    // Every other window is built afresh when it opens, so none holds the old list.
    accept();
}

} // namespace tarnwick
