#pragma once

#include <QSortFilterProxyModel>

#include <vector>

class DrawTableModel;

// The rows of the draws table that hold every number asked for and fall in a range of
// draw indices; it sorts by the value of a column, not its text.
class DrawFilterModel final : public QSortFilterProxyModel {
public:
    DrawFilterModel(DrawTableModel& draws, QObject* parent);

    void SetNumbers(std::vector<int> numbers);
    void SetIndexRange(int first, int last);
    // The draw index of a shown row.
    int DrawAt(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const DrawTableModel& m_draws;
    std::vector<int> m_numbers;
    int m_first = 0;
    int m_last = 1 << 30;
};
