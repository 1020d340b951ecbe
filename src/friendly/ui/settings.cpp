/*
 * Collects the choices for a friendly match and passes them to the team selection window. The
 * constructor builds the controls, then fills them from the stadium and team files and picks
 * defaults through the same handlers that serve the user. TeamChoice holds the two team indexes
 * and the boxes mirror it, while m_venue records the stadium whose details go into the match
 * settings. Continue runs the selection window while this dialog waits, then closes this one too.
 */
#include "friendly/ui/settings.h"

#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "friendly/ui/selection.h"
#include "look/choicebox.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

// The controls must exist before loadChoices, which adds items to them and calls the handlers. The
// parent also becomes the owner of the selection window in onContinue.
Settings::Settings(Services& services, CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition)
{
    setWindowTitle(tr("Tarnwick Settings"));
    buildControls();
    loadChoices();
}

void Settings::buildControls()
{
    const auto box = [this] {
        auto* combo = new ChoiceBox(this);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(22);
        return combo;
    };
    teamBox = box();
    oppositionBox = box();
    venueBox = box();
    weatherBox = box();
    simulationTypeBox = box();
    // These two lists don't depend on the program folder's files; teams and venues are added in
    // loadChoices.
    weatherBox->addItems(weatherConditions());
    simulationTypeBox->addItems({SimulationType::Instant, SimulationType::Full});

    teamLabel = new QLabel(tr("Select Your &Team:"), this);
    oppositionLabel = new QLabel(tr("Select Your &Opposition:"), this);
    venueLabel = new QLabel(tr("Match &Venue (Stadium/Ground):"), this);
    weatherLabel = new QLabel(tr("&Weather Condition:"), this);
    simulationTypeLabel = new QLabel(tr("Match &Simulation Type:"), this);
    resultDeciderLabel = new QLabel(tr("Match Result Decider:"), this);
    teamLabel->setBuddy(teamBox);
    oppositionLabel->setBuddy(oppositionBox);
    venueLabel->setBuddy(venueBox);
    weatherLabel->setBuddy(weatherBox);
    simulationTypeLabel->setBuddy(simulationTypeBox);

    extraTimeCheckBox = new QCheckBox(tr("&Extra Time (Golden Goal)"), this);
    shootOutCheckBox = new QCheckBox(tr("&Penalty Shoot Out"), this);
    // Matches the unchecked extra time box: toggled fires only on a change, so the handler doesn't
    // set this initial state.
    shootOutCheckBox->setEnabled(false);
    // The caption covers two check boxes and can't be the buddy of both, so a screen reader gets
    // it as their description.
    extraTimeCheckBox->setAccessibleDescription(resultDeciderLabel->text());
    shootOutCheckBox->setAccessibleDescription(resultDeciderLabel->text());
    auto* decider = new QVBoxLayout;
    decider->setSpacing(4);
    decider->addWidget(extraTimeCheckBox);
    decider->addWidget(shootOutCheckBox);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(10);
    form->setHorizontalSpacing(12);
    form->addRow(teamLabel, teamBox);
    form->addRow(oppositionLabel, oppositionBox);
    form->addRow(venueLabel, venueBox);
    form->addRow(weatherLabel, weatherBox);
    form->addRow(simulationTypeLabel, simulationTypeBox);
    form->addRow(resultDeciderLabel, decider);

    auto* buttons = new QDialogButtonBox(this);
    // The roles only arrange the buttons. The button box's own accepted and rejected signals are
    // not connected, so the dialog closes only where a handler calls accept or reject.
    continueButton = buttons->addButton(tr("&Continue >>"), QDialogButtonBox::AcceptRole);
    closeButton = buttons->addButton(tr("C&lose"), QDialogButtonBox::RejectRole);
    continueButton->setDefault(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 16);
    outer->setSpacing(18);
    outer->addLayout(form);
    outer->addStretch(1);
    outer->addWidget(buttons);

    setTabOrder(teamBox, oppositionBox);
    setTabOrder(oppositionBox, venueBox);
    setTabOrder(venueBox, weatherBox);
    setTabOrder(weatherBox, simulationTypeBox);
    setTabOrder(simulationTypeBox, extraTimeCheckBox);
    setTabOrder(extraTimeCheckBox, shootOutCheckBox);
    setTabOrder(shootOutCheckBox, continueButton);
    setTabOrder(continueButton, closeButton);

    // activated covers every choice by the user, also of the item already shown.
    connect(teamBox, &QComboBox::activated, this, &Settings::onTeamChosen);
    connect(oppositionBox, &QComboBox::activated, this, &Settings::onOppositionChosen);
    connect(venueBox, &QComboBox::activated, this, &Settings::onVenueChosen);
    connect(extraTimeCheckBox, &QCheckBox::toggled, this, &Settings::onExtraTimeToggled);
    connect(continueButton, &QPushButton::clicked, this, &Settings::onContinue);
    connect(closeButton, &QPushButton::clicked, this, &Settings::onClose);
}

// Sets starting choices with setCurrentIndex, which doesn't emit activated; each handler is
// therefore called by hand afterwards, or TeamChoice and m_venue would stay at -1.
void Settings::loadChoices()
{
    const QString stadiumPath = StadiumList::path(m_services.programFolder);
    // A missing file gives an empty venue list without a message, a failed read gives one with a
    // message. The dialog still opens in both cases, but onContinue refuses an empty venue.
    if (UnicodeTextFile::exists(stadiumPath)) {
        try {
            m_stadiums = StadiumList::read(stadiumPath).stadiums;
        } catch (const FileError& e) {
            m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
        }
    }
    for (const StadiumRecord& s : m_stadiums)
        venueBox->addItem(s.name);

    // Both boxes and TeamChoice get the same list in the same order, so one index means the same
    // team in all three.
    const QStringList teams = readTeamList(m_services.programFolder);
    teamBox->addItems(teams);
    oppositionBox->addItems(teams);
    m_teams = TeamChoice(teams);
    // Filling a box selects its first item, while the new TeamChoice starts at -1 for both;
    // clearing the boxes makes them agree.
    teamBox->setCurrentIndex(-1);
    oppositionBox->setCurrentIndex(-1);
    venueBox->setCurrentIndex(-1);
    // Two teams are needed for a pair of defaults. With fewer, both boxes stay without a choice.
    if (teams.size() >= 2) {
        teamBox->setCurrentIndex(0);
        onTeamChosen();
        oppositionBox->setCurrentIndex(1);
        onOppositionChosen();
    }
    if (!m_stadiums.isEmpty()) {
        venueBox->setCurrentIndex(0);
        onVenueChosen();
    }
    simulationTypeBox->setCurrentIndex(0);
    weatherBox->setCurrentIndex(0);
}

// Writes both boxes because a choice in one may have moved the other. setCurrentIndex doesn't emit
// activated, so this doesn't call the handlers again.
void Settings::showTeamChoice()
{
    teamBox->setCurrentIndex(m_teams.index(0));
    oppositionBox->setCurrentIndex(m_teams.index(1));
}

// With teams A, B, C and C as the opposition, choosing C here moves the opposition to (2 + 1) % 3
// = 0, which is A.
void Settings::onTeamChosen()
{
    m_teams.choose(0, teamBox->currentIndex());
    showTeamChoice();
}

void Settings::onOppositionChosen()
{
    m_teams.choose(1, oppositionBox->currentIndex());
    showTeamChoice();
}

void Settings::onVenueChosen()
{
    // matchSettings looks up the stadium by this index, not by the box, so code that changes the
    // box must call this handler as well.
    m_venue = venueBox->currentIndex();
}

void Settings::onExtraTimeToggled()
{
    if (extraTimeCheckBox->isChecked()) {
        shootOutCheckBox->setEnabled(true);
    } else {
        // A disabled check box keeps its tick, and matchSettings reads the tick alone; without
        // clearing it, a shoot-out would be reported with extra time off.
        shootOutCheckBox->setChecked(false);
        shootOutCheckBox->setEnabled(false);
    }
}

SelectionRequest Settings::selectionRequest() const
{
    return {teamBox->currentText(), oppositionBox->currentText(), 0};
}

MatchSettings Settings::matchSettings() const
{
    MatchSettings s;
    // Without a valid venue, the stadium, city and capacity keep the defaults of MatchSettings.
    if (m_venue >= 0 && m_venue < m_stadiums.size()) {
        const StadiumRecord& venue = m_stadiums.at(m_venue);
        s.stadium = venue.name;
        s.city = venue.city;
        s.capacity = venue.capacity;
    }
    s.weather = weatherBox->currentText();
    s.simulationType = simulationTypeBox->currentText();
    s.extraTime = extraTimeCheckBox->isChecked();
    s.shootOut = shootOutCheckBox->isChecked();
    return s;
}

void Settings::onContinue()
{
    // A box without a choice has an empty text. Weather and simulation type are not tested, as
    // loadChoices preselects their first items.
    if (teamBox->currentText().isEmpty() || oppositionBox->currentText().isEmpty() ||
        venueBox->currentText().isEmpty()) {
        m_services.dialogs.message(tr("Please make all the settings properly"),
                                   MessageStyle::Information);
        return;
    }
    // The team selection window belongs to the opening window, as every window does; this
    // dialog waits behind it and closes once it has gone.
    QPointer<Selection> selection = new Selection(m_services, m_competition, selectionRequest(),
                                                  matchSettings(), m_noBookkeeping, parentWidget());
    // Blocks until the selection window closes. That window holds references to m_noBookkeeping
    // and the competition, so this dialog must stay alive meanwhile. The result is not used:
    // cancelling there closes this dialog as well.
    selection->exec();
    delete selection;
    accept();
}

void Settings::onClose()
{
    reject();
}

} // namespace tarnwick
