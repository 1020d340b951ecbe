#include "competitions/ui/knockcharts.h"

#include "competitions/ui/viewheading.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"
#include "platform/qt/enterkey.h"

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

} // namespace

// Draws the slots at their fixed places, scaled so that the texts fit and to fill the room it
// is given; each slot is a label, so a screen reader reads the bracket slot by slot.
class BracketView : public QWidget {
public:
    explicit BracketView(QWidget* parent) : QWidget(parent)
    {
        for (int i = 0; i < kBracketSlots; ++i) {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignCenter);
            label->hide();
            m_slots[static_cast<std::size_t>(i)] = label;
        }
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QLabel* slot(int i) const
    {
        return i >= 0 && i < kBracketSlots ? m_slots[static_cast<std::size_t>(i)] : nullptr;
    }

    void setChart(const BracketChart& chart, int finalWinner)
    {
        const QFontMetrics fm(font());
        int widest = 0;
        m_units = QRect();
        for (int i = 0; i < kBracketSlots; ++i) {
            QLabel* label = m_slots[static_cast<std::size_t>(i)];
            const auto& text = chart.texts[static_cast<std::size_t>(i)];
            label->setVisible(text.has_value());
            if (!text)
                continue;
            label->setText(*text);
            label->setToolTip(*text);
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
        // A match not yet decided reads quieter than a team; the champion's slot stands out.
        const bool waiting = placeholderMatch(text).has_value();
        const QString fill = champion ? QStringLiteral("#f3dc8c") : QStringLiteral("#dfe8f4");
        const QString ink = waiting ? QStringLiteral("#6b7785") : QStringLiteral("#14243a");
        return QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid #7d93b2; "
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
            m_slots[static_cast<std::size_t>(i)]->setGeometry(QRect(tl, br - QPoint(1, 1)));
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
    Label1 = viewHeading(kBracketHeading, this);
    m_view = new BracketView(this);
    Command3 = new QPushButton(tr("Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(12);
    outer->addWidget(Label1);
    outer->addWidget(m_view, 1);
    outer->addLayout(buttons);

    connect(Command3, &QPushButton::clicked, this, &KnockCharts::Command3_Click);
    Form_Load();
}

void KnockCharts::Form_Load()
{
    BracketChart chart;
    try {
        chart = readBracketChart(m_services.programFolder, m_competition.name);
    } catch (const FileError& e) {
        chart = BracketChart();
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
    Label1->setText(chart.heading);
    // The last slot shown is the final's winner.
    m_view->setChart(chart, chart.shownCount() - 1);
}

QLabel* KnockCharts::team(int slot) const
{
    return m_view->slot(slot);
}

void KnockCharts::Command3_Click()
{
    reject();
}

} // namespace tarnwick
