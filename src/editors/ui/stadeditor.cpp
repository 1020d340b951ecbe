#include "editors/ui/stadeditor.h"

#include "editors/ui/editorwidgets.h"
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
    buildControls();
    // Enter in a name box must not remove a stadium by surprise.
    pressOnlyFocusedButtonOnEnter(this);
    Form_Load();
    keepWrappedTextWhole(this);
}

void StadEditor::buildControls()
{
    Label5 = heading(tr("Instructions"), this);
    Label9 = new QLabel(tr("To Remove an existing stadium, select the stadium from the list and "
                           "click on Remove Stadium button. "),
                        this);
    Label10 = new QLabel(
        tr("To add a new stadium to the list, write the Stadium Name, City or Country of its "
           "existence and Crowd Capacity and then click on Add Stadium button. Remember that each "
           "and every field is compulsory and the Capacity field will only accept numerical "
           "values."),
        this);
    Label9->setWordWrap(true);
    Label10->setWordWrap(true);

    // Left: the stadiums to remove.
    Label1 = heading(tr("Remove &Stadiums"), this);
    auto* left = groupFrame(this);
    List1 = new QListWidget(left);
    List1->setMinimumHeight(List1->fontMetrics().height() * 8);
    Label1->setBuddy(List1);
    // An item view does not take its name from the label that points at it.
    List1->setAccessibleName(tr("Stadiums"));
    List2 = new QListWidget(left);
    List3 = new QListWidget(left);
    List4 = new QListWidget(left);
    for (QListWidget* hidden : {List2, List3, List4})
        hidden->hide();
    Label2 = new QLabel(tr("Total number of stadiums:"), left);
    Label8 = valueLabel(QStringLiteral("0"), left);
    showValue(Label8, Label2, Label8->text());
    Command1 = new QPushButton(tr("&Remove Stadium"), left);
    auto* leftGrid = new QGridLayout(left);
    leftGrid->addWidget(List1, 0, 0, 1, 3);
    leftGrid->addWidget(Label2, 1, 0);
    leftGrid->addWidget(Label8, 1, 1);
    leftGrid->addWidget(Command1, 2, 0, 1, 3, Qt::AlignRight);
    leftGrid->setColumnStretch(2, 1);
    leftGrid->setRowStretch(0, 1);

    // Right: the stadium to add.
    Label3 = heading(tr("Add Stadiums"), this);
    auto* right = groupFrame(this);
    Text1 = new QLineEdit(right);
    Text1->setMaxLength(25);
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(20, u'M')));
    Text2 = new QLineEdit(right);
    Text2->setMaxLength(10);
    Combo1 = new QComboBox(right);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo1->setMinimumContentsLength(16);
    Text3 = new QLineEdit(right);
    Text3->setMaxLength(5);
    Text3->setMaximumWidth(Text3->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
    Label6 = new QLabel(tr("&Name:"), right);
    Label6->setBuddy(Text1);
    Label7 = new QLabel(tr("&City/Country:"), right);
    Label7->setBuddy(Text2);
    Label4[1] = new QLabel(tr("&Home To:"), right);
    Label4[1]->setBuddy(Combo1);
    Label4[0] = new QLabel(tr("Ca&pacity:"), right);
    Label4[0]->setBuddy(Text3);
    Command2 = new QPushButton(tr("&Add Stadium"), right);
    auto* rightGrid = new QGridLayout(right);
    rightGrid->addWidget(Label6, 0, 0);
    rightGrid->addWidget(Text1, 0, 1);
    rightGrid->addWidget(Label7, 1, 0);
    rightGrid->addWidget(Text2, 1, 1);
    rightGrid->addWidget(Label4[1], 2, 0);
    rightGrid->addWidget(Combo1, 2, 1);
    rightGrid->addWidget(Label4[0], 3, 0);
    rightGrid->addWidget(Text3, 3, 1, Qt::AlignLeft);
    rightGrid->addWidget(Command2, 4, 1, Qt::AlignRight);
    rightGrid->setColumnStretch(1, 1);
    rightGrid->setRowStretch(5, 1);

    auto* groups = new QGridLayout;
    groups->setHorizontalSpacing(16);
    groups->setVerticalSpacing(4);
    groups->addWidget(Label1, 0, 0);
    groups->addWidget(left, 1, 0);
    groups->addWidget(Label3, 0, 1);
    groups->addWidget(right, 1, 1);
    groups->setRowStretch(1, 1);

    Command3 = new QPushButton(tr("E&xit Tarnwick Stadium Editor"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Command3);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(10);
    outer->addWidget(Label5);
    outer->addWidget(Label9);
    outer->addWidget(Label10);
    outer->addLayout(groups, 1);
    outer->addLayout(bottom);

    tabOrder({List1, Command1, Text1, Text2, Combo1, Text3, Command2, Command3});

    connect(List1, &QListWidget::currentRowChanged, this, &StadEditor::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &StadEditor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &StadEditor::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &StadEditor::Command3_Click);
}

void StadEditor::Form_Load()
{
    m_editing.load();
    Combo1->addItems(m_editing.homeTeams());
    Combo1->setCurrentIndex(0);
    showStadiums();
}

void StadEditor::showStadiums()
{
    {
        const QSignalBlocker block(List1);
        for (QListWidget* list : {List1, List2, List3, List4})
            list->clear();
        for (const StadiumRecord& s : m_editing.stadiums()) {
            List1->addItem(s.name);
            List2->addItem(s.capacity);
            List3->addItem(s.homeTeam);
            List4->addItem(s.city);
        }
        List1->setCurrentRow(m_editing.currentStadium());
    }
    showValue(Label8, Label2, m_editing.countText());
}

void StadEditor::List1_Click()
{
    m_editing.chooseStadium(List1->currentRow());
}

void StadEditor::Command2_Click()
{
    if (!m_editing.addStadium(Text1->text(), Text2->text(), Combo1->currentIndex(), Text3->text()))
        return;
    Text1->clear();
    Text2->clear();
    Text3->clear();
    showStadiums();
    Combo1->setCurrentIndex(0);
}

void StadEditor::Command1_Click()
{
    if (m_editing.removeStadium())
        showStadiums();
}

void StadEditor::Command3_Click()
{
    // Every other window is built afresh when it opens, so none holds the old list.
    accept();
}

} // namespace tarnwick
