/*
 * Loads the scorers once, as the window is built, and hands them to the base class as ready texts
 * to page through. A failed load still reaches setRows, with an empty list.
 */
#include "competitions/ui/topscorers.h"

#include "competitions/data/resultcommit.h"
#include "competitions/logic/scorerlist.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"

#include <QLabel>
#include <QPushButton>

namespace tarnwick {

TopScorers::TopScorers(Services& services, const CompetitionState& competition, QWidget* parent)
    : PagedTable(tr("Tarnwick Top Goal Scorers"), tr("Tarnwick Goal Scorers"),
                 {tr("Rank"), tr("Player"), tr("Team"), tr("Goals")}, {1, 2}, parent),
      m_services(services), m_competition(competition)
{
    scorersCloseButton = closeButton;
    connect(scorersCloseButton, &QPushButton::clicked, this, &TopScorers::onClose);
    loadScorers();
}

void TopScorers::loadScorers()
{
    headingLabel->setText(scorersHeading(m_competition.name));
    QList<ScorerRecord> scorers;
    try {
        completeInterruptedResults(m_services.programFolder, m_competition.mode);
        // If this throws, scorers is never assigned and stays empty, while the heading, built from
        // the name alone, remains.
        scorers = readScorerList(m_services.programFolder, m_competition);
    } catch (const FileError& e) {
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
    QList<QStringList> rows;
    // Ranks count from 1 across pages: index 15 gets rank 16 and opens the second page.
    for (int i = 0; i < scorers.size(); ++i)
        rows << scorerRowTexts(i + 1, scorers.at(i));
    setRows(rows);
}

void TopScorers::onClose()
{
    reject();
}

} // namespace tarnwick
