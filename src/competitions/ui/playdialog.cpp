#include "competitions/ui/playdialog.h"

#include "competitions/data/resultcommit.h"
#include "competitions/logic/walk.h"
#include "data/unicodetextfile.h"
#include "friendly/ui/selection.h"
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

PlayDialog::PlayDialog(Services& services, CompetitionState& competition, PlayDialogKind kind,
                       QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition), m_kind(std::move(kind)),
      m_bookkeeping(services.programFolder, competition, services.dialogs,
                    [this](const QString& fileName) { PlayDialogReload(fileName); })
{
    setWindowTitle(m_kind.caption);

    Combo1 = new QComboBox(this);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo1->setMinimumContentsLength(24);
    List1 = new QListWidget(this);
    List1->setMinimumWidth(List1->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
    List1->setMinimumHeight(List1->fontMetrics().height() * 12);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    for (QComboBox* box : {Combo2, Combo3}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(5);
    }
    Combo4 = new QComboBox(this);
    Combo4->addItems({SimulationType::Instant, SimulationType::Full});

    auto* label1 = new QLabel(m_kind.loadLabel, this);
    auto* label2 = new QLabel(m_kind.listLabel, this);
    auto* label3 = new QLabel(tr("&Play Matches:"), this);
    auto* label4 = new QLabel(tr("&To"), this);
    auto* label5 = new QLabel(tr("Match &Simulation Type:"), this);
    label1->setBuddy(Combo1);
    label2->setBuddy(List1);
    // An item view does not take its name from the label that points at it.
    List1->setAccessibleName(QString(m_kind.listLabel).remove(QLatin1Char('&')).chopped(1));
    label3->setBuddy(Combo2);
    label4->setBuddy(Combo3);
    label5->setBuddy(Combo4);

    label4->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A kerned pair such as "To" is measured narrower than its mnemonic text is drawn.
    label4->setMinimumWidth(label4->sizeHint().width() +
                            label4->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    auto* range = new QHBoxLayout;
    range->setSpacing(8);
    range->addWidget(Combo2);
    range->addWidget(label4);
    range->addWidget(Combo3);
    range->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(label1, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(label2, 1, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(List1, 1, 1);
    grid->addWidget(label3, 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addLayout(range, 2, 1);
    grid->addWidget(label5, 3, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Combo4, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    Command2 = buttons->addButton(tr("&Continue >>"), QDialogButtonBox::ActionRole);
    Command1 = buttons->addButton(tr("Cl&ose"), QDialogButtonBox::RejectRole);
    Command2->setDefault(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 16, 18, 14);
    outer->setSpacing(14);
    outer->addLayout(grid);
    outer->addWidget(buttons);

    setTabOrder(Combo1, List1);
    setTabOrder(List1, Combo2);
    setTabOrder(Combo2, Combo3);
    setTabOrder(Combo3, Combo4);
    setTabOrder(Combo4, Command2);
    setTabOrder(Command2, Command1);

    connect(Combo1, &QComboBox::activated, this, &PlayDialog::Combo1_Click);
    connect(Command2, &QPushButton::clicked, this, &PlayDialog::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &PlayDialog::Command1_Click);

    Form_Load();
}

void PlayDialog::Form_Load()
{
    const QString folder = competitionFolder(m_services.programFolder, m_kind.mode);
    Combo1->addItems(listFolder(folder, QLatin1Char('*') + m_kind.extension));
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        Combo1_Click(0);
    }
    Combo4->setCurrentIndex(Combo4->findText(SimulationType::Instant));
}

void PlayDialog::clearFixtures()
{
    List1->clear();
    Combo2->clear();
    Combo3->clear();
    m_fixtures.clear();
}

void PlayDialog::Combo1_Click(int index)
{
    const QString entry = Combo1->itemText(index);
    const std::optional<QString> path =
        nameToPath(competitionFolder(m_services.programFolder, m_kind.mode), entry);
    if (!path || !UnicodeTextFile::exists(*path))
        return;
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
    m_competition.name = file.name;
    m_fixtures = std::move(file.fixtures);
    for (qsizetype r = 0; r < m_fixtures.size(); ++r)
        List1->addItem(fixtureLine(static_cast<int>(r + 1), m_fixtures.at(r)));
    for (qsizetype n = 1; n <= m_fixtures.size(); ++n) {
        const QString number = QString::number(n);
        Combo2->addItem(number);
        Combo3->addItem(number);
    }
    if (Combo2->count() > 0)
        Combo2->setCurrentIndex(0);
    if (Combo3->count() > 0)
        Combo3->setCurrentIndex(Combo3->count() > 1 ? 1 : 0);
    m_loadedUnseen = !m_shown;
    emit competitionLoaded();
}

void PlayDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_shown = true;
    // The first load runs while the dialog is being created, before its owner can listen.
    if (m_loadedUnseen) {
        m_loadedUnseen = false;
        emit competitionLoaded();
    }
}

void PlayDialog::PlayDialogReload(const QString& fileName)
{
    const int index = Combo1->findText(fileName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    Combo1->setCurrentIndex(index);
    Combo1_Click(index);
}

void PlayDialog::Command2_Click()
{
    std::variant<MatchWalk, QString> begun =
        MatchWalk::begin(Combo1->currentIndex() >= 0, Combo2->currentText(), Combo3->currentText());
    if (const QString* problem = std::get_if<QString>(&begun)) {
        m_services.dialogs.message(*problem, MessageStyle::Information);
        return;
    }
    MatchWalk walk = std::get<MatchWalk>(begun);
    MatchSettings settings;
    settings.simulationType = Combo4->currentText();
    // The team selection and match windows belong to the opening window, as this dialog does.
    QWidget* owner = parentWidget();
    for (; !walk.atEnd(); walk.advance()) {
        const WalkStep step = walk.step(m_fixtures);
        if (step.message) {
            m_services.dialogs.message(*step.message, MessageStyle::Information);
            continue;
        }
        if (!step.request)
            break;
        m_bookkeeping.beginMatch();
        QPointer<Selection> selection =
            new Selection(m_services, m_competition, *step.request, settings, m_bookkeeping, owner);
        selection->exec();
        delete selection;
        // Its one message has been shown; the fixtures after it wait until the fault is mended.
        if (m_bookkeeping.storeFailed())
            break;
    }
}

void PlayDialog::Command1_Click()
{
    reject();
}

} // namespace tarnwick
