#include "competitions/ui/legeditor.h"

#include "data/datalimits.h"
#include "look/choicebox.h"
#include "look/enterkey.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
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

QPushButton* iconButton(const QIcon& icon, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(icon);
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

QPushButton* arrowButton(QStyle::StandardPixmap arrow, const QString& name, QWidget* parent)
{
    return iconButton(parent->style()->standardIcon(arrow), name, parent);
}

// A minus or a plus sign in the button's text colour, drawn at whatever size and scale the
// button asks for: fewer or more teams, told apart from the move arrows above them.
class SignIcon : public QIconEngine {
public:
    enum Sign { Minus, Plus };
    explicit SignIcon(Sign sign) : m_sign(sign) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QColor ink = QApplication::palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        const QRectF sign = QRectF(rect).adjusted(rect.width() * 0.12, rect.height() * 0.12,
                                                  -rect.width() * 0.12, -rect.height() * 0.12);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(
            QPen(ink, std::min(rect.width(), rect.height()) * 0.18, Qt::SolidLine, Qt::RoundCap));
        const QPointF centre = sign.center();
        painter->drawLine(QPointF(sign.left(), centre.y()), QPointF(sign.right(), centre.y()));
        if (m_sign == Plus)
            painter->drawLine(QPointF(centre.x(), sign.top()), QPointF(centre.x(), sign.bottom()));
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new SignIcon(m_sign); }

private:
    Sign m_sign;
};

QPushButton* signButton(SignIcon::Sign sign, const QString& name, QWidget* parent)
{
    return iconButton(QIcon(new SignIcon(sign)), name, parent);
}

// Wide enough for a team name of the longest length the team editor takes, all in the widest
// capital, beside the vertical scroll bar a long list shows: no name is cut and no horizontal
// scroll bar appears.
int teamListWidth(const QListWidget* list)
{
    const QStyle* style = list->style();
    const int text = list->fontMetrics().horizontalAdvance(QString(kTeamNameLength, u'W'));
    // The item delegate pads its text by the focus frame's margin and one pixel on each side.
    const int itemPadding =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    return text + itemPadding + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) +
           2 * list->frameWidth();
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

// The caption is the value's label: a screen reader reads the caption once, then the value,
// which keeps its text as its name.
void showValue(QLabel* value, QLabel* caption, int number)
{
    caption->setBuddy(value);
    value->setText(QString::number(number));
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
    loadPanels();
}

ChampionshipPanel& LegEditor::panel(int i)
{
    return m_editor.panel(typeOf(i));
}

QFrame* LegEditor::buildPanel(int i)
{
    const bool league = i == 0;
    auto* frame = new QFrame(this);
    const int listHeight = fontMetrics().lineSpacing() * 10;

    auto* details = boldLabel(league ? tr("League Details") : tr("Tournie Details"), frame);
    auto* poolCaption = new QLabel(tr("S&elect Teams:"), frame);
    poolLists[i] = new QListWidget(frame);
    championshipTeamLists[i] = new QListWidget(frame);
    // An item view does not take its name from the label that points at it.
    poolLists[i]->setAccessibleName(tr("Select Teams"));
    championshipTeamLists[i]->setAccessibleName(league ? tr("Teams in the League")
                                                       : tr("Teams in the Knock Out"));
    poolCaption->setBuddy(poolLists[i]);
    for (QListWidget* list : {poolLists[i], championshipTeamLists[i]}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(teamListWidth(list), listHeight);
    }
    intoChampionshipButtons[i] =
        arrowButton(QStyle::SP_ArrowRight, tr("Move team into the championship"), frame);
    backToPoolButtons[i] =
        arrowButton(QStyle::SP_ArrowLeft, tr("Move team back to the pool"), frame);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(intoChampionshipButtons[i]);
    arrows->addWidget(backToPoolButtons[i]);
    arrows->addStretch(1);

    m_teamCaptions[i] = new QLabel(
        league ? tr("Total teams in the League:") : tr("Total teams currently selected:"), frame);
    teamCounters[i] = boldLabel(QStringLiteral("0"), frame);
    auto* teamCount = new QHBoxLayout;
    teamCount->addWidget(m_teamCaptions[i]);
    teamCount->addWidget(teamCounters[i]);
    teamCount->addStretch(1);

    auto* teams = new QGridLayout;
    teams->addWidget(poolCaption, 0, 0);
    teams->addWidget(poolLists[i], 1, 0);
    teams->addLayout(arrows, 1, 1);
    teams->addWidget(championshipTeamLists[i], 1, 2);
    teams->addLayout(teamCount, 2, 0, 1, 3);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* nameCaption = new QLabel(league ? tr("Leag&ue:") : tr("Knock O&ut:"), frame);
    nameEdits[i] = new QLineEdit(frame);
    nameEdits[i]->setMaxLength(kNameLength);
    nameCaption->setBuddy(nameEdits[i]);
    form->addRow(nameCaption, nameEdits[i]);
    if (league) {
        auto* homeCaption = new QLabel(tr("&Home Team:"), frame);
        auto* awayCaption = new QLabel(tr("A&way Team:"), frame);
        homeTeamBox = new ChoiceBox(frame);
        awayTeamBox = new ChoiceBox(frame);
        for (QComboBox* box : {homeTeamBox, awayTeamBox}) {
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setMinimumContentsLength(16);
        }
        homeCaption->setBuddy(homeTeamBox);
        awayCaption->setBuddy(awayTeamBox);
        form->addRow(homeCaption, homeTeamBox);
        form->addRow(awayCaption, awayTeamBox);
        // Alt+A is Auto Fixtures.
        addFixtureButton = new QPushButton(tr("Add &Fixture"), frame);
        form->addRow(QString(), addFixtureButton);
    } else {
        m_sizeCaption = new QLabel(tr("Total number of teams:"), frame);
        halveSizeButton = signButton(SignIcon::Minus, tr("Halve the number of teams"), frame);
        knockOutSizeCounter = boldLabel(QStringLiteral("2"), frame);
        knockOutSizeCounter->setAlignment(Qt::AlignCenter);
        knockOutSizeCounter->setMinimumWidth(
            fontMetrics().horizontalAdvance(QStringLiteral("000")));
        doubleSizeButton = signButton(SignIcon::Plus, tr("Double the number of teams"), frame);
        auto* size = new QHBoxLayout;
        size->addWidget(halveSizeButton);
        size->addWidget(knockOutSizeCounter);
        size->addWidget(doubleSizeButton);
        size->addStretch(1);
        form->addRow(m_sizeCaption, size);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(details);
    left->addLayout(teams, 1);
    left->addLayout(form);

    auto* fixturesCaption = boldLabel(tr("F&ixtures"), frame);
    fixtureLists[i] = new QListWidget(frame);
    fixtureLists[i]->setMinimumSize(fontMetrics().horizontalAdvance(QStringLiteral(
                                        "Match 000: Harrowgate Ath v Dunmere United MM")),
                                    listHeight);
    fixturesCaption->setBuddy(fixtureLists[i]);
    fixtureLists[i]->setAccessibleName(tr("Fixtures"));
    m_matchCaptions[i] = new QLabel(
        league ? tr("Total matches in the League:") : tr("Total number of matches:"), frame);
    matchCounters[i] = boldLabel(QStringLiteral("0"), frame);
    auto* matchCount = new QHBoxLayout;
    matchCount->addWidget(m_matchCaptions[i]);
    matchCount->addWidget(matchCounters[i]);
    matchCount->addStretch(1);
    autoFixturesButtons[i] = new QPushButton(tr("&Auto Fixtures"), frame);
    auto* middle = new QVBoxLayout;
    middle->addWidget(fixturesCaption);
    middle->addWidget(fixtureLists[i], 1);
    middle->addLayout(matchCount);
    middle->addWidget(autoFixturesButtons[i]);

    auto* openCaption = boldLabel(tr("&Open / Load"), frame);
    savedChampionshipBoxes[i] = new ChoiceBox(frame);
    savedChampionshipBoxes[i]->setSizeAdjustPolicy(
        QComboBox::AdjustToMinimumContentsLengthWithIcon);
    savedChampionshipBoxes[i]->setMinimumContentsLength(kNameLength);
    openCaption->setBuddy(savedChampionshipBoxes[i]);
    auto* saveCaption = boldLabel(tr("Save / Delete"), frame);
    saveButtons[i] = new QPushButton(league ? tr("&Save League") : tr("&Save Knock Out"), frame);
    deleteButtons[i] =
        new QPushButton(league ? tr("Delete &League") : tr("Delete &Knock Out"), frame);
    auto* right = new QVBoxLayout;
    right->addWidget(openCaption);
    right->addWidget(savedChampionshipBoxes[i]);
    right->addSpacing(16);
    right->addWidget(saveCaption);
    right->addWidget(saveButtons[i]);
    right->addWidget(deleteButtons[i]);
    right->addStretch(1);

    auto* columns = new QHBoxLayout(frame);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(18);
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addLayout(right);

    connect(intoChampionshipButtons[i], &QPushButton::clicked, this,
            [this, i] { onMoveIntoChampionship(i); });
    connect(backToPoolButtons[i], &QPushButton::clicked, this, [this, i] { onMoveBackToPool(i); });
    connect(savedChampionshipBoxes[i], &QComboBox::activated, this,
            [this, i] { onSavedChampionshipChosen(i); });
    connect(saveButtons[i], &QPushButton::clicked, this, [this, i] { onSave(i); });
    connect(autoFixturesButtons[i], &QPushButton::clicked, this, [this, i] { onAutoFixtures(i); });
    connect(deleteButtons[i], &QPushButton::clicked, this, [this, i] { onDelete(i); });
    if (league)
        connect(addFixtureButton, &QPushButton::clicked, this, [this] { onAddFixture(0); });
    else {
        connect(doubleSizeButton, &QPushButton::clicked, this, &LegEditor::onDoubleSize);
        connect(halveSizeButton, &QPushButton::clicked, this, &LegEditor::onHalveSize);
    }

    // Tab order follows the columns from top to bottom.
    QList<QWidget*> order{poolLists[i], intoChampionshipButtons[i], backToPoolButtons[i],
                          championshipTeamLists[i], nameEdits[i]};
    if (league)
        order << homeTeamBox << awayTeamBox << addFixtureButton;
    else
        order << halveSizeButton << doubleSizeButton;
    order << fixtureLists[i] << autoFixturesButtons[i] << savedChampionshipBoxes[i]
          << saveButtons[i] << deleteButtons[i];
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        setTabOrder(order[k], order[k + 1]);
    return frame;
}

void LegEditor::buildControls()
{
    headingLabel = new QLabel(tr("Championship"), this);
    QFont heading = headingLabel->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    headingLabel->setFont(heading);

    auto* typeCaption = new QLabel(tr("&Type of Competition / Championship:"), this);
    championshipTypeBox = new ChoiceBox(this);
    championshipTypeBox->addItems({tr("League Championship"), tr("Knock Out Championship")});
    typeCaption->setBuddy(championshipTypeBox);
    auto* type = new QHBoxLayout;
    type->addWidget(headingLabel);
    type->addSpacing(24);
    type->addStretch(1);
    type->addWidget(typeCaption);
    type->addWidget(championshipTypeBox);

    panelStack = new QStackedWidget(this);
    leaguePanel = buildPanel(0);
    knockOutPanel = buildPanel(1);
    panelStack->addWidget(leaguePanel);
    panelStack->addWidget(knockOutPanel);

    exitButton = new QPushButton(tr("E&xit Tarnwick Championship Editor"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(exitButton);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 16);
    outer->setSpacing(14);
    outer->addLayout(type);
    outer->addWidget(panelStack, 1);
    outer->addLayout(bottom);

    setTabOrder(championshipTypeBox, poolLists[0]);
    setTabOrder(deleteButtons[0], poolLists[1]);
    setTabOrder(deleteButtons[1], exitButton);

    connect(championshipTypeBox, &QComboBox::activated, this, &LegEditor::onChampionshipTypeChosen);
    connect(exitButton, &QPushButton::clicked, this, &LegEditor::onExit);
}

void LegEditor::loadPanels()
{
    m_editor.formLoad();
    championshipTypeBox->setCurrentIndex(0);
    onChampionshipTypeChosen();
    showPanel(0);
    showPanel(1);
}

void LegEditor::takeInput(int i)
{
    ChampionshipPanel& p = panel(i);
    p.poolCurrent = selectedRow(poolLists[i]);
    p.teamsCurrent = selectedRow(championshipTeamLists[i]);
    p.name = nameEdits[i]->text();
    p.chosenFile = savedChampionshipBoxes[i]->currentIndex();
    if (i == 0) {
        p.homeCurrent = homeTeamBox->currentIndex();
        p.awayCurrent = awayTeamBox->currentIndex();
    }
}

void LegEditor::showPanel(int i)
{
    const ChampionshipPanel& p = panel(i);
    showList(poolLists[i], p.pool, p.poolCurrent);
    showList(championshipTeamLists[i], p.teams, p.teamsCurrent);
    showValue(teamCounters[i], m_teamCaptions[i], p.teamCounter);
    if (nameEdits[i]->text() != p.name) {
        nameEdits[i]->setMaxLength(std::max(kNameLength, static_cast<int>(p.name.size())));
        nameEdits[i]->setText(p.name);
    }
    showList(fixtureLists[i], p.fixtureLines,
             fixtureLists[i]->currentRow() < p.fixtureLines.size() ? fixtureLists[i]->currentRow()
                                                                   : -1);
    showValue(matchCounters[i], m_matchCaptions[i], p.matchCounter);
    showBox(savedChampionshipBoxes[i], p.files, p.chosenFile);
    if (i == 0) {
        showBox(homeTeamBox, p.teams, p.homeCurrent);
        showBox(awayTeamBox, p.teams, p.awayCurrent);
    } else {
        showValue(knockOutSizeCounter, m_sizeCaption, p.knockOutSize);
    }
}

void LegEditor::onChampionshipTypeChosen()
{
    panelStack->setCurrentWidget(championshipTypeBox->currentIndex() == 1 ? knockOutPanel
                                                                          : leaguePanel);
}

void LegEditor::onExit()
{
    reject();
}

void LegEditor::onMoveIntoChampionship(int Index)
{
    takeInput(Index);
    panel(Index).moveIntoChampionship();
    showPanel(Index);
}

void LegEditor::onMoveBackToPool(int Index)
{
    takeInput(Index);
    panel(Index).moveToPool();
    showPanel(Index);
}

void LegEditor::onDoubleSize()
{
    takeInput(1);
    panel(1).doubleSize();
    showPanel(1);
}

void LegEditor::onHalveSize()
{
    takeInput(1);
    panel(1).halveSize();
    showPanel(1);
}

void LegEditor::onSavedChampionshipChosen(int Index)
{
    takeInput(Index);
    m_editor.load(typeOf(Index));
    showPanel(Index);
}

void LegEditor::onSave(int Index)
{
    takeInput(Index);
    m_editor.save(typeOf(Index));
    showPanel(Index);
}

void LegEditor::onAddFixture(int Index)
{
    takeInput(Index);
    m_editor.addFixture();
    showPanel(Index);
}

void LegEditor::onAutoFixtures(int Index)
{
    takeInput(Index);
    m_editor.autoFixtures(typeOf(Index));
    showPanel(Index);
}

void LegEditor::onDelete(int Index)
{
    takeInput(Index);
    m_editor.deleteChampionship(typeOf(Index));
    showPanel(Index);
}

} // namespace tarnwick
