// The rules of a problem data file: the cells a save adds, and the check of a loaded file.
#include <gtest/gtest.h>

#include <cmath>

#include "activity_table.h"
#include "problem_file_rules.h"

namespace project_scheduling {
namespace {

// The arrow save is tested on an empty table; the node save is then followed by its reverse, so
// that one table shows row zero being filled and read back.
TEST(ProblemFile, SaveMarksAndTheNodeFilesRowZero) {
    ActivityTable arrow;
    PrepareArrowSave(arrow);
    EXPECT_EQ(arrow(0, 0), 99.0f);

    ActivityTable node;
    node(7, 3) = 2.5f; // row n + 2 of a five-task problem
    // Besides the mark 17 and the three kept values, the save copies cell (n + 2, 3), here (7, 3),
    // into cell (0, 4).
    PrepareNodeSave(node, 5, 17, {1.0f, -2.0f, 3.5f});
    EXPECT_EQ(node(0, 0), 17.0f);
    EXPECT_EQ(node(0, 1), 1.0f);
    EXPECT_EQ(node(0, 2), -2.0f);
    EXPECT_EQ(node(0, 3), 3.5f);
    EXPECT_EQ(node(0, 4), 2.5f);

    // Cleared so that the 2.5 expected below has to come back from the copy in row zero, not from
    // the cell itself.
    node(7, 3) = 0.0f;
    const KeptFileValues kept = TakeNodeFileExtras(node, 5);
    EXPECT_EQ(kept, (KeptFileValues{1.0f, -2.0f, 3.5f})); // as read, written back as read
    EXPECT_EQ(node(7, 3), 2.5f);
}

// Each case pairs one table with a claimed variant and size and changes at most one cell, so a
// wrong status points to a single rule.
TEST(ProblemFile, LoadedFilesAreCheckedBeforeTheirCellsAreUsed) {
    ActivityTable sound;
    for (int r = 1; r <= 99; ++r) {
        // Start and end node numbers run 0..98 and 1..99, so even 99 activities stay below the
        // refused node number 100.
        sound(r, 1) = static_cast<float>(r - 1);
        sound(r, 2) = static_cast<float>(r);
        for (int c = 3; c <= 5; ++c) sound(r, c) = static_cast<float>(c);
    }
    using S = LoadedFileStatus;
    struct Case {
        const char* what;
        i16 variant;
        int rows, columns;
        // A badRow of 0 leaves the sound table as it is; such cases test the variant and the size
        // alone.
        int badRow, badColumn;
        float badValue;
        S status;
        i16 count;
    };
    // Arrow files hold a row for each activity, node files three more: 102 rows are 99 activities
    // and pass, 103 are 100 and are too many.
    const Case cases[] = {
        {"arrow single", 1, 4, 3, 0, 0, 0, S::Accepted, 4},
        {"arrow triple of 99", 2, 99, 5, 0, 0, 0, S::Accepted, 99},
        {"node single, n + 3 rows", 3, 8, 8, 0, 0, 0, S::Accepted, 5},
        {"node triple of 99", 4, 102, 8, 0, 0, 0, S::Accepted, 99},
        {"variant 0", 0, 4, 3, 0, 0, 0, S::Damaged, 0},
        {"variant 5", 5, 4, 3, 0, 0, 0, S::Damaged, 0},
        {"arrow of no rows", 1, 0, 3, 0, 0, 0, S::Damaged, 0},
        {"node with three rows", 3, 3, 8, 0, 0, 0, S::Damaged, 0},
        {"arrow of 100", 1, 100, 3, 0, 0, 0, S::TooManyActivities, 0},
        {"node of 100", 4, 103, 8, 0, 0, 0, S::TooManyActivities, 0},
        {"arrow single with three time columns", 1, 4, 5, 0, 0, 0, S::Damaged, 0},
        {"arrow triple with one", 2, 4, 3, 0, 0, 0, S::Damaged, 0},
        {"node triple too narrow", 4, 8, 2, 0, 0, 0, S::Damaged, 0},
        {"node number 100", 1, 4, 3, 2, 2, 100.0f, S::Damaged, 0},
        {"node number -1", 1, 4, 3, 2, 1, -1.0f, S::Damaged, 0},
        {"node number 1.6", 2, 4, 5, 3, 1, 1.6f, S::Damaged, 0},
        {"negative time", 2, 4, 5, 4, 5, -0.5f, S::Damaged, 0},
        {"time not a number", 3, 8, 8, 5, 1, std::nanf(""), S::Damaged, 0},
        {"negative node time", 4, 8, 8, 1, 3, -1.0f, S::Damaged, 0},
        {"a negative cell beyond the times is no concern", 3, 8, 8, 2, 2, -1.0f, S::Accepted, 5},
    };
    for (const Case& c : cases) {
        ActivityTable table = sound;
        if (c.badRow != 0) table(c.badRow, c.badColumn) = c.badValue;
        const auto check = CheckLoadedFile(c.variant, c.rows, c.columns, table);
        EXPECT_EQ(check.status, c.status) << c.what;
        // The count is compared for accepted files only; the 0 in the other cases is a filler.
        if (c.status == S::Accepted) {
            EXPECT_EQ(check.activityCount, c.count) << c.what;
        }
    }
}

} // namespace
} // namespace project_scheduling
