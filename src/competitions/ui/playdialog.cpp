/*
 * Lets the user pick a competition file, shows its fixtures and plays a chosen range of them one
 * after another. Choosing a file refills m_fixtures, the list and both range boxes together and
 * puts the competition's name into the shared CompetitionState. Continue then walks the range and
 * opens a modal Selection for each step that carries a request. The bookkeeping object serves all
 * these matches and can call back to reload a file by name.
 */
#include "competitions/ui/playdialog.h"

#include "competitions/data/resultcommit.h"
#include "competitions/logic/walk.h"
#include "data/unicodetextfile.h"
#include "friendly/ui/selection.h"
#include "look/choicebox.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/folderlisting.h"
#include "platform/namepath.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace tarnwick {

// The kind argument is moved from, so the body reads m_kind instead. The callback handed to
// m_bookkeeping captures this, so it must not run once the dialog is gone.
PlayDialog::PlayDialog(Services& services, CompetitionState& competition, PlayDialogKind kind,
                       QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition), m_kind(std::move(kind)),
      m_bookkeeping(services.programFolder, competition, services.dialogs,
                    [this](const QString& fileName) { PlayDialogReload(fileName); })
{
    setWindowTitle(m_kind.caption);

    fileBox = new ChoiceBox(this);
    // The width comes from a fixed number of characters, so a long file name does not widen the
    // dialog.
    fileBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fileBox->setMinimumContentsLength(24);
    fixtureList = new QListWidget(this);
    fixtureList->setMinimumWidth(fixtureList->fontMetrics().horizontalAdvance(QLatin1Char('M')) *
                                 30);
    fixtureList->setMinimumHeight(fixtureList->fontMetrics().height() * 12);
    rangeStartBox = new ChoiceBox(this);
    rangeEndBox = new ChoiceBox(this);
    for (QComboBox* box : {rangeStartBox, rangeEndBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(5);
    }
    simulationTypeBox = new ChoiceBox(this);
    // The item texts are also the values: onContinue() copies the current text into the match
    // settings.
    simulationTypeBox->addItems({SimulationType::Instant, SimulationType::Full});

    auto* loadCaption = new QLabel(m_kind.loadLabel, this);
    auto* fixturesCaption = new QLabel(m_kind.listLabel, this);
    auto* rangeCaption = new QLabel(tr("&Play Matches:"), this);
    auto* toCaption = new QLabel(tr("&To"), this);
    auto* simulationCaption = new QLabel(tr("Match &Simulation Type:"), this);
    loadCaption->setBuddy(fileBox);
    fixturesCaption->setBuddy(fixtureList);
    // An item view does not take its name from the label that points at it.
    fixtureList->setAccessibleName(QString(m_kind.listLabel).remove(QLatin1Char('&')).chopped(1));
    rangeCaption->setBuddy(rangeStartBox);
    toCaption->setBuddy(rangeEndBox);
    simulationCaption->setBuddy(simulationTypeBox);

    toCaption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A kerned pair such as "To" is measured narrower than its mnemonic text is drawn.
    toCaption->setMinimumWidth(toCaption->sizeHint().width() +
                               toCaption->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    auto* range = new QHBoxLayout;
    range->setSpacing(8);
    range->addWidget(rangeStartBox);
    range->addWidget(toCaption);
    range->addWidget(rangeEndBox);
    range->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(loadCaption, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(fileBox, 0, 1);
    grid->addWidget(fixturesCaption, 1, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(fixtureList, 1, 1);
    grid->addWidget(rangeCaption, 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(range, 2, 1);
    grid->addWidget(simulationCaption, 3, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(simulationTypeBox, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    // Neither role closes the dialog by itself; both buttons act through the clicked connections
    // below.
    continueButton = buttons->addButton(tr("&Continue >>"), QDialogButtonBox::ActionRole);
    closeButton = buttons->addButton(tr("Cl&ose"), QDialogButtonBox::RejectRole);
    continueButton->setDefault(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 16, 18, 14);
    outer->setSpacing(14);
    outer->addLayout(grid);
    outer->addWidget(buttons);

    setTabOrder(fileBox, fixtureList);
    setTabOrder(fixtureList, rangeStartBox);
    setTabOrder(rangeStartBox, rangeEndBox);
    setTabOrder(rangeEndBox, simulationTypeBox);
    setTabOrder(simulationTypeBox, continueButton);
    setTabOrder(continueButton, closeButton);

    // activated fires for the user's choices only, not for setCurrentIndex(). Code that selects a
    // file itself therefore has to call onFileChosen() as well.
    connect(fileBox, &QComboBox::activated, this, &PlayDialog::onFileChosen);
    connect(continueButton, &QPushButton::clicked, this, &PlayDialog::onContinue);
    connect(closeButton, &QPushButton::clicked, this, &PlayDialog::onClose);

    // Needs the finished controls, since it fills the boxes and may load a file at once.
    listFilesAndLoadFirst();
}

void PlayDialog::listFilesAndLoadFirst()
{
    const QString folder = competitionFolder(m_services.programFolder, m_kind.mode);
    fileBox->addItems(listFolder(folder, QLatin1Char('*') + m_kind.extension));
    if (fileBox->count() > 0) {
        fileBox->setCurrentIndex(0);
        onFileChosen(0);
    }
    simulationTypeBox->setCurrentIndex(simulationTypeBox->findText(SimulationType::Instant));
}

// The list, the range boxes and m_fixtures are emptied together, because a number in a range box
// stands for a position in m_fixtures.
void PlayDialog::clearFixtures()
{
    fixtureList->clear();
    rangeStartBox->clear();
    rangeEndBox->clear();
    m_fixtures.clear();
}

void PlayDialog::onFileChosen(int index)
{
    const QString entry = fileBox->itemText(index);
    const std::optional<QString> path =
        nameToPath(competitionFolder(m_services.programFolder, m_kind.mode), entry);
    if (!path || !UnicodeTextFile::exists(*path))
        return;
    // The file is read into a local first, so the old fixtures are replaced only after the whole
    // read has succeeded.
    PlayFile file;
    try {
        completeInterruptedResults(m_services.programFolder, m_kind.mode);
        file = readPlayFile(*path, m_kind.mode);
    } catch (const FileError& e) {
        // Nothing of this file is shown, so nothing can be played under another file's name.
        clearFixtures();
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
        return;
    }
    clearFixtures();
    // Set before competitionLoaded() is emitted, so a listener already finds the new name.
    m_competition.name = file.name;
    m_fixtures = std::move(file.fixtures);
    // Numbering starts at 1: m_fixtures.at(0) is shown as fixture 1, and the range boxes below
    // offer the same numbers.
    for (qsizetype r = 0; r < m_fixtures.size(); ++r)
        fixtureList->addItem(fixtureLine(static_cast<int>(r + 1), m_fixtures.at(r)));
    for (qsizetype n = 1; n <= m_fixtures.size(); ++n) {
        const QString number = QString::number(n);
        rangeStartBox->addItem(number);
        rangeEndBox->addItem(number);
    }
    if (rangeStartBox->count() > 0)
        rangeStartBox->setCurrentIndex(0);
    // The range starts out as the first two fixtures: ten fixtures give 1 to 2, a single one gives
    // 1 to 1, and none leaves both boxes empty.
    if (rangeEndBox->count() > 0)
        rangeEndBox->setCurrentIndex(rangeEndBox->count() > 1 ? 1 : 0);
    // True only for a load before the first show, which tells showEvent() to repeat the signal.
    m_loadedUnseen = !m_shown;
    emit competitionLoaded();
}

void PlayDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_shown = true;
    // The first load runs while the dialog is being created, before its owner can listen.
    if (m_loadedUnseen) {
        // Cleared first, so hiding and showing the dialog again does not repeat the signal.
        m_loadedUnseen = false;
        emit competitionLoaded();
    }
}

// Selects the named file and reads it again, even if it is already the current one. A name that is
// not in the box changes nothing.
void PlayDialog::PlayDialogReload(const QString& fileName)
{
    const int index = fileBox->findText(fileName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    fileBox->setCurrentIndex(index);
    onFileChosen(index);
}

void PlayDialog::onContinue()
{
    // Yields either a walk or the text saying why none can start. The range is taken from the
    // boxes here, so a reload that refills them during play does not alter it.
    std::variant<MatchWalk, QString> begun = MatchWalk::begin(
        fileBox->currentIndex() >= 0, rangeStartBox->currentText(), rangeEndBox->currentText());
    if (const QString* problem = std::get_if<QString>(&begun)) {
        m_services.dialogs.message(*problem, MessageStyle::Information);
        return;
    }
    MatchWalk walk = std::get<MatchWalk>(begun);
    MatchSettings settings;
    settings.simulationType = simulationTypeBox->currentText();
    // The team selection and match windows belong to the opening window, as this dialog does.
    QWidget* owner = parentWidget();
    for (; !walk.atEnd(); walk.advance()) {
        // m_fixtures is passed anew at each step because a reload during the previous match may
        // have replaced its contents.
        const WalkStep step = walk.step(m_fixtures);
        if (step.message) {
            m_services.dialogs.message(*step.message, MessageStyle::Information);
            // A step with a message is not played; the walk moves on to the next one.
            continue;
        }
        // Neither a message nor a request ends the walk.
        if (!step.request)
            break;
        m_bookkeeping.beginMatch();
        // The owner is the window's parent and could delete it while exec() runs. The QPointer is
        // then null and the delete below does nothing.
        QPointer<Selection> selection =
            new Selection(m_services, m_competition, *step.request, settings, m_bookkeeping, owner);
        selection->exec();
        delete selection;
        // Its one message has been shown; the fixtures after it wait until the fault is mended.
        if (m_bookkeeping.storeFailed())
            break;
    }
}

void PlayDialog::onClose()
{
    // Closes with the Rejected result, as Escape does.
    reject();
}

} // namespace tarnwick
