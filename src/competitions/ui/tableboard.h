#pragma once

#include "competitions/logic/standingspages.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace tarnwick {

// The rows of the league table and of the scorers list: a header row and fifteen display slots
// of labels at fixed places, with a highlight bar behind them that a transparent strip over each
// filled slot moves when the mouse passes.
class TableBoard : public QWidget {
    Q_OBJECT
public:
    TableBoard(const QStringList& headers, const QList<int>& leftAligned, QWidget* parent);

    // Sizes the columns for the widest text of every row to be shown, so they stay put from page
    // to page.
    void reserveWidths(const QList<QStringList>& rows);
    // One text per column for display slot 1..15; no texts blank the slot and disable its strip.
    void setSlot(int slot, const QStringList& texts);
    void moveHighlight(int slot);
    int highlightSlot() const { return m_highlight; }

    // index 0 is the header row, 1..15 the display slots.
    QLabel* label(int column, int index) const;
    QWidget* marker(int slot) const;
    QWidget* highlight() const { return m_shape; }

signals:
    void markerMoved(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    int rowTop(int index) const;

    std::vector<std::array<QLabel*, RowsPerPage + 1>> m_labels; // by column
    std::array<QWidget*, RowsPerPage + 1> m_markers{};          // 1..15
    QWidget* m_shape = nullptr;                                 // the highlight bar
    QList<int> m_widths;
    int m_rowHeight = 0;
    int m_highlight = 1;
};

// The window around a board: heading, the rows a page at a time, Back, Next and Close.
class PagedTable : public QDialog {
    Q_OBJECT
public:
    void nextpage_Click();
    void prevpage_Click();
    void Marker_MouseMove(int Index);

    QLabel* Label1 = nullptr; // heading
    TableBoard* board = nullptr;
    QPushButton* prevpage = nullptr;
    QPushButton* nextpage = nullptr;
    QPushButton* closeButton = nullptr;

    const RowPages& pages() const { return m_pages; }

protected:
    PagedTable(const QString& caption, const QString& heading, const QStringList& headers,
               const QList<int>& leftAligned, QWidget* parent);
    // The rows in table order, each its column texts; shows the first page.
    void setRows(const QList<QStringList>& rows);

private:
    void showPage();
    void turnPage(void (RowPages::*turn)());

    QList<QStringList> m_rows;
    RowPages m_pages;
};

} // namespace tarnwick
