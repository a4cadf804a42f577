/*
 * Answers a Qt view's questions about rows, columns, cells and headers straight from the draw
 * history. A row is a draw's index counted from 0, and only the displayed text of the first column
 * counts from 1. Since nothing is copied, Reset must be called after the history changes, or
 * attached views keep their old row count.
 */
#include "frame/DrawTableModel.h"

#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"

#include <array>

namespace {

const std::array<const char*, 8> kHeaders = {"Draw", "Date", "1st", "2nd", "3rd", "4th", "5th", "6th"};

} // namespace

DrawTableModel::DrawTableModel(const DrawHistory& history, QObject* parent)
    : QAbstractTableModel(parent)
    , m_history(history)
{
}

QString DrawTableModel::DateText(int draw)
{
    // The first three letters of the weekday, so Saturday becomes "Sat".
    const std::string_view weekday = DrawDateOf(draw).weekday.substr(0, 3);
    return QString::fromLatin1(weekday.data(), static_cast<qsizetype>(weekday.size())) + QLatin1Char(' ')
           + QString::fromStdString(HistoryFile::DateField(draw));
}

void DrawTableModel::Reset()
{
    // There is nothing to rebuild between the two calls; the pair makes views and proxies drop
    // their indexes and ask again.
    beginResetModel();
    endResetModel();
}

int DrawTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no rows below them.
    return parent.isValid() ? 0 : m_history.TotalDraws();
}

int DrawTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kHeaders.size());
}

QVariant DrawTableModel::data(const QModelIndex& index, int role) const
{
    const int draw = index.row();
    const int column = index.column();
    // An index held from before the history became shorter gives an empty value instead of reading
    // past the last draw.
    if (!index.isValid() || draw >= m_history.TotalDraws())
        return {};
    const bool isNumber = column >= kFirstNumberColumn;
    // Column 2 reads the draw's number at position 0 and column 7 the one at position 5; the draw
    // and date columns both carry the draw's index.
    const int value =
        isNumber ? m_history.ArchiveDraw(draw)[static_cast<std::size_t>(column - kFirstNumberColumn)] : draw;
    switch (role) {
    // An integer, so sorting by it puts 9 before 10, which sorting by text would not; dates sort
    // in draw order.
    case kValueRole: return value;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(column == kDateColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                                       : Qt::AlignRight | Qt::AlignVCenter));
    case Qt::DisplayRole:
        if (column == kDateColumn)
            return DateText(draw);
        // Draw index 0 is shown as 1, while the six numbers are shown as they are.
        return QString::number(column == kIndexColumn ? value + 1 : value);
    default: return {};
    }
}

QVariant DrawTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles are left to the base class, as is a section outside the eight
    // headings.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= static_cast<int>(kHeaders.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kHeaders[static_cast<std::size_t>(section)]);
}
