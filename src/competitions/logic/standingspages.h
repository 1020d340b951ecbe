#pragma once

namespace tarnwick {

// The league table and the scorers list show fifteen rows a page.
inline constexpr int RowsPerPage = 15;

// Which rows of a list the fifteen display slots of the current page show, and where the page
// buttons lead.
class RowPages {
public:
    explicit RowPages(int rowCount = 0) : m_rowCount(rowCount < 0 ? 0 : rowCount) {}

    int rowCount() const { return m_rowCount; }
    int pageIndex() const { return m_pageIndex; }
    // The 1-based row shown in display slot 1..RowsPerPage, or 0 when the slot is blank.
    int rowAt(int slot) const
    {
        const int row = RowsPerPage * m_pageIndex + slot;
        return slot >= 1 && slot <= RowsPerPage && row <= m_rowCount ? row : 0;
    }
    // A further row exists after this page.
    bool hasNext() const { return RowsPerPage * (m_pageIndex + 1) < m_rowCount; }
    bool hasBack() const { return m_pageIndex != 0; }
    // Each does nothing where its button would be disabled.
    void next()
    {
        if (hasNext())
            ++m_pageIndex;
    }
    void back()
    {
        if (hasBack())
            --m_pageIndex;
    }

private:
    int m_rowCount = 0;
    int m_pageIndex = 0;
};

} // namespace tarnwick
