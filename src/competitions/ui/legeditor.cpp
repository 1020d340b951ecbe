/*
 * Lays out the championship editor and carries data between its controls and the panels held by
 * m_editor. The league and knock-out panels share their building steps, and each adds its own rows
 * to the form in between. A button handler copies the controls into the panel with takeInput(),
 * lets the panel or the editor act on it, and writes the outcome back with showPanel(). Skipping
 * the first step would make the action work on old choices; skipping the last would leave the
 * controls out of date.
 */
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

// The label's font is copied, changed and set again, so the family and size it has by default are
// kept.
QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The button shows no text, so the name is given twice: as the accessible name for a screen reader
// and as the tip for the mouse.
QPushButton* iconButton(const QIcon& icon, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(icon);
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

// The arrow comes from the parent's style, so the parent must not be null.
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
        // The colour is looked up at each painting, so the sign follows a palette change; every
        // mode except Disabled uses the active colour.
        const QColor ink = QApplication::palette().color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        // In a 20 pixel square the inset is 2.4 on each side and the pen is 3.6 wide. Its round
        // cap adds 1.8 at each end of a stroke, so the sign stays inside the rectangle.
        const QRectF sign = QRectF(rect).adjusted(rect.width() * 0.12, rect.height() * 0.12,
                                                  -rect.width() * 0.12, -rect.height() * 0.12);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(
            QPen(ink, std::min(rect.width(), rect.height()) * 0.18, Qt::SolidLine, Qt::RoundCap));
        const QPointF centre = sign.center();
        painter->drawLine(QPointF(sign.left(), centre.y()), QPointF(sign.right(), centre.y()));
        // The horizontal stroke above serves both signs; a plus adds the vertical one.
        if (m_sign == Plus)
            painter->drawLine(QPointF(centre.x(), sign.top()), QPointF(centre.x(), sign.bottom()));
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents, so it must be cleared before the strokes are
        // painted on it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    // QIcon asks for a copy of its engine when a shared icon has to be detached; the sign is the
    // only state to carry over.
    QIconEngine* clone() const override { return new SignIcon(m_sign); }

private:
    Sign m_sign;
};

QPushButton* signButton(SignIcon::Sign sign, const QString& name, QWidget* parent)
{
    // The QIcon takes ownership of the engine and deletes it.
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

// The team and fixture lists of a panel show ten lines.
int panelListHeight(const QWidget* editor)
{
    // With a line spacing of 16 pixels a list is at least 160 pixels high.
    return editor->fontMetrics().lineSpacing() * 10;
}

// Collects the texts in row order, so that showList() can compare them with the new entries.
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
    // Set even when the entries were left alone, since the chosen row may have changed without
    // them.
    list->setCurrentRow(current);
    // selectedRow() reads the selection and not the current row, so "none" must clear the
    // selection too.
    if (current < 0)
        list->clearSelection();
}

// The counterpart of showList() for a drop-down box; the entries are replaced only when they
// differ from those shown.
void showBox(QComboBox* box, const QStringList& entries, int current)
{
    if (boxTexts(box) != entries) {
        box->clear();
        box->addItems(entries);
    }
    // Must come after the refill: filling an empty box can make its first entry current by itself,
    // and -1 has to undo that.
    box->setCurrentIndex(current);
}

// Asks for the selection because a list can have a current row, for instance after getting the
// keyboard focus, with nothing selected. Returns -1 then, as the panels expect.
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
    // The controls must exist before the panels are loaded, because loading writes straight into
    // them.
    buildControls();
    // Enter in the name box must not move a team or delete a championship by surprise.
    pressOnlyFocusedButtonOnEnter(this);
    loadPanels();
}

// The texts that tell the two panels apart.
struct LegEditor::PanelCaptions {
    QString details;
    // Used only as the list's accessible name; no visible label shows it.
    QString championshipTeams;
    QString teamCount;
    QString name;
    QString matchCount;
    QString save;
    QString remove;
};

// Gives the control set of a panel. The reference is const, which protects the pointers but still
// lets callers change the widgets they point to.
const ChampionshipPanelControls& LegEditor::controls(ChampionshipType type) const
{
    if (type == ChampionshipType::League)
        return league;
    return knockOut;
}

// A new frame for the panel with its teams column down to the name row; the panel's own rows
// follow in the form.
QVBoxLayout* LegEditor::buildTeamsColumn(ChampionshipPanelControls& c,
                                         const PanelCaptions& captions, QFormLayout* form)
{
    // Created before anything else in the panel: the widgets below become its children, and the
    // later building steps fetch it from c.
    c.frame = new QFrame(this);
    QFrame* frame = c.frame;
    const int listHeight = panelListHeight(this);

    auto* details = boldLabel(captions.details, frame);
    auto* poolCaption = new QLabel(tr("S&elect Teams:"), frame);
    c.poolList = new QListWidget(frame);
    c.championshipTeamList = new QListWidget(frame);
    // An item view does not take its name from the label that points at it.
    c.poolList->setAccessibleName(tr("Select Teams"));
    c.championshipTeamList->setAccessibleName(captions.championshipTeams);
    poolCaption->setBuddy(c.poolList);
    // Single selection matches the panel, which stores one chosen row per list; selectedRow()
    // relies on it when it takes the first selected item.
    for (QListWidget* list : {c.poolList, c.championshipTeamList}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(teamListWidth(list), listHeight);
    }
    c.intoChampionshipButton =
        arrowButton(QStyle::SP_ArrowRight, tr("Move team into the championship"), frame);
    c.backToPoolButton = arrowButton(QStyle::SP_ArrowLeft, tr("Move team back to the pool"), frame);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(c.intoChampionshipButton);
    arrows->addWidget(c.backToPoolButton);
    arrows->addStretch(1);

    c.teamCaption = new QLabel(captions.teamCount, frame);
    // The zero is a starting text; showPanel() replaces it with the panel's counter.
    c.teamCounter = boldLabel(QStringLiteral("0"), frame);
    auto* teamCount = new QHBoxLayout;
    teamCount->addWidget(c.teamCaption);
    teamCount->addWidget(c.teamCounter);
    teamCount->addStretch(1);

    auto* teams = new QGridLayout;
    teams->addWidget(poolCaption, 0, 0);
    teams->addWidget(c.poolList, 1, 0);
    teams->addLayout(arrows, 1, 1);
    teams->addWidget(c.championshipTeamList, 1, 2);
    // The count spans all three columns: pool, arrows and championship teams.
    teams->addLayout(teamCount, 2, 0, 1, 3);

    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* nameCaption = new QLabel(captions.name, frame);
    c.nameEdit = new QLineEdit(frame);
    // Limits what is typed. showPanel() raises the limit when a longer name has to be shown.
    c.nameEdit->setMaxLength(kNameLength);
    nameCaption->setBuddy(c.nameEdit);
    form->addRow(nameCaption, c.nameEdit);

    auto* column = new QVBoxLayout;
    column->addWidget(details);
    column->addLayout(teams, 1);
    // The form joins the column here with only its name row. The caller keeps the pointer and may
    // go on adding rows afterwards.
    column->addLayout(form);
    // The column belongs to no widget yet; buildFixturesAndFileColumns() puts it into the frame's
    // layout.
    return column;
}

// Builds the middle column with the fixtures and the right one with the saved files, then joins
// all three in the frame. It needs the frame and the column that buildTeamsColumn() made, so it
// has to run second.
void LegEditor::buildFixturesAndFileColumns(ChampionshipPanelControls& c,
                                            const PanelCaptions& captions, QVBoxLayout* teamsColumn)
{
    QFrame* frame = c.frame;
    const int listHeight = panelListHeight(this);

    auto* fixturesCaption = boldLabel(tr("F&ixtures"), frame);
    c.fixtureList = new QListWidget(frame);
    // The minimum width is measured from a sample line in the current font, so it grows with the
    // font.
    c.fixtureList->setMinimumSize(fontMetrics().horizontalAdvance(QStringLiteral(
                                      "Match 000: Harrowgate Ath v Dunmere United MM")),
                                  listHeight);
    fixturesCaption->setBuddy(c.fixtureList);
    c.fixtureList->setAccessibleName(tr("Fixtures"));
    c.matchCaption = new QLabel(captions.matchCount, frame);
    c.matchCounter = boldLabel(QStringLiteral("0"), frame);
    auto* matchCount = new QHBoxLayout;
    matchCount->addWidget(c.matchCaption);
    matchCount->addWidget(c.matchCounter);
    matchCount->addStretch(1);
    c.autoFixturesButton = new QPushButton(tr("&Auto Fixtures"), frame);
    auto* middle = new QVBoxLayout;
    middle->addWidget(fixturesCaption);
    middle->addWidget(c.fixtureList, 1);
    middle->addLayout(matchCount);
    middle->addWidget(c.autoFixturesButton);

    auto* openCaption = boldLabel(tr("&Open / Load"), frame);
    c.savedChampionshipBox = new ChoiceBox(frame);
    // With this policy the width follows the minimum length set below and not the entries, so a
    // long file name does not widen the column.
    c.savedChampionshipBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c.savedChampionshipBox->setMinimumContentsLength(kNameLength);
    openCaption->setBuddy(c.savedChampionshipBox);
    auto* saveCaption = boldLabel(tr("Save / Delete"), frame);
    c.saveButton = new QPushButton(captions.save, frame);
    c.deleteButton = new QPushButton(captions.remove, frame);
    auto* right = new QVBoxLayout;
    right->addWidget(openCaption);
    right->addWidget(c.savedChampionshipBox);
    right->addSpacing(16);
    right->addWidget(saveCaption);
    right->addWidget(c.saveButton);
    right->addWidget(c.deleteButton);
    right->addStretch(1);

    // Installed on the frame directly; adding the three columns to it also hands their ownership
    // over.
    auto* columns = new QHBoxLayout(frame);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(18);
    columns->addLayout(teamsColumn);
    // The stretch gives spare width to the fixtures, while the outer columns keep the width they
    // ask for.
    columns->addLayout(middle, 1);
    columns->addLayout(right);
}

// Connects the controls both panels have. Each lambda captures the type by value, so one handler
// serves both panels and nothing refers to the parameter c after the return.
void LegEditor::connectPanel(ChampionshipType type, const ChampionshipPanelControls& c)
{
    connect(c.intoChampionshipButton, &QPushButton::clicked, this,
            [this, type] { onMoveIntoChampionship(type); });
    connect(c.backToPoolButton, &QPushButton::clicked, this,
            [this, type] { onMoveBackToPool(type); });
    // The activated signal comes from a user's choice only. When showPanel() sets the index from
    // code no load is started; a signal for every index change would load again from within the
    // display.
    connect(c.savedChampionshipBox, &QComboBox::activated, this,
            [this, type] { onSavedChampionshipChosen(type); });
    connect(c.saveButton, &QPushButton::clicked, this, [this, type] { onSave(type); });
    connect(c.autoFixturesButton, &QPushButton::clicked, this,
            [this, type] { onAutoFixtures(type); });
    connect(c.deleteButton, &QPushButton::clicked, this, [this, type] { onDelete(type); });
}

// Tab order follows the columns from top to bottom; the panel's own controls come after the name.
void LegEditor::setPanelTabOrder(const ChampionshipPanelControls& c,
                                 const QList<QWidget*>& ownControls)
{
    // The controls must all have been created by now, so the panels call this as their last step.
    const QList<QWidget*> order =
        QList<QWidget*>{c.poolList, c.intoChampionshipButton, c.backToPoolButton,
                        c.championshipTeamList, c.nameEdit} +
        ownControls +
        QList<QWidget*>{c.fixtureList, c.autoFixturesButton, c.savedChampionshipBox, c.saveButton,
                        c.deleteButton};
    // Links each widget to the one after it: the league panel's 13 widgets take 12 calls.
    for (qsizetype k = 0; k + 1 < order.size(); ++k)
        setTabOrder(order[k], order[k + 1]);
}

void LegEditor::buildLeaguePanel()
{
    // The texts are matched to the members of PanelCaptions by position. All are strings, so a
    // swapped pair would compile and simply show up in the wrong place.
    const PanelCaptions captions{
        tr("League Details"), tr("Teams in the League"),          tr("Total teams in the League:"),
        tr("Leag&ue:"),       tr("Total matches in the League:"), tr("&Save League"),
        tr("Delete &League")};
    auto* form = new QFormLayout;
    QVBoxLayout* teamsColumn = buildTeamsColumn(league, captions, form);
    // Valid only after buildTeamsColumn(), which creates the frame.
    QFrame* frame = league.frame;

    auto* homeCaption = new QLabel(tr("&Home Team:"), frame);
    auto* awayCaption = new QLabel(tr("A&way Team:"), frame);
    league.homeTeamBox = new ChoiceBox(frame);
    league.awayTeamBox = new ChoiceBox(frame);
    // As with the saved files, a fixed contents length keeps the boxes from changing width as
    // teams come and go.
    for (QComboBox* box : {league.homeTeamBox, league.awayTeamBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
    }
    homeCaption->setBuddy(league.homeTeamBox);
    awayCaption->setBuddy(league.awayTeamBox);
    form->addRow(homeCaption, league.homeTeamBox);
    form->addRow(awayCaption, league.awayTeamBox);
    // Alt+A is Auto Fixtures.
    league.addFixtureButton = new QPushButton(tr("Add &Fixture"), frame);
    // The empty label puts the button in the field column, under the two boxes.
    form->addRow(QString(), league.addFixtureButton);

    buildFixturesAndFileColumns(league, captions, teamsColumn);
    connectPanel(ChampionshipType::League, league);
    // Connected here and not in connectPanel(), because the knock-out panel has no such button.
    connect(league.addFixtureButton, &QPushButton::clicked, this, &LegEditor::onAddFixture);
    setPanelTabOrder(league, {league.homeTeamBox, league.awayTeamBox, league.addFixtureButton});
}

// Builds the knock-out panel in the same order as the league panel, with the size row in place of
// the home and away boxes.
void LegEditor::buildKnockOutPanel()
{
    const PanelCaptions captions{tr("Tournie Details"),
                                 tr("Teams in the Knock Out"),
                                 tr("Total teams currently selected:"),
                                 tr("Knock O&ut:"),
                                 tr("Total number of matches:"),
                                 tr("&Save Knock Out"),
                                 tr("Delete &Knock Out")};
    auto* form = new QFormLayout;
    QVBoxLayout* teamsColumn = buildTeamsColumn(knockOut, captions, form);
    QFrame* frame = knockOut.frame;

    // Kept in the control set because showPanel() passes it to showValue() along with the counter.
    knockOut.sizeCaption = new QLabel(tr("Total number of teams:"), frame);
    knockOut.halveSizeButton = signButton(SignIcon::Minus, tr("Halve the number of teams"), frame);
    knockOut.sizeCounter = boldLabel(QStringLiteral("2"), frame);
    knockOut.sizeCounter->setAlignment(Qt::AlignCenter);
    // Room for three digits keeps the plus button in place when the size goes from 8 to 16.
    knockOut.sizeCounter->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")));
    knockOut.doubleSizeButton = signButton(SignIcon::Plus, tr("Double the number of teams"), frame);
    auto* size = new QHBoxLayout;
    size->addWidget(knockOut.halveSizeButton);
    size->addWidget(knockOut.sizeCounter);
    size->addWidget(knockOut.doubleSizeButton);
    size->addStretch(1);
    form->addRow(knockOut.sizeCaption, size);

    buildFixturesAndFileColumns(knockOut, captions, teamsColumn);
    connectPanel(ChampionshipType::KnockOut, knockOut);
    connect(knockOut.doubleSizeButton, &QPushButton::clicked, this, &LegEditor::onDoubleSize);
    connect(knockOut.halveSizeButton, &QPushButton::clicked, this, &LegEditor::onHalveSize);
    // The size counter is a label and takes no focus, so just the two buttons join the tab order.
    setPanelTabOrder(knockOut, {knockOut.halveSizeButton, knockOut.doubleSizeButton});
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
    // The order matters: onChampionshipTypeChosen() takes row 1 for the knock-out panel.
    championshipTypeBox->addItems({tr("League Championship"), tr("Knock Out Championship")});
    typeCaption->setBuddy(championshipTypeBox);
    auto* type = new QHBoxLayout;
    type->addWidget(headingLabel);
    type->addSpacing(24);
    type->addStretch(1);
    type->addWidget(typeCaption);
    type->addWidget(championshipTypeBox);

    panelStack = new QStackedWidget(this);
    // Both panels must be built before the stack can take their frames, which these calls create.
    buildLeaguePanel();
    buildKnockOutPanel();
    panelStack->addWidget(league.frame);
    panelStack->addWidget(knockOut.frame);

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

    // Joins the chains the panels made for themselves: type box, league panel, knock-out panel,
    // exit button. Tab passes over the panel not on show, because its widgets are hidden.
    setTabOrder(championshipTypeBox, league.poolList);
    setTabOrder(league.deleteButton, knockOut.poolList);
    setTabOrder(knockOut.deleteButton, exitButton);

    connect(championshipTypeBox, &QComboBox::activated, this, &LegEditor::onChampionshipTypeChosen);
    connect(exitButton, &QPushButton::clicked, this, &LegEditor::onExit);
}

// Fills the editor's panels first and then shows both, so that switching the type later needs no
// further load.
void LegEditor::loadPanels()
{
    m_editor.formLoad();
    championshipTypeBox->setCurrentIndex(0);
    // Called by hand, since setting the index from code does not send the activated signal.
    onChampionshipTypeChosen();
    showPanel(ChampionshipType::League);
    showPanel(ChampionshipType::KnockOut);
}

// Copies what the user can choose or type into the panel: selected rows, name, chosen file and,
// for a league, the home and away teams. Lists and counters are left out because the panel is
// their source. A control without a choice gives -1.
void LegEditor::takeInput(ChampionshipType type)
{
    const ChampionshipPanelControls& c = controls(type);
    ChampionshipPanel& p = m_editor.panel(type);
    p.poolCurrent = selectedRow(c.poolList);
    p.teamsCurrent = selectedRow(c.championshipTeamList);
    p.name = c.nameEdit->text();
    p.chosenFile = c.savedChampionshipBox->currentIndex();
    if (type == ChampionshipType::League) {
        p.homeCurrent = league.homeTeamBox->currentIndex();
        p.awayCurrent = league.awayTeamBox->currentIndex();
    }
}

// Writes the panel into its controls, the reverse of takeInput(). It is called after every action,
// so the helpers avoid refilling lists whose entries are the same.
void LegEditor::showPanel(ChampionshipType type)
{
    const ChampionshipPanelControls& c = controls(type);
    const ChampionshipPanel& p = m_editor.panel(type);
    showList(c.poolList, p.pool, p.poolCurrent);
    showList(c.championshipTeamList, p.teams, p.teamsCurrent);
    showValue(c.teamCounter, c.teamCaption, p.teamCounter);
    // Setting an equal text would still move the cursor to the end, so it is skipped.
    if (c.nameEdit->text() != p.name) {
        // The limit has to change before the text, which would otherwise be cut. A loaded name of
        // 25 characters sets it to 25; a later one of 8 brings it back to 20.
        c.nameEdit->setMaxLength(std::max(kNameLength, static_cast<int>(p.name.size())));
        c.nameEdit->setText(p.name);
    }
    // The panel stores no chosen fixture, so the row is taken from the list itself, and read
    // before showList() can clear it. Row 4 survives while at least five lines remain; with three
    // lines it becomes -1.
    showList(c.fixtureList, p.fixtureLines,
             c.fixtureList->currentRow() < p.fixtureLines.size() ? c.fixtureList->currentRow()
                                                                 : -1);
    showValue(c.matchCounter, c.matchCaption, p.matchCounter);
    showBox(c.savedChampionshipBox, p.files, p.chosenFile);
    if (type == ChampionshipType::League) {
        // Both boxes are filled from the league's teams, so a move into or out of the championship
        // changes them as well.
        showBox(league.homeTeamBox, p.teams, p.homeCurrent);
        showBox(league.awayTeamBox, p.teams, p.awayCurrent);
    } else {
        showValue(knockOut.sizeCounter, knockOut.sizeCaption, p.knockOutSize);
    }
}

void LegEditor::onChampionshipTypeChosen()
{
    // Any index other than 1, including -1, shows the league panel.
    panelStack->setCurrentWidget(championshipTypeBox->currentIndex() == 1 ? knockOut.frame
                                                                          : league.frame);
}

void LegEditor::onExit()
{
    // Closes the dialog without taking input or saving.
    reject();
}

void LegEditor::onMoveIntoChampionship(ChampionshipType type)
{
    // Brings over the selected pool row, which decides the team that moves.
    takeInput(type);
    m_editor.panel(type).moveIntoChampionship();
    showPanel(type);
}

void LegEditor::onMoveBackToPool(ChampionshipType type)
{
    // Here the selected row of the championship list decides.
    takeInput(type);
    m_editor.panel(type).moveToPool();
    showPanel(type);
}

// Takes no type, as only the knock-out panel has a size. The input is still taken first, so that
// showing the panel again does not undo a name just typed.
void LegEditor::onDoubleSize()
{
    takeInput(ChampionshipType::KnockOut);
    m_editor.panel(ChampionshipType::KnockOut).doubleSize();
    showPanel(ChampionshipType::KnockOut);
}

void LegEditor::onHalveSize()
{
    takeInput(ChampionshipType::KnockOut);
    m_editor.panel(ChampionshipType::KnockOut).halveSize();
    showPanel(ChampionshipType::KnockOut);
}

void LegEditor::onSavedChampionshipChosen(ChampionshipType type)
{
    // The editor is told only the type; the file chosen in the box reaches it through the panel's
    // chosenFile.
    takeInput(type);
    m_editor.load(type);
    showPanel(type);
}

void LegEditor::onSave(ChampionshipType type)
{
    // Brings over the typed name, which is not stored in the panel while the user is typing.
    takeInput(type);
    m_editor.save(type);
    showPanel(type);
}

void LegEditor::onAddFixture()
{
    // The home and away choices reach the editor this way, since addFixture() has no parameters.
    takeInput(ChampionshipType::League);
    m_editor.addFixture();
    showPanel(ChampionshipType::League);
}

void LegEditor::onAutoFixtures(ChampionshipType type)
{
    // Keeps the typed name and the selections, which the display afterwards would otherwise
    // replace with older ones.
    takeInput(type);
    m_editor.autoFixtures(type);
    showPanel(type);
}

void LegEditor::onDelete(ChampionshipType type)
{
    // Puts the chosen file and the name into the panel before the editor acts on them.
    takeInput(type);
    m_editor.deleteChampionship(type);
    showPanel(type);
}

} // namespace tarnwick
