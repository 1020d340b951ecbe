#include "friendly/ui/settings.h"

#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "friendly/ui/selection.h"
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

Settings::Settings(Services& services, CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition)
{
    setWindowTitle(tr("Tarnwick Settings"));
    buildControls();
    Form_Load();
}

void Settings::buildControls()
{
    const auto box = [this] {
        auto* combo = new QComboBox(this);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(22);
        return combo;
    };
    Combo1 = box();
    Combo2 = box();
    Combo3 = box();
    Combo5 = box();
    Combo4 = box();
    Combo5->addItems(weatherConditions());
    Combo4->addItems({SimulationType::Instant, SimulationType::Full});

    Label4 = new QLabel(tr("Select Your Team:"), this);
    Label11 = new QLabel(tr("Select Your Opposition:"), this);
    Label2 = new QLabel(tr("Match Venue (Stadium/Ground):"), this);
    Label14 = new QLabel(tr("Weather Condition:"), this);
    Label3 = new QLabel(tr("Match Simulation Type:"), this);
    Label19 = new QLabel(tr("Match Result Decider:"), this);
    Label4->setBuddy(Combo1);
    Label11->setBuddy(Combo2);
    Label2->setBuddy(Combo3);
    Label14->setBuddy(Combo5);
    Label3->setBuddy(Combo4);

    Check1 = new QCheckBox(tr("Extra Time (Golden Goal)"), this);
    Check2 = new QCheckBox(tr("Penalty Shoot Out"), this);
    Check2->setEnabled(false);
    Check1->setAccessibleDescription(Label19->text());
    Check2->setAccessibleDescription(Label19->text());
    auto* decider = new QVBoxLayout;
    decider->setSpacing(4);
    decider->addWidget(Check1);
    decider->addWidget(Check2);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(10);
    form->setHorizontalSpacing(12);
    form->addRow(Label4, Combo1);
    form->addRow(Label11, Combo2);
    form->addRow(Label2, Combo3);
    form->addRow(Label14, Combo5);
    form->addRow(Label3, Combo4);
    form->addRow(Label19, decider);

    auto* buttons = new QDialogButtonBox(this);
    Command1 = buttons->addButton(tr("&Continue >>"), QDialogButtonBox::AcceptRole);
    Command2 = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    Command1->setDefault(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 16);
    outer->setSpacing(18);
    outer->addLayout(form);
    outer->addStretch(1);
    outer->addWidget(buttons);

    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, Combo3);
    setTabOrder(Combo3, Combo5);
    setTabOrder(Combo5, Combo4);
    setTabOrder(Combo4, Check1);
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Command1);
    setTabOrder(Command1, Command2);

    // activated covers every choice by the user, also of the item already shown.
    connect(Combo1, &QComboBox::activated, this, &Settings::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Settings::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &Settings::Combo3_Click);
    connect(Check1, &QCheckBox::toggled, this, &Settings::Check1_Click);
    connect(Command1, &QPushButton::clicked, this, &Settings::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Settings::Command2_Click);
}

void Settings::Form_Load()
{
    const QString stadiumPath = StadiumList::path(m_services.programFolder);
    if (UnicodeTextFile::exists(stadiumPath)) {
        try {
            m_stadiums = StadiumList::read(stadiumPath).stadiums;
        } catch (const FileError& e) {
            m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
        }
    }
    for (const StadiumRecord& s : m_stadiums)
        Combo3->addItem(s.name);

    const QStringList teams = readTeamList(m_services.programFolder);
    Combo1->addItems(teams);
    Combo2->addItems(teams);
    m_teams = TeamChoice(teams);
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    Combo3->setCurrentIndex(-1);
    if (teams.size() >= 2) {
        Combo1->setCurrentIndex(0);
        Combo1_Click();
        Combo2->setCurrentIndex(1);
        Combo2_Click();
    }
    if (!m_stadiums.isEmpty()) {
        Combo3->setCurrentIndex(0);
        Combo3_Click();
    }
    Combo4->setCurrentIndex(0);
    Combo5->setCurrentIndex(0);
}

void Settings::showTeamChoice()
{
    Combo1->setCurrentIndex(m_teams.index(0));
    Combo2->setCurrentIndex(m_teams.index(1));
}

void Settings::Combo1_Click()
{
    m_teams.choose(0, Combo1->currentIndex());
    showTeamChoice();
}

void Settings::Combo2_Click()
{
    m_teams.choose(1, Combo2->currentIndex());
    showTeamChoice();
}

void Settings::Combo3_Click()
{
    m_venue = Combo3->currentIndex();
}

void Settings::Check1_Click()
{
    if (Check1->isChecked()) {
        Check2->setEnabled(true);
    } else {
        Check2->setChecked(false);
        Check2->setEnabled(false);
    }
}

SelectionRequest Settings::selectionRequest() const
{
    return {Combo1->currentText(), Combo2->currentText(), 0};
}

MatchSettings Settings::matchSettings() const
{
    MatchSettings s;
    if (m_venue >= 0 && m_venue < m_stadiums.size()) {
        const StadiumRecord& venue = m_stadiums.at(m_venue);
        s.stadium = venue.name;
        s.city = venue.city;
        s.capacity = venue.capacity;
    }
    s.weather = Combo5->currentText();
    s.simulationType = Combo4->currentText();
    s.extraTime = Check1->isChecked();
    s.shootOut = Check2->isChecked();
    return s;
}

void Settings::Command1_Click()
{
    if (Combo1->currentText().isEmpty() || Combo2->currentText().isEmpty() ||
        Combo3->currentText().isEmpty()) {
        m_services.dialogs.message(tr("Please make all the settings properly"),
                                   MessageStyle::Information);
        return;
    }
    // The team selection window belongs to the opening window, as every window does; this
    // dialog waits behind it and closes once it has gone.
    QPointer<Selection> selection = new Selection(m_services, m_competition, selectionRequest(),
                                                  matchSettings(), m_noBookkeeping, parentWidget());
    selection->exec();
    delete selection;
    accept();
}

void Settings::Command2_Click()
{
    reject();
}

} // namespace tarnwick
