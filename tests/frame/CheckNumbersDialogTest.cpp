/*
 * Checks a ticket of six numbers against the history through CheckNumbersDialog. A frame keeps one
 * such dialog: Open makes it or returns the one there is, Check reads the number field and the
 * period, and the outcome lands in a summary line, a table of counts and a table of matching
 * draws. Row turns one table row into strings, so that a test can compare it whole.
 */
#include "frame/CheckNumbersDialog.h"
#include "frame/RunningFrame.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

std::vector<std::string> Row(const QTableWidget& table, int row)
{
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(table.columnCount()));
    // item() returns null for a cell that was never set, so this relies on the tables filling each
    // column of a row.
    for (int column = 0; column < table.columnCount(); ++column)
        cells.push_back(table.item(row, column)->text().toStdString());
    return cells;
}

TEST(CheckNumbersDialog, OpensFromTheContextMenuOfEveryWindow)
{
    RunningFrame running;
    // Another dialog of the frame is not taken for it.
    const auto* other = new QDialog(&running.frame);
    QAction* action = running.frame.ContextMenus().Action("Check numbers…");
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    auto* dialog = running.frame.findChild<CheckNumbersDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(static_cast<const QObject*>(dialog), other);
    EXPECT_TRUE(dialog->isVisible());
    action->trigger();
    EXPECT_EQ(running.frame.findChildren<CheckNumbersDialog*>().size(), 1) << "a second trigger made a second dialog";
}

TEST(CheckNumbersDialog, ShowsTheCheckCommandsFigures)
{
    RunningFrame running;
    CheckNumbersDialog& dialog = CheckNumbersDialog::Open(running.frame);
    dialog.Numbers().setText(QStringLiteral("41 34 19 17 8 6")); // the first draw's numbers, in any order
    dialog.Check();
    EXPECT_EQ(dialog.Summary().text().toStdString(), "Ticket 6 8 17 19 34 41: 217 draws, 1995-03-08 to 1997-04-02");
    ASSERT_EQ(dialog.Counts().rowCount(), 4);
    // Three matches are expected in 217 * C(6,3) * C(38,3) / C(44,6) = 217 * 168720 / 7059052 =
    // 5.187 draws. For six matches the same sum gives about 0.00003, shown as 0.000. The rows run
    // from three matches to six.
    EXPECT_EQ(Row(dialog.Counts(), 0), (std::vector<std::string>{"3", "3", "5.187"}));
    EXPECT_EQ(Row(dialog.Counts(), 3), (std::vector<std::string>{"6", "1", "0.000"}));
    // The draws with three matches are counted above but not listed here.
    ASSERT_EQ(dialog.Matches().rowCount(), 1);
    EXPECT_EQ(Row(dialog.Matches(), 0), (std::vector<std::string>{"1995-03-08", "6", "[6] [8] [17] [19] [34] [41]"}));

    // Six weeks at two draws each are 12 draws. The draw of 1995-03-08 falls outside them, so the
    // list of matches must empty.
    dialog.Period().setCurrentIndex(4); // six weeks
    dialog.Check();
    EXPECT_EQ(dialog.Summary().text().toStdString(), "Ticket 6 8 17 19 34 41: 12 draws, 1997-02-22 to 1997-04-02");
    EXPECT_EQ(dialog.Matches().rowCount(), 0);
}

TEST(CheckNumbersDialog, MarksTheTicketsNumbersInTheWholeDraw)
{
    RunningFrame running;
    CheckNumbersDialog& dialog = CheckNumbersDialog::Open(running.frame);
    // Four of the first draw's numbers (6 8 17 19 34 41) and two it does not hold.
    dialog.Numbers().setText(QStringLiteral("1 6 8 17 19 44"));
    dialog.Check();
    // At least one, since later draws may hold four of these numbers too; the check reads row 0,
    // the oldest.
    ASSERT_GE(dialog.Matches().rowCount(), 1);
    EXPECT_EQ(Row(dialog.Matches(), 0), (std::vector<std::string>{"1995-03-08", "4", "[6] [8] [17] [19] 34 41"}));
    const QTableWidgetItem* fair = dialog.Counts().horizontalHeaderItem(2);
    EXPECT_EQ(fair->text().toStdString(), "Expected in a fair draw");
    EXPECT_FALSE(fair->toolTip().isEmpty()) << "the fair column says what it is";
}

TEST(CheckNumbersDialog, OverTheRandomGeneratorStartsFromTheSetItShows)
{
    RunningFrame running;
    CheckNumbersDialog& first = CheckNumbersDialog::Open(running.frame);
    first.Numbers().setText(QStringLiteral("6 8 17 19 34 41"));
    first.Check();
    running.Click(ButtonId::RandomGenerator);
    // Set directly and out of order, so the dialog has to sort it. Open also fills the field and
    // runs the check by itself: no Check() is called before the summary is read.
    running.State().RandomSet = {41, 3, 30, 7, 19, 12}; // the view sorts it; the dialog does not rely on that
    CheckNumbersDialog& dialog = CheckNumbersDialog::Open(running.frame);
    EXPECT_EQ(&dialog, &first);
    EXPECT_EQ(dialog.Numbers().text().toStdString(), "3 7 12 19 30 41") << "not the previous ticket";
    EXPECT_EQ(dialog.Summary().text().toStdString().rfind("Ticket 3 7 12 19 30 41: ", 0), 0U)
        << dialog.Summary().text().toStdString();
    EXPECT_EQ(dialog.Counts().rowCount(), 4);
}

TEST(CheckNumbersDialog, NamesABadTicketAndShowsNoFigures)
{
    RunningFrame running;
    CheckNumbersDialog& dialog = CheckNumbersDialog::Open(running.frame);
    // A good ticket is checked first, so there are figures on show that a bad one has to clear.
    dialog.Numbers().setText(QStringLiteral("6 8 17 19 34 41"));
    dialog.Check();
    const struct {
        const char* text;
        const char* summary;
    } cases[] = {
        {"6 8 17 19 34", "Not checked: a ticket holds six numbers, not 5."},
        {"6 8 17 19 34 45", "Not checked: \"45\" is not a number 1..44."},
        {"6 8 17 19 34 8", "Not checked: the number 8 is on the ticket twice."},
        // What was typed is quoted as it is, a control character escaped.
        {"6 8 17 19 34 \xEF\xBC\x94\xEF\xBC\x91", "Not checked: \"\xEF\xBC\x94\xEF\xBC\x91\" is not a number 1..44."},
        {"6 8 17 19 34 4\x1B", "Not checked: \"4\\x1B\" is not a number 1..44."},
    };
    for (const auto& row : cases) {
        dialog.Numbers().setText(QString::fromUtf8(row.text));
        dialog.Check();
        EXPECT_EQ(dialog.Summary().text().toStdString(), row.summary) << row.text;
        EXPECT_EQ(dialog.Counts().rowCount(), 0) << row.text;
        EXPECT_EQ(dialog.Matches().rowCount(), 0) << row.text;
    }
}

} // namespace
