#include "competitions/ui/knockcharts.h"

#include "competitions/data/resultcommit.h"
#include "competitions/ui/viewheading.h"
#include "look/enterkey.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// Room around the slots, in layout units.
constexpr int kMargin = 240;
// Texts wider than this many average characters may be cut at the slot's edge rather than
// stretch the chart off the screen.
constexpr int kWidestText = 36;

// The round a match of a bracket of `teams` belongs to, named by how many teams it has left.
QString roundName(int teams, int match)
{
    int left = teams;
    for (int first = 1, count = teams / 2; count > 0; first += count, count /= 2, left /= 2)
        if (match < first + count)
            break;
    switch (left) {
    case 2:
        return KnockCharts::tr("Final");
    case 4:
        return KnockCharts::tr("Semi-final");
    case 8:
        return KnockCharts::tr("Quarter-final");
    default:
        return KnockCharts::tr("Round of %1").arg(left);
    }
}

// Where each shown slot stands, for a screen reader: the round and match of the team it holds,
// and for the last slot the winner of the final. A match number is the one the play dialog and
// the "Winner n" placeholders use.
std::array<QString, kBracketSlots> slotDescriptions(int teams)
{
    std::array<QString, kBracketSlots> descriptions;
    const QList<BracketTriple> layout = BracketSlotLayout(teams);
    for (int k = 0; k < layout.size(); ++k) {
        const int match = k + 1;
        const QString round = roundName(teams, match);
        const QString where =
            match == layout.size() ? round : KnockCharts::tr("%1, match %2").arg(round).arg(match);
        const BracketTriple& t = layout.at(k);
        descriptions[static_cast<std::size_t>(t.teamA)] = where;
        descriptions[static_cast<std::size_t>(t.teamB)] = where;
        if (match == layout.size())
            descriptions[static_cast<std::size_t>(t.winner)] =
                KnockCharts::tr("Winner of the final");
    }
    return descriptions;
}

} // namespace

// Draws the slots at their fixed places, scaled so that the texts fit and to fill the room it
// is given; each shown slot is a label, so a screen reader reads the bracket slot by slot. The
// slots a smaller bracket leaves out are no labels at all, so nothing empty is announced.
class BracketView : public QWidget {
public:
    explicit BracketView(QWidget* parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QLabel* slot(int i) const
    {
        return i >= 0 && i < kBracketSlots ? m_slots[static_cast<std::size_t>(i)] : nullptr;
    }

    void setChart(const BracketChart& chart, int finalWinner)
    {
        const QFontMetrics fm(font());
        const std::array<QString, kBracketSlots> descriptions =
            slotDescriptions((chart.shownCount() + 1) / 2);
        int widest = 0;
        m_units = QRect();
        for (int i = 0; i < kBracketSlots; ++i) {
            QLabel*& label = m_slots[static_cast<std::size_t>(i)];
            delete label;
            label = nullptr;
            const auto& text = chart.texts[static_cast<std::size_t>(i)];
            if (!text)
                continue;
            label = new QLabel(*text, this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignCenter);
            // The tip shows a text cut at the slot's edge; a screen reader hears the text as the
            // name and the slot's place as the description.
            label->setToolTip(*text);
            label->setAccessibleDescription(descriptions[static_cast<std::size_t>(i)]);
            label->show();
            label->setStyleSheet(slotStyle(*text, i == finalWinner));
            widest = std::max(widest, fm.horizontalAdvance(*text));
            m_units = m_units.united(bracketSlotRect(i));
        }
        if (m_units.isNull())
            m_units = bracketSlotRect(0).united(bracketSlotRect(2));
        m_units.adjust(-kMargin, -kMargin, kMargin, kMargin);
        const int padded = std::min(widest, fm.averageCharWidth() * kWidestText) + 14;
        m_baseScale = std::max(double(fm.height() + 8) / kBracketSlotHeight,
                               double(padded) / kBracketSlotWidth);
        updateGeometry();
        place();
    }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        return {int(std::ceil(m_units.width() * m_baseScale)),
                int(std::ceil(m_units.height() * m_baseScale))};
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xf4, 0xf6, 0xf9));
    }

private:
    static QString slotStyle(const QString& text, bool champion)
    {
        // A match not yet decided reads quieter than a team; the champion's slot stands out. The
        // border stands out at 3:1 from the slot and from the ground around it.
        const bool waiting = placeholderMatch(text).has_value();
        const QString fill = champion ? QStringLiteral("#f3dc8c") : QStringLiteral("#dfe8f4");
        const QString ink = waiting ? QStringLiteral("#4f5a68") : QStringLiteral("#14243a");
        return QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid #5a6f8e; "
                              "border-radius: 3px; %3}")
            .arg(fill, ink, waiting ? QStringLiteral("font-style: italic; ") : QString());
    }

    void place()
    {
        const double scale = std::max(m_baseScale, std::min(width() / double(m_units.width()),
                                                            height() / double(m_units.height())));
        const double left = (width() - m_units.width() * scale) / 2 - m_units.left() * scale;
        const double top = (height() - m_units.height() * scale) / 2 - m_units.top() * scale;
        for (int i = 0; i < kBracketSlots; ++i) {
            const QRect r = bracketSlotRect(i);
            const QPoint tl(int(std::lround(left + r.left() * scale)),
                            int(std::lround(top + r.top() * scale)));
            const QPoint br(int(std::lround(left + (r.left() + r.width()) * scale)),
                            int(std::lround(top + (r.top() + r.height()) * scale)));
            if (QLabel* label = m_slots[static_cast<std::size_t>(i)])
                label->setGeometry(QRect(tl, br - QPoint(1, 1)));
        }
    }

    std::array<QLabel*, kBracketSlots> m_slots{};
    QRect m_units = bracketSlotRect(0).united(bracketSlotRect(2));
    double m_baseScale = 1.0 / 15;
};

KnockCharts::KnockCharts(Services& services, const CompetitionState& competition, QWidget* parent)
    : QDialog(parent), m_services(services), m_competition(competition)
{
    setWindowTitle(tr("Tarnwick Knock Out Table"));
    pressOnlyFocusedButtonOnEnter(this);
    headingLabel = viewHeading(kBracketHeading, this);
    m_view = new BracketView(this);
    closeButton = new QPushButton(tr("&Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(12);
    outer->addWidget(headingLabel);
    outer->addWidget(m_view, 1);
    outer->addLayout(buttons);

    connect(closeButton, &QPushButton::clicked, this, &KnockCharts::onClose);
    loadBracket();
}

void KnockCharts::loadBracket()
{
    BracketChart chart;
    try {
        completeInterruptedResults(m_services.programFolder, CompetitionMode::KnockOut);
        chart = readBracketChart(m_services.programFolder, m_competition.name);
    } catch (const FileError& e) {
        chart = BracketChart();
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
    headingLabel->setText(chart.heading);
    // The last slot shown is the final's winner.
    m_view->setChart(chart, chart.shownCount() - 1);
}

QLabel* KnockCharts::team(int slot) const
{
    return m_view->slot(slot);
}

void KnockCharts::onClose()
{
    reject();
}

} // namespace tarnwick
