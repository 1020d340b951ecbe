#pragma once

#include "competitions/logic/standingspages.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTableWidget>

class QLabel;
class QPushButton;

namespace tarnwick {

// The rows of the league table and of the scorers list: a table with a named header and one row
// for each filled display slot of the page, drawn as fifteen slots at fixed places with a
// highlight bar behind them that the mouse moves over the filled slots and that follows the
// current row. A screen reader meets it as a table, each cell under its column's header and each
// row headed by its rank.
class TableBoard : public QTableWidget {
    Q_OBJECT
public:
    TableBoard(const QStringList& headers, const QList<int>& leftAligned, QWidget* parent);

    // Sizes the columns for the widest text of every row to be shown, so they stay put from page
    // to page.
    void reserveWidths(const QList<QStringList>& rows);
    // The rows of the page from display slot 1 down, one text per column, the first of them at
    // rank firstRank; the slots below the last stay blank.
    void showRows(const QList<QStringList>& rows, int firstRank);
    void moveHighlight(int slot);
    int highlightSlot() const { return m_highlight; }

    // The text of a column in display slot 1..15, or its header for index 0; empty for a blank
    // slot.
    QString text(int column, int index) const;
    // Whether display slot 1..15 shows a row (only those take the bar).
    bool slotFilled(int slot) const;
    // Where display slot 1..15 and the bar lie, in the coordinates of the viewport.
    QRect slotRect(int slot) const;
    QRect highlightRect() const { return slotRect(m_highlight); }

signals:
    void markerMoved(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void place();

    QList<Qt::Alignment> m_alignments;
    QList<int> m_widths;
    int m_rowHeight = 0;
    int m_highlight = 1;
};

// The window around a board: heading, the rows a page at a time, Back, Next and Close.
class PagedTable : public QDialog {
    Q_OBJECT
public:
    void onNext();
    void onBack();
    void onMarkerHovered(int slot);

    QLabel* headingLabel = nullptr;
    TableBoard* board = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* closeButton = nullptr;

    const RowPages& pages() const { return m_pages; }

protected:
    PagedTable(const QString& caption, const QString& heading, const QStringList& headers,
               const QList<int>& leftAligned, QWidget* parent);
    // The rows in table order, each its column texts; shows the first page. Set the heading
    // first: it names the table.
    void setRows(const QList<QStringList>& rows);

private:
    void showPage();
    void turnPage(void (RowPages::*turn)());

    QList<QStringList> m_rows;
    RowPages m_pages;
};

} // namespace tarnwick
