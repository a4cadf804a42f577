/*
 * Narrows the draws table by two conditions that a row must meet together, numbers and index
 * range. Each setter replaces its condition and has the rows tested again.
 */
#include "frame/DrawFilterModel.h"

#include "frame/DrawTableModel.h"
#include "history/DrawHistory.h"

#include <algorithm>

DrawFilterModel::DrawFilterModel(DrawTableModel& draws, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_draws(draws)
{
    setSourceModel(&draws);
    setSortRole(DrawTableModel::kValueRole);
}

void DrawFilterModel::SetNumbers(std::vector<int> numbers)
{
    m_numbers = std::move(numbers);
    invalidateFilter();
}

void DrawFilterModel::SetIndexRange(int first, int last)
{
    m_first = first;
    m_last = last;
    invalidateFilter();
}

int DrawFilterModel::DrawAt(int row) const
{
    // Sorting and filtering move rows, so the shown row is mapped back to its source row.
    return mapToSource(index(row, DrawTableModel::kIndexColumn)).row();
}

// The draws are read from the history itself: a row is its draw's index.
bool DrawFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // Both ends of the range are included. The last test keeps ArchiveDraw within the draws.
    if (sourceRow < m_first || sourceRow > m_last || sourceRow >= m_draws.History().TotalDraws())
        return false;
    const DrawNumbers& numbers = m_draws.History().ArchiveDraw(sourceRow);
    // With no numbers asked for, all_of is true and the range alone decides.
    return std::all_of(m_numbers.begin(), m_numbers.end(), [&numbers](int wanted) {
        return std::find(numbers.begin(), numbers.end(), wanted) != numbers.end();
    });
}
