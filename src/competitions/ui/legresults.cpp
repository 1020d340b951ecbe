#include "competitions/ui/legresults.h"

#include "competitions/data/resultcommit.h"
#include "competitions/logic/resultspage.h"
#include "competitions/ui/viewheading.h"
#include "look/enterkey.h"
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
    pressOnlyFocusedButtonOnEnter(this);
    Label1 = viewHeading(tr("Tarnwick League Results"), this);
    List1 = new QListWidget(this);
    List1->setMinimumSize(List1->fontMetrics().averageCharWidth() * 48,
                          List1->fontMetrics().height() * 18);

    Command2 = new QPushButton(tr("&Save"), this);
    Command1 = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    buttons->addWidget(Command1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(12);
    outer->addWidget(Label1);
    outer->addWidget(List1, 1);
    outer->addLayout(buttons);

    setTabOrder(List1, Command2);
    setTabOrder(Command2, Command1);
    connect(Command2, &QPushButton::clicked, this, &LegResults::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &LegResults::Command1_Click);
    Form_Load();
}

void LegResults::Form_Load()
{
    Label1->setText(resultsHeading(m_competition.name));
    // The heading names the list for a screen reader. It is no buddy of the list: a buddy's
    // text takes '&' as an access key, and the competition's name may hold one.
    List1->setAccessibleName(Label1->text());
    try {
        completeInterruptedResults(m_services.programFolder, m_competition.mode);
        m_lines = readResultLines(m_services.programFolder, m_competition);
    } catch (const FileError& e) {
        m_lines.clear();
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
    List1->addItems(m_lines);
    Command2->setEnabled(List1->count() > 0);
}

void LegResults::Command2_Click()
{
    const QString heading = Label1->text();
    const QString fileName = ExportDialog(m_services.dialogs, heading);
    if (fileName.isEmpty())
        return;
    try {
        ReportPage::write(fileName, ReportPage::kResultsTitle, resultsPageBody(heading, m_lines),
                          m_services.reportWebAddress);
    } catch (const FileError& e) {
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
}

void LegResults::Command1_Click()
{
    reject();
}

} // namespace tarnwick
