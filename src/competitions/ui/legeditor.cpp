#include "competitions/ui/legeditor.h"

#include "look/enterkey.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnwick {

namespace {

// The name box takes 20 characters as typed; a longer name loaded from a file stays whole.
constexpr int kNameLength = 20;

ChampionshipType typeOf(int index)
{
    return index == 0 ? ChampionshipType::League : ChampionshipType::KnockOut;
}

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QPushButton* arrowButton(QStyle::StandardPixmap arrow, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(parent->style()->standardIcon(arrow));
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

QStringList listTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList boxTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Refills a list only when its entries changed, so an unchanged list keeps its scroll position.
void showList(QListWidget* list, const QStringList& entries, int current)
{
    if (listTexts(list) != entries) {
        list->clear();
        list->addItems(entries);
    }
    list->setCurrentRow(current);
    if (current < 0)
        list->clearSelection();
}

void showBox(QComboBox* box, const QStringList& entries, int current)
{
    if (boxTexts(box) != entries) {
        box->clear();
        box->addItems(entries);
    }
    box->setCurrentIndex(current);
}

int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// A value label keeps its caption and value together for screen readers.
void showValue(QLabel* value, const QLabel* caption, int number)
{
    value->setText(QString::number(number));
    value->setAccessibleName(caption->text() + u' ' + value->text());
}

} // namespace

LegEditor::LegEditor(Services& services, QWidget* parent)
    : QDialog(parent), m_services(services),
      m_editor(services.programFolder, services.dialogs, services.random)
{
    setWindowTitle(tr("Tarnwick Championship Editor"));
    buildControls();
    // Enter in the name box must not move a team or delete a championship by surprise.
    pressOnlyFocusedButtonOnEnter(this);
    Form_Load();
}

ChampionshipPanel& LegEditor::panel(int i)
{
    return m_editor.panel(typeOf(i));
}

QFrame* LegEditor::buildPanel(int i)
{
    const bool league = i == 0;
    auto* frame = new QFrame(this);
    const int listWidth = fontMetrics().horizontalAdvance(QStringLiteral("Harrowgate Athletic"));
    const int listHeight = fontMetrics().lineSpacing() * 10;

    auto* details = boldLabel(league ? tr("League Details") : tr("Tournie Details"), frame);
    auto* poolCaption = new QLabel(tr("Select Teams:"), frame);
    List1[i] = new QListWidget(frame);
    List2[i] = new QListWidget(frame);
    // An item view does not take its name from the label that points at it.
    List1[i]->setAccessibleName(tr("Select Teams"));
    List2[i]->setAccessibleName(league ? tr("Teams in the League") : tr("Teams in the Knock Out"));
    poolCaption->setBuddy(List1[i]);
    for (QListWidget* list : {List1[i], List2[i]}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(listWidth, listHeight);
    }
    Command2[i] = arrowButton(QStyle::SP_ArrowRight, tr("Move team into the championship"), frame);
    Command3[i] = arrowButton(QStyle::SP_ArrowLeft, tr("Move team back to the pool"), frame);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(Command2[i]);
    arrows->addWidget(Command3[i]);
    arrows->addStretch(1);

    m_teamCaptions[i] = new QLabel(
        league ? tr("Total teams in the League:") : tr("Total teams currently selected:"), frame);
    Label9[i] = boldLabel(QStringLiteral("0"), frame);
    auto* teamCount = new QHBoxLayout;
    teamCount->addWidget(m_teamCaptions[i]);
    teamCount->addWidget(Label9[i]);
    teamCount->addStretch(1);

    auto* teams = new QGridLayout;
    teams->addWidget(poolCaption, 0, 0);
    teams->addWidget(List1[i], 1, 0);
    teams->addLayout(arrows, 1, 1);
    teams->addWidget(List2[i], 1, 2);
    teams->addLayout(teamCount, 2, 0, 1, 3);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* nameCaption = new QLabel(league ? tr("League:") : tr("Knock Out:"), frame);
    Text1[i] = new QLineEdit(frame);
    Text1[i]->setMaxLength(kNameLength);
    nameCaption->setBuddy(Text1[i]);
    form->addRow(nameCaption, Text1[i]);
    if (league) {
        auto* homeCaption = new QLabel(tr("Home Team:"), frame);
        auto* awayCaption = new QLabel(tr("Away Team:"), frame);
        Combo1 = new QComboBox(frame);
        Combo2 = new QComboBox(frame);
        for (QComboBox* box : {Combo1, Combo2}) {
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(16);
        }
        homeCaption->setBuddy(Combo1);
        awayCaption->setBuddy(Combo2);
        form->addRow(homeCaption, Combo1);
        form->addRow(awayCaption, Combo2);
        // Alt+A is Auto Fixtures.
        Command5 = new QPushButton(tr("Add &Fixture"), frame);
        form->addRow(QString(), Command5);
    } else {
        m_sizeCaption = new QLabel(tr("Total number of teams:"), frame);
        Command9 = arrowButton(QStyle::SP_ArrowLeft, tr("Halve the number of teams"), frame);
        Label13 = boldLabel(QStringLiteral("2"), frame);
        Label13->setAlignment(Qt::AlignCenter);
        Label13->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")));
        Command8 = arrowButton(QStyle::SP_ArrowRight, tr("Double the number of teams"), frame);
        auto* size = new QHBoxLayout;
        size->addWidget(Command9);
        size->addWidget(Label13);
        size->addWidget(Command8);
        size->addStretch(1);
        form->addRow(m_sizeCaption, size);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(details);
    left->addLayout(teams, 1);
    left->addLayout(form);

    auto* fixturesCaption = boldLabel(tr("Fixtures"), frame);
    List3[i] = new QListWidget(frame);
    List3[i]->setMinimumSize(fontMetrics().horizontalAdvance(
                                 QStringLiteral("Match 000: Harrowgate Ath v Dunmere United MM")),
                             listHeight);
    fixturesCaption->setBuddy(List3[i]);
    List3[i]->setAccessibleName(tr("Fixtures"));
    m_matchCaptions[i] = new QLabel(
        league ? tr("Total matches in the League:") : tr("Total number of matches:"), frame);
    Label12[i] = boldLabel(QStringLiteral("0"), frame);
    auto* matchCount = new QHBoxLayout;
    matchCount->addWidget(m_matchCaptions[i]);
    matchCount->addWidget(Label12[i]);
    matchCount->addStretch(1);
    Command6[i] = new QPushButton(tr("&Auto Fixtures"), frame);
    auto* middle = new QVBoxLayout;
    middle->addWidget(fixturesCaption);
    middle->addWidget(List3[i], 1);
    middle->addLayout(matchCount);
    middle->addWidget(Command6[i]);

    auto* openCaption = boldLabel(tr("Open / Load"), frame);
    Combo3[i] = new QComboBox(frame);
    Combo3[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo3[i]->setMinimumContentsLength(kNameLength);
    openCaption->setBuddy(Combo3[i]);
    auto* saveCaption = boldLabel(tr("Save / Delete"), frame);
    Command4[i] = new QPushButton(league ? tr("&Save League") : tr("&Save Knock Out"), frame);
    Command7[i] = new QPushButton(league ? tr("Delete &League") : tr("Delete &Knock Out"), frame);
    auto* right = new QVBoxLayout;
    right->addWidget(openCaption);
    right->addWidget(Combo3[i]);
    right->addSpacing(16);
    right->addWidget(saveCaption);
    right->addWidget(Command4[i]);
    right->addWidget(Command7[i]);
    right->addStretch(1);

    auto* columns = new QHBoxLayout(frame);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(18);
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addLayout(right);

    connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    connect(Combo3[i], &QComboBox::activated, this, [this, i] { Combo3_Click(i); });
    connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    connect(Command7[i], &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
    if (league)
        connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(0); });
    else {
        connect(Command8, &QPushButton::clicked, this, &LegEditor::Command8_Click);
        connect(Command9, &QPushButton::clicked, this, &LegEditor::Command9_Click);
    }

    // Tab order follows the columns from top to bottom.
    QList<QWidget*> order{List1[i], Command2[i], Command3[i], List2[i], Text1[i]};
    if (league)
        order << Combo1 << Combo2 << Command5;
    else
        order << Command9 << Command8;
    order << List3[i] << Command6[i] << Combo3[i] << Command4[i] << Command7[i];
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        setTabOrder(order[k], order[k + 1]);
    return frame;
}

void LegEditor::buildControls()
{
    Label1 = new QLabel(tr("Championship"), this);
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    Label1->setFont(heading);

    auto* typeCaption = new QLabel(tr("Type of Competition / Championship:"), this);
    Combo4 = new QComboBox(this);
    Combo4->addItems({tr("League Championship"), tr("Knock Out Championship")});
    typeCaption->setBuddy(Combo4);
    auto* type = new QHBoxLayout;
    type->addWidget(Label1);
    type->addSpacing(24);
    type->addStretch(1);
    type->addWidget(typeCaption);
    type->addWidget(Combo4);

    Frames = new QStackedWidget(this);
    Frame1 = buildPanel(0);
    Frame2 = buildPanel(1);
    Frames->addWidget(Frame1);
    Frames->addWidget(Frame2);

    Command1 = new QPushButton(tr("E&xit Tarnwick Championship Editor"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Command1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 16);
    outer->setSpacing(14);
    outer->addLayout(type);
    outer->addWidget(Frames, 1);
    outer->addLayout(bottom);

    setTabOrder(Combo4, List1[0]);
    setTabOrder(Command7[0], List1[1]);
    setTabOrder(Command7[1], Command1);

    connect(Combo4, &QComboBox::activated, this, &LegEditor::Combo4_Click);
    connect(Command1, &QPushButton::clicked, this, &LegEditor::Command1_Click);
}

void LegEditor::Form_Load()
{
    m_editor.formLoad();
    Combo4->setCurrentIndex(0);
    Combo4_Click();
    showPanel(0);
    showPanel(1);
}

void LegEditor::takeInput(int i)
{
    ChampionshipPanel& p = panel(i);
    p.poolCurrent = selectedRow(List1[i]);
    p.teamsCurrent = selectedRow(List2[i]);
    p.name = Text1[i]->text();
    p.chosenFile = Combo3[i]->currentIndex();
    if (i == 0) {
        p.homeCurrent = Combo1->currentIndex();
        p.awayCurrent = Combo2->currentIndex();
    }
}

void LegEditor::showPanel(int i)
{
    const ChampionshipPanel& p = panel(i);
    showList(List1[i], p.pool, p.poolCurrent);
    showList(List2[i], p.teams, p.teamsCurrent);
    showValue(Label9[i], m_teamCaptions[i], p.teamCounter);
    if (Text1[i]->text() != p.name) {
        Text1[i]->setMaxLength(std::max(kNameLength, static_cast<int>(p.name.size())));
        Text1[i]->setText(p.name);
    }
    showList(List3[i], p.fixtureLines,
             List3[i]->currentRow() < p.fixtureLines.size() ? List3[i]->currentRow() : -1);
    showValue(Label12[i], m_matchCaptions[i], p.matchCounter);
    showBox(Combo3[i], p.files, p.chosenFile);
    if (i == 0) {
        showBox(Combo1, p.teams, p.homeCurrent);
        showBox(Combo2, p.teams, p.awayCurrent);
    } else {
        showValue(Label13, m_sizeCaption, p.knockOutSize);
    }
}

void LegEditor::Combo4_Click()
{
    Frames->setCurrentWidget(Combo4->currentIndex() == 1 ? Frame2 : Frame1);
}

void LegEditor::Command1_Click()
{
    reject();
}

void LegEditor::Command2_Click(int Index)
{
    takeInput(Index);
    panel(Index).moveIntoChampionship();
    showPanel(Index);
}

void LegEditor::Command3_Click(int Index)
{
    takeInput(Index);
    panel(Index).moveToPool();
    showPanel(Index);
}

void LegEditor::Command8_Click()
{
    takeInput(1);
    panel(1).doubleSize();
    showPanel(1);
}

void LegEditor::Command9_Click()
{
    takeInput(1);
    panel(1).halveSize();
    showPanel(1);
}

void LegEditor::Combo3_Click(int Index)
{
    takeInput(Index);
    m_editor.load(typeOf(Index));
    showPanel(Index);
}

void LegEditor::Command4_Click(int Index)
{
    takeInput(Index);
    m_editor.save(typeOf(Index));
    showPanel(Index);
}

void LegEditor::Command5_Click(int Index)
{
    takeInput(Index);
    m_editor.addFixture();
    showPanel(Index);
}

void LegEditor::Command6_Click(int Index)
{
    takeInput(Index);
    m_editor.autoFixtures(typeOf(Index));
    showPanel(Index);
}

void LegEditor::Command7_Click(int Index)
{
    takeInput(Index);
    m_editor.deleteChampionship(typeOf(Index));
    showPanel(Index);
}

} // namespace tarnwick
