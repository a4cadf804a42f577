#pragma once

#include <QSortFilterProxyModel>

#include <vector>

// The rows of the draws table that hold every number asked for and fall in a range of
// draw indices; it sorts by the value of a column, not its text.
class DrawFilterModel final : public QSortFilterProxyModel {
public:
    static constexpr int kIndexColumn = 0;
    static constexpr int kFirstNumberColumn = 2;
    static constexpr int kNumberColumns = 6;
    // What the model's cells hold for sorting and filtering.
    static constexpr int kValueRole = Qt::UserRole + 1;

    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetNumbers(std::vector<int> numbers);
    void SetIndexRange(int first, int last);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::vector<int> m_numbers;
    int m_first = 0;
    int m_last = 1 << 30;
};
