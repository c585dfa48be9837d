// The rows a list view shows on demand.
#include <gtest/gtest.h>

#include <string>

#include "forms/ListRowStore.h"

namespace vendaxo::forms::test {
namespace {

// The store has three columns, so 0, 1 and 2 are the valid column indexes.
TEST(ListRowStore, KeepsEachCellUntilChangedOrDeleted) {
    ListRowStore rows(3);
    // AppendRow returns the new row's index and fills its first cell.
    EXPECT_EQ(rows.AppendRow("1"), 0);
    EXPECT_EQ(rows.AppendRow("2"), 1);
    EXPECT_STREQ(rows.Cell(1, 0), "2");
    EXPECT_STREQ(rows.Cell(1, 2), "") << "a cell never set";
    struct Change {
        const char* name;
        int row;
        int column;
        std::string text;
        bool accepted;
        const char* reads;
    };
    // A null `reads` means the cell must read back the whole text. A zero byte ends the stored
    // text, so "ab\0cd" reads "ab". Indexes outside rows 0..1 or columns 0..2 are refused.
    const Change changes[] = {
        {"first text", 0, 1, "老客户", true, "老客户"},
        {"a shorter text in its place", 0, 1, "新", true, "新"},
        {"a longer text", 0, 1, std::string(300, 'x'), true, nullptr},
        {"emptied", 0, 1, "", true, ""},
        {"cut at a zero byte", 1, 2, std::string("ab\0cd", 5), true, "ab"},
        {"past the columns", 0, 3, "x", false, nullptr},
        {"past the rows", 2, 0, "x", false, nullptr},
        {"before the rows", -1, 0, "x", false, nullptr},
    };
    for (const Change& change : changes) {
        EXPECT_EQ(rows.SetCell(change.row, change.column, change.text), change.accepted)
            << change.name;
        if (change.accepted) {
            EXPECT_EQ(rows.Cell(change.row, change.column),
                      change.reads ? std::string(change.reads) : change.text)
                << change.name;
        }
    }
    EXPECT_STREQ(rows.Cell(0, 0), "1") << "a neighbour keeps its text";
    // A read outside the rows gives an empty string rather than failing.
    EXPECT_STREQ(rows.Cell(5, 0), "");
    EXPECT_TRUE(rows.DeleteRow(0));
    // After the delete only one row is left, so index 1 no longer exists.
    EXPECT_FALSE(rows.DeleteRow(1));
    EXPECT_EQ(rows.RowCount(), 1);
    // The former row 1 moved up to index 0 with its cells.
    EXPECT_STREQ(rows.Cell(0, 2), "ab");
    rows.Clear();
    EXPECT_EQ(rows.RowCount(), 0);
    // After Clear, numbering starts again at 0.
    EXPECT_EQ(rows.AppendRow("again"), 0);
    EXPECT_STREQ(rows.Cell(0, 0), "again");
}

}  // namespace
}  // namespace vendaxo::forms::test
