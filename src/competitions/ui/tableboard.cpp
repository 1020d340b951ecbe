#include "competitions/ui/tableboard.h"

#include "competitions/ui/viewheading.h"
#include "look/enterkey.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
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
const QColor kRule(0xe3, 0xe8, 0xee);

// The header row: the column names in white on a dark band, with a strip of the board between
// the band and the first slot.
class BoardHeader : public QHeaderView {
public:
    BoardHeader(const QList<Qt::Alignment>& alignments, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), m_alignments(alignments)
    {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
    }

    void setBandHeight(int height)
    {
        m_band = height;
        updateGeometry();
    }
    QSize sizeHint() const override
    {
        return {QHeaderView::sizeHint().width(), m_band + kHeaderGap};
    }

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override
    {
        const QRect band(rect.left(), rect.top(), rect.width(), m_band);
        p->save();
        p->fillRect(rect, kBoard);
        p->fillRect(band, kHeader);
        p->setPen(Qt::white);
        p->drawText(band.adjusted(kPadX, 0, -kPadX, 0),
                    static_cast<int>(m_alignments.value(logicalIndex, Qt::AlignCenter)),
                    model()->headerData(logicalIndex, orientation()).toString());
        p->restore();
    }

private:
    QList<Qt::Alignment> m_alignments;
    int m_band = 0;
};

// Cells keep the board's padding at each side of their text.
class PaddedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        // The style leaves its own margin inside the rectangle, and one pixel spare keeps the
        // widest text from being cut short.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget);
        const int inset = std::max(0, kPadX - margin - 2);
        QStyleOptionViewItem padded = option;
        padded.rect.adjust(inset, 0, -inset, 0);
        QStyledItemDelegate::paint(p, padded, index);
    }
};

} // namespace

TableBoard::TableBoard(const QStringList& headers, const QList<int>& leftAligned, QWidget* parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent)
{
    for (int c = 0; c < headers.size(); ++c)
        m_alignments << ((leftAligned.contains(c) ? Qt::AlignLeft : Qt::AlignHCenter) |
                         Qt::AlignVCenter);
    QFont bold = font();
    bold.setBold(true);
    auto* header = new BoardHeader(m_alignments, this);
    header->setFont(bold);
    setHorizontalHeader(header);
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    setItemDelegate(new PaddedCells(this));

    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the page buttons; the arrows walk its cells.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    QPalette board = palette();
    board.setColor(QPalette::Base, kBoard);
    setPalette(board);

    m_rowHeight = QFontMetrics(bold).height() + 2 * kPadY;
    header->setBandHeight(m_rowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    for (const QString& h : headers)
        m_widths << QFontMetrics(bold).horizontalAdvance(h);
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

void TableBoard::showRows(const QList<QStringList>& rows, int firstRank)
{
    const int count = std::min<int>(static_cast<int>(rows.size()), RowsPerPage);
    setRowCount(0);
    setRowCount(count);
    // The hidden row header is still what a screen reader reads before a row: the rank, not the
    // slot on the page.
    QStringList ranks;
    for (int r = 0; r < count; ++r)
        ranks << QString::number(firstRank + r);
    setVerticalHeaderLabels(ranks);
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            auto* cell = new QTableWidgetItem(rows.at(r).value(c));
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setTextAlignment(m_alignments.at(c));
            setItem(r, c, cell);
        }
    }
    viewport()->update();
}

void TableBoard::moveHighlight(int slot)
{
    if (slot < 1 || slot > RowsPerPage)
        return;
    m_highlight = slot;
    viewport()->update();
}

QString TableBoard::text(int column, int index) const
{
    if (column < 0 || column >= columnCount() || index < 0 || index > RowsPerPage)
        return {};
    if (index == 0)
        return model()->headerData(column, Qt::Horizontal).toString();
    const QTableWidgetItem* cell = item(index - 1, column);
    return cell ? cell->text() : QString();
}

bool TableBoard::slotFilled(int slot) const
{
    return slot >= 1 && slot <= std::min(rowCount(), RowsPerPage);
}

QRect TableBoard::slotRect(int slot) const
{
    return {0, (slot - 1) * m_rowHeight, viewport()->width(), m_rowHeight};
}

void TableBoard::place()
{
    int width = 0;
    for (int c = 0; c < m_widths.size(); ++c) {
        setColumnWidth(c, m_widths[c] + 2 * kPadX);
        width += m_widths[c] + 2 * kPadX;
    }
    setFixedSize(width, horizontalHeader()->sizeHint().height() + RowsPerPage * m_rowHeight);
}

void TableBoard::paintEvent(QPaintEvent* event)
{
    // The rules between the slots and the bar lie under the cells' texts, on blank slots too.
    {
        QPainter p(viewport());
        p.setPen(kRule);
        for (int slot = 2; slot <= RowsPerPage; ++slot) {
            const int y = slotRect(slot).top();
            p.drawLine(0, y, viewport()->width(), y);
        }
        p.fillRect(highlightRect(), kBar);
    }
    QTableWidget::paintEvent(event);
}

void TableBoard::mouseMoveEvent(QMouseEvent* event)
{
    // Only a filled slot has a row under the mouse, so the bar never moves onto a blank one.
    const int row = rowAt(static_cast<int>(event->position().y()));
    if (row >= 0)
        emit markerMoved(row + 1);
    QTableWidget::mouseMoveEvent(event);
}

void TableBoard::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // The arrow keys move the current cell; the bar goes with it, so it marks the row being read.
    if (current.isValid())
        emit markerMoved(current.row() + 1);
}

PagedTable::PagedTable(const QString& caption, const QString& heading, const QStringList& headers,
                       const QList<int>& leftAligned, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    pressOnlyFocusedButtonOnEnter(this);
    headingLabel = viewHeading(heading, this);
    board = new TableBoard(headers, leftAligned, this);

    backButton = new QPushButton(tr("<< &Back"), this);
    nextButton = new QPushButton(tr("&Next >>"), this);
    closeButton = new QPushButton(tr("&Close"), this);
    backButton->setEnabled(false);
    nextButton->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addWidget(nextButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(12);
    outer->addWidget(headingLabel);
    outer->addWidget(board, 0, Qt::AlignHCenter);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The table comes first, as it stands above the buttons.
    setTabOrder(board, backButton);
    setTabOrder(backButton, nextButton);
    setTabOrder(nextButton, closeButton);
    connect(backButton, &QPushButton::clicked, this, &PagedTable::onBack);
    connect(nextButton, &QPushButton::clicked, this, &PagedTable::onNext);
    connect(board, &TableBoard::markerMoved, this, &PagedTable::onMarkerHovered);
}

void PagedTable::setRows(const QList<QStringList>& rows)
{
    m_rows = rows;
    // The heading, set by now, names the table for a screen reader.
    board->setAccessibleName(headingLabel->text());
    m_pages = RowPages(static_cast<int>(rows.size()));
    board->reserveWidths(rows);
    showPage();
    nextButton->setEnabled(m_pages.hasNext());
}

void PagedTable::showPage()
{
    QList<QStringList> page;
    for (int slot = 1; slot <= RowsPerPage; ++slot)
        if (const int row = m_pages.rowAt(slot); row > 0)
            page << m_rows.at(row - 1);
    board->showRows(page, m_pages.rowAt(1));
}

void PagedTable::onNext()
{
    turnPage(&RowPages::next);
}

void PagedTable::onBack()
{
    // A page before another is always full, so every slot is filled again.
    turnPage(&RowPages::back);
}

void PagedTable::turnPage(void (RowPages::*turn)())
{
    board->moveHighlight(1);
    (m_pages.*turn)();
    showPage();
    nextButton->setEnabled(m_pages.hasNext());
    backButton->setEnabled(m_pages.hasBack());
}

void PagedTable::onMarkerHovered(int slot)
{
    board->moveHighlight(slot);
}

} // namespace tarnwick
