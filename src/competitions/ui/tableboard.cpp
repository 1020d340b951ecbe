#include "competitions/ui/tableboard.h"

#include "competitions/ui/viewheading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnwick {

namespace {

constexpr int kPadX = 10;
constexpr int kPadY = 5;
constexpr int kHeaderGap = 4;

const QColor kBoard(0xfb, 0xfc, 0xfd);
const QColor kHeader(0x2f, 0x4a, 0x6d);
const QColor kBar(0xc9, 0xdc, 0xf2);

// Catches the mouse over one display slot; disabled while the slot is blank, and a disabled
// widget gets no mouse events, so the bar never moves onto a blank slot by itself.
class MarkerStrip : public QWidget {
public:
    MarkerStrip(int slot, TableBoard* board) : QWidget(board), m_slot(slot), m_board(board)
    {
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override { emit m_board->markerMoved(m_slot); }

private:
    int m_slot;
    TableBoard* m_board;
};

} // namespace

TableBoard::TableBoard(const QStringList& headers, const QList<int>& leftAligned, QWidget* parent)
    : QWidget(parent)
{
    // The bar first, so the row labels lie above it and the strips above them.
    m_shape = new QWidget(this);
    m_shape->setAutoFillBackground(true);
    QPalette bar = m_shape->palette();
    bar.setColor(QPalette::Window, kBar);
    m_shape->setPalette(bar);

    QFont bold = font();
    bold.setBold(true);
    for (int c = 0; c < headers.size(); ++c) {
        std::array<QLabel*, RowsPerPage + 1> column{};
        const Qt::Alignment align =
            (leftAligned.contains(c) ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
        for (int i = 0; i <= RowsPerPage; ++i) {
            auto* label = new QLabel(i == 0 ? headers.at(c) : QString(), this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(align);
            if (i == 0) {
                label->setFont(bold);
                label->setStyleSheet(QStringLiteral("color: white;"));
            } else {
                // A cell reads as its value, with its column to say what the value is.
                label->setAccessibleDescription(headers.at(c));
            }
            column[static_cast<std::size_t>(i)] = label;
        }
        m_labels.push_back(column);
        m_widths << QFontMetrics(bold).horizontalAdvance(headers.at(c));
    }
    for (int i = 1; i <= RowsPerPage; ++i) {
        m_markers[static_cast<std::size_t>(i)] = new MarkerStrip(i, this);
        m_markers[static_cast<std::size_t>(i)]->setEnabled(false);
    }
    m_rowHeight = QFontMetrics(bold).height() + 2 * kPadY;
    place();
}

void TableBoard::reserveWidths(const QList<QStringList>& rows)
{
    const QFontMetrics fm(font());
    for (const QStringList& row : rows)
        for (int c = 0; c < std::min<int>(static_cast<int>(row.size()), m_widths.size()); ++c)
            m_widths[c] = std::max(m_widths[c], fm.horizontalAdvance(row.at(c)));
    place();
}

void TableBoard::setSlot(int slot, const QStringList& texts)
{
    if (slot < 1 || slot > RowsPerPage)
        return;
    for (std::size_t c = 0; c < m_labels.size(); ++c)
        m_labels[c][static_cast<std::size_t>(slot)]->setText(
            c < static_cast<std::size_t>(texts.size()) ? texts.at(static_cast<int>(c)) : QString());
    m_markers[static_cast<std::size_t>(slot)]->setEnabled(!texts.isEmpty());
}

void TableBoard::moveHighlight(int slot)
{
    if (slot < 1 || slot > RowsPerPage)
        return;
    m_highlight = slot;
    m_shape->move(0, rowTop(slot));
}

QLabel* TableBoard::label(int column, int index) const
{
    if (column < 0 || column >= static_cast<int>(m_labels.size()) || index < 0 ||
        index > RowsPerPage)
        return nullptr;
    return m_labels[static_cast<std::size_t>(column)][static_cast<std::size_t>(index)];
}

QWidget* TableBoard::marker(int slot) const
{
    return slot >= 1 && slot <= RowsPerPage ? m_markers[static_cast<std::size_t>(slot)] : nullptr;
}

int TableBoard::rowTop(int index) const
{
    return index == 0 ? 0 : m_rowHeight + kHeaderGap + (index - 1) * m_rowHeight;
}

void TableBoard::place()
{
    int x = 0;
    for (std::size_t c = 0; c < m_labels.size(); ++c) {
        const int w = m_widths[static_cast<int>(c)] + 2 * kPadX;
        for (int i = 0; i <= RowsPerPage; ++i)
            m_labels[c][static_cast<std::size_t>(i)]->setGeometry(x + kPadX, rowTop(i),
                                                                  w - 2 * kPadX, m_rowHeight);
        x += w;
    }
    for (int i = 1; i <= RowsPerPage; ++i)
        m_markers[static_cast<std::size_t>(i)]->setGeometry(0, rowTop(i), x, m_rowHeight);
    m_shape->setGeometry(0, rowTop(m_highlight), x, m_rowHeight);
    setFixedSize(x, rowTop(RowsPerPage + 1));
}

void TableBoard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBoard);
    p.fillRect(QRect(0, 0, width(), m_rowHeight), kHeader);
    p.setPen(QColor(0xe3, 0xe8, 0xee));
    for (int i = 2; i <= RowsPerPage; ++i)
        p.drawLine(0, rowTop(i), width(), rowTop(i));
}

PagedTable::PagedTable(const QString& caption, const QString& heading, const QStringList& headers,
                       const QList<int>& leftAligned, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    Label1 = viewHeading(heading, this);
    board = new TableBoard(headers, leftAligned, this);

    prevpage = new QPushButton(tr("<< &Back"), this);
    nextpage = new QPushButton(tr("&Next >>"), this);
    closeButton = new QPushButton(tr("Close"), this);
    prevpage->setEnabled(false);
    nextpage->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(prevpage);
    buttons->addWidget(nextpage);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(12);
    outer->addWidget(Label1);
    outer->addWidget(board, 0, Qt::AlignHCenter);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(prevpage, nextpage);
    setTabOrder(nextpage, closeButton);
    connect(prevpage, &QPushButton::clicked, this, &PagedTable::prevpage_Click);
    connect(nextpage, &QPushButton::clicked, this, &PagedTable::nextpage_Click);
    connect(board, &TableBoard::markerMoved, this, &PagedTable::Marker_MouseMove);
}

void PagedTable::setRows(const QList<QStringList>& rows)
{
    m_rows = rows;
    m_pages = RowPages(static_cast<int>(rows.size()));
    board->reserveWidths(rows);
    showPage();
    nextpage->setEnabled(m_pages.hasNext());
}

void PagedTable::showPage()
{
    for (int slot = 1; slot <= RowsPerPage; ++slot) {
        const int row = m_pages.rowAt(slot);
        board->setSlot(slot, row > 0 ? m_rows.at(row - 1) : QStringList());
    }
}

void PagedTable::nextpage_Click()
{
    turnPage(&RowPages::next);
}

void PagedTable::prevpage_Click()
{
    // A page before another is always full, so every slot is filled again.
    turnPage(&RowPages::back);
}

void PagedTable::turnPage(void (RowPages::*turn)())
{
    board->moveHighlight(1);
    (m_pages.*turn)();
    showPage();
    nextpage->setEnabled(m_pages.hasNext());
    prevpage->setEnabled(m_pages.hasBack());
}

void PagedTable::Marker_MouseMove(int Index)
{
    board->moveHighlight(Index);
}

} // namespace tarnwick
