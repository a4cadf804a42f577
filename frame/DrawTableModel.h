#pragma once

#include <QAbstractTableModel>

class DrawHistory;

// The draws of the running history as table rows, read from the history when asked, so a
// table of 9,359 draws costs no copy of them: the draw counted from 1 (as the charts
// count draws; the history file's index starts at 0), the date with its weekday and the
// six numbers. Cells give their text for display and their value for sorting.
class DrawTableModel final : public QAbstractTableModel {
public:
    static constexpr int kIndexColumn = 0;
    static constexpr int kDateColumn = 1;
    static constexpr int kFirstNumberColumn = 2;
    // A cell's value: a draw's index in the first two columns, a number in the others.
    static constexpr int kValueRole = Qt::UserRole + 1;

    DrawTableModel(const DrawHistory& history, QObject* parent);

    // A draw's date as every part of the browse window writes it: "Sat 1995-03-11".
    static QString DateText(int draw);

    // The history changed its draws: every view of the model reads it anew.
    void Reset();
    const DrawHistory& History() const { return m_history; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const DrawHistory& m_history;
};
