/*
 * Passes only the source rows whose index lies in a range, both ends included, and whose number
 * columns hold all wanted numbers, and filters anew after each change.
 */
#include "qt/DrawFilterModel.h"

#include <algorithm>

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

bool DrawFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    const int index = source->index(sourceRow, kIndexColumn, sourceParent).data(kValueRole).toInt();
    if (index < m_first || index > m_last)
        return false;
    // all_of is true for an empty list, so without wanted numbers the range alone decides.
    return std::all_of(m_numbers.begin(), m_numbers.end(), [&](int wanted) {
        for (int column = kFirstNumberColumn; column < kFirstNumberColumn + kNumberColumns; ++column) {
            if (source->index(sourceRow, column, sourceParent).data(kValueRole).toInt() == wanted)
                return true;
        }
        return false;
    });
}
