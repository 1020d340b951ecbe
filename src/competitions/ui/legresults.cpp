/*
 * Shows the stored results of one competition as list rows and writes those same lines to an HTML
 * page on request. The constructor builds the widgets and then reads the results once; a save uses
 * the lines kept from that read and does not go back to the results file. A FileError from reading
 * or writing ends in a message box and leaves the dialog open.
 */
#include "competitions/ui/legresults.h"

#include "competitions/data/resultcommit.h"
#include "competitions/logic/resultspage.h"
#include "competitions/ui/viewheading.h"
#include "look/enterkey.h"
#include "look/titlewidth.h"
#include "match/engine/reportpage.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

LegResults::LegResults(Services& services, const CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition)
{
    setWindowTitle(tr("Tarnwick League/Tournament Results"));
    // The list alone would leave the long title cut.
    setMinimumWidth(titleBarWidth(*this));
    pressOnlyFocusedButtonOnEnter(this);
    headingLabel = viewHeading(tr("Tarnwick League Results"), this);
    resultList = new QListWidget(this);
    // Sized from the font, about 48 average characters by 18 lines, so the minimum grows with
    // larger text.
    resultList->setMinimumSize(resultList->fontMetrics().averageCharWidth() * 48,
                               resultList->fontMetrics().height() * 18);

    saveButton = new QPushButton(tr("&Save"), this);
    closeButton = new QPushButton(tr("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(12);
    outer->addWidget(headingLabel);
    outer->addWidget(resultList, 1);
    outer->addLayout(buttons);

    setTabOrder(resultList, saveButton);
    setTabOrder(saveButton, closeButton);
    connect(saveButton, &QPushButton::clicked, this, &LegResults::onSave);
    connect(closeButton, &QPushButton::clicked, this, &LegResults::onClose);
    // Must stay last: it writes to the heading, the list and the Save button made above.
    loadResults();
}

void LegResults::loadResults()
{
    headingLabel->setText(resultsHeading(m_competition.name));
    // The heading names the list for a screen reader. It is no buddy of the list: a buddy's
    // text takes '&' as an access key, and the competition's name may hold one.
    resultList->setAccessibleName(headingLabel->text());
    try {
        // Comes before the read, so the lines shown are those left once it has run.
        completeInterruptedResults(m_services.programFolder, m_competition.mode);
        m_lines = readResultLines(m_services.programFolder, m_competition);
    } catch (const FileError& e) {
        // With no lines the list stays empty, which also leaves Save disabled below.
        m_lines.clear();
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
    resultList->addItems(m_lines);
    saveButton->setEnabled(resultList->count() > 0);
}

void LegResults::onSave()
{
    const QString heading = headingLabel->text();
    const QString fileName = ExportDialog(m_services.dialogs, heading);
    // An empty name means there is no file to write, so the dialog stays as it was.
    if (fileName.isEmpty())
        return;
    try {
        ReportPage::write(fileName, ReportPage::kResultsTitle, resultsPageBody(heading, m_lines),
                          m_services.reportWebAddress);
    } catch (const FileError& e) {
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
}

void LegResults::onClose()
{
    reject();
}

} // namespace tarnwick
