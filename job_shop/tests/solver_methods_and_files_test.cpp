// The method lists of the editions, the headings and result columns shown, the position
// words and the sequence line, and the rules of a problem data file.
#include <gtest/gtest.h>

#include <limits>

#include "job_shop_run.h"
#include "job_shop_test_support.h"
#include "problem_file_rules.h"
#include "result_layout.h"
#include "sequencing_method.h"

namespace job_shop {
namespace {

// A choice is a 1-based place in the edition's own list, so the same number can mean different
// rules in different editions. The round trip through MethodOfChoice and ChoiceOfMethod must agree
// for each edition.
TEST(Methods, FirstEditionListsFiveAndMapsItsChoices) {
    EXPECT_EQ(OneMachineMethods(1),
              (std::vector<Method>{Method::ShortestTime, Method::FirstComeFirstServed,
                                   Method::DueDate, Method::LongestTime, Method::CriticalRatio}));
    // Choice 3 of edition 1 is the due date rule, while the screens of edition 2 show Slack in
    // third place. Leaving the edition out of the lookup would pick the wrong rule.
    EXPECT_EQ(MethodOfChoice(3, 1), Method::DueDate);
    EXPECT_EQ(MethodOfChoice(4, 1), Method::LongestTime);
    EXPECT_EQ(MethodOfChoice(5, 1), Method::CriticalRatio);
    EXPECT_EQ(ChoiceOfMethod(Method::DueDate, 1), 3);
    EXPECT_EQ(ChoiceOfMethod(Method::CriticalRatio, 1), 5);
    for (const Method m : {Method::Slack, Method::SlackPerOperation, Method::Moore}) {
        EXPECT_FALSE(IsOfferedInEdition(m, 1));
        EXPECT_TRUE(IsOfferedInEdition(m, 2));
        EXPECT_TRUE(IsOfferedInEdition(m, 3));
    }
    // Johnson belongs to two machines, so it is not on offer in the one-machine list even where
    // the list is longest.
    EXPECT_FALSE(IsOfferedInEdition(Method::Johnson, 2));
    EXPECT_EQ(OneMachineMethods(3).size(), 8u);
    EXPECT_EQ(MethodOfChoice(6, 2), Method::Moore);
}

TEST(Methods, Texts) {
    // The wording depends on the edition, down to the comma or semicolon after "Due Date". The
    // short name is padded to eight characters before the dash, which is the part the method cell
    // displays.
    EXPECT_EQ(MethodText(Method::DueDate, 1), "EDD      - Due Date, earliest to latest date");
    EXPECT_EQ(MethodText(Method::DueDate, 2), "Due Date - Due date; earliest to latest date");
    // The blank at the end belongs to the text, and trimming it would fail this comparison.
    EXPECT_EQ(MethodText(Method::ShortestTime, 1), "SPT      - Shortest Processing Time ");
    EXPECT_EQ(MethodText(Method::CriticalRatio, 3), "Crit rat - (due date-today)/processing time");
    EXPECT_EQ(MethodText(Method::Johnson, 2), "Johnson");
}

TEST(Layout, HeadingsAndShownColumns) {
    EXPECT_EQ(ColumnHeading(1, 1, Method::ShortestTime, 2), "mach. 1");
    EXPECT_EQ(ColumnHeading(3, 1, Method::ShortestTime, 2), "#OPNS ");
    // Column 3 is the same column in both editions and only its heading changes, so a test of the
    // heading has to name the edition.
    EXPECT_EQ(ColumnHeading(3, 1, Method::ShortestTime, 1), " Todays#");
    EXPECT_EQ(ColumnHeading(4, 1, Method::Slack, 2), "  slack");
    EXPECT_EQ(ColumnHeading(4, 1, Method::CriticalRatio, 2), " critrat");
    EXPECT_EQ(ColumnHeading(9, 1, Method::ShortestTime, 2), "   Tardy");
    EXPECT_EQ(ColumnHeading(2, 2, Method::Johnson, 2), "mach. 2");
    EXPECT_EQ(ColumnHeading(5, 2, Method::Johnson, 2), "  Done 2(flow time)");
    EXPECT_EQ(ColumnHeading(6, 2, Method::Johnson, 2), "");
    EXPECT_EQ(JobName(12), "job 12");

    using V = std::vector<i16>;
    // Without a current day, column 8 (the finishing day) is left out, because it would only
    // repeat the flow time. Any day above 0 brings it back, as the next case does with day 3.
    EXPECT_EQ(ShownResultColumns(1, Method::ShortestTime, 0), (V{6, 7, 9}));
    EXPECT_EQ(ShownResultColumns(1, Method::ShortestTime, 3), (V{6, 7, 8, 9}));
    // Slack per operation needs two working columns, 4 and 5, where the critical ratio needs only
    // column 4.
    EXPECT_EQ(ShownResultColumns(1, Method::SlackPerOperation, 0), (V{4, 5, 6, 7, 9}));
    EXPECT_EQ(ShownResultColumns(1, Method::CriticalRatio, 1), (V{4, 6, 7, 8, 9}));
    // With two machines the day has no influence: day 5 adds no column.
    EXPECT_EQ(ShownResultColumns(2, Method::Johnson, 5), (V{3, 4, 5}));
}

TEST(Layout, PositionWordsAndSequenceLine) {
    EXPECT_EQ(PositionWord(1), "first");
    EXPECT_EQ(PositionWord(10), "tenth");
    // The words end at ten. Outside 1 to 10 the result is an empty string, so a caller with more
    // jobs has to show the number itself.
    EXPECT_EQ(PositionWord(11), "");
    EXPECT_EQ(PositionWord(0), "");
    // The sequence holds 1-based job numbers that index the names, so 2 picks the second name.
    // Trailing blanks of a padded name are dropped before the comma.
    EXPECT_EQ(SequenceLine({2, 3, 1}, {"job 1", "lathe   ", "job 3"}), "lathe,job 3,job 1");
    // 99 default names do not fit; 10 do.
    std::vector<std::string> names;
    // The 99 names take 9 * 5 + 90 * 6 = 585 characters, plus 98 commas: 683. Ten names take 51 +
    // 9 = 60, below the limit of 77 checked next.
    for (i16 j = 1; j <= 99; ++j) names.push_back(JobName(j));
    EXPECT_FALSE(SequenceLineShown(SequenceLine(RowOrder(99), names)));
    EXPECT_TRUE(SequenceLineShown(SequenceLine(RowOrder(10), names)));
    EXPECT_TRUE(SequenceLineShown(std::string(77, 'x')));
    EXPECT_FALSE(SequenceLineShown(std::string(78, 'x')));
}

TEST(ProblemFile, SaveCarriesMethodAndDay) {
    JobTable table = testing::OneMachineTable({{1, 2}, {3, 4}, {}, 17});
    PrepareSave(table, 2, 1, Method::Moore);
    // In the file, row 0 carries what the data rows do not: the method's number in column 0 and
    // the current day in column 1. Moore is 6 here, whatever the edition's list looks like.
    EXPECT_EQ(table(0, 0), 6.0f);
    EXPECT_EQ(table(0, 1), 17.0f);
    JobTable two = testing::TwoMachineTable({1, 2}, {3, 4});
    PrepareSave(two, 2, 2, Method::ShortestTime);
    // Two machines save 0, the number of Johnson, even though the caller passed another method.
    EXPECT_EQ(two(0, 0), 0.0f);
    // A file has two columns more than it has machines; CheckLoadedFile works the number of
    // machines back out of this count.
    EXPECT_EQ(FileColumnCount(1), 3);
    EXPECT_EQ(FileColumnCount(2), 4);
}

TEST(ProblemFile, LoadChecks) {
    // The machines and expected members count only for accepted cases; the loop stops after the
    // status for the others.
    struct Case {
        const char* name;
        int rows;
        int columns;
        float method;
        i16 edition;
        LoadedFileStatus status;
        i16 machines;
        Method expected;
    };
    using S = LoadedFileStatus;
    // Method numbers in a file do not depend on the edition: due date is 5 even in edition 1,
    // where it is choice 3. The number must be whole, from 1 to 8 and offered in the edition, so
    // 2.5 is refused rather than cut to 2. With two machines it is ignored, and 7 still gives
    // Johnson. Past 99 jobs there is a status of its own, so the user can be told why.
    const Case cases[] = {
        {"SPT", 5, 3, 1, 2, S::Accepted, 1, Method::ShortestTime},
        {"Moore, edition 2", 5, 3, 6, 2, S::Accepted, 1, Method::Moore},
        {"Moore, edition 1", 5, 3, 6, 1, S::Refused, 0, Method::ShortestTime},
        {"slack, edition 1", 5, 3, 3, 1, S::Refused, 0, Method::ShortestTime},
        {"slack/op, edition 1", 5, 3, 4, 1, S::Refused, 0, Method::ShortestTime},
        {"due date, edition 1", 5, 3, 5, 1, S::Accepted, 1, Method::DueDate},
        {"critical ratio, edition 1", 5, 3, 8, 1, S::Accepted, 1, Method::CriticalRatio},
        {"Johnson with one machine", 5, 3, 0, 2, S::Refused, 0, Method::ShortestTime},
        {"method 9", 5, 3, 9, 2, S::Refused, 0, Method::ShortestTime},
        {"method 2.5", 5, 3, 2.5f, 2, S::Refused, 0, Method::ShortestTime},
        {"method -1", 5, 3, -1, 2, S::Refused, 0, Method::ShortestTime},
        {"two machines: Johnson whatever", 5, 4, 7, 1, S::Accepted, 2, Method::Johnson},
        {"three machines", 5, 5, 1, 2, S::Refused, 0, Method::ShortestTime},
        {"no machine", 5, 2, 1, 2, S::Refused, 0, Method::ShortestTime},
        {"no job", 0, 3, 1, 2, S::Refused, 0, Method::ShortestTime},
        {"99 jobs", 99, 3, 1, 2, S::Accepted, 1, Method::ShortestTime},
        {"100 jobs", 100, 3, 1, 2, S::TooManyJobs, 0, Method::ShortestTime},
    };
    for (const Case& c : cases) {
        JobTable table;
        table(0, 0) = c.method;
        const LoadedFileCheck check = CheckLoadedFile(c.rows, c.columns, table, c.edition);
        EXPECT_EQ(check.status, c.status) << c.name;
        if (c.status != S::Accepted) continue;
        EXPECT_EQ(check.jobCount, c.rows) << c.name;
        EXPECT_EQ(check.machines, c.machines) << c.name;
        EXPECT_EQ(check.method, c.expected) << c.name;
    }
}

TEST(ProblemFile, DataCellsTheScreenCouldNotHoldAreRefused) {
    // Two jobs of a file with one machine (3 columns) or two (4 columns); one cell changed.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        int columns;
        int row, column;
        float value;
        bool accepted;
    };
    // The limit admits 9999999 and refuses 2e7. NaN needs its own case because every ordered
    // comparison with it is false, so a plain "below 0 or above the limit" test would let it
    // through.
    const Case cases[] = {
        {"negative time", 3, 1, one_machine::kTime, -1, false},
        {"negative due date", 3, 2, one_machine::kDueDate, -0.5f, false},
        {"negative operations", 3, 2, one_machine::kOperations, -2, false},
        {"time past the limit", 3, 1, one_machine::kTime, 1e8f, false},
        {"due date no number", 3, 1, one_machine::kDueDate, nan, false},
        {"operations infinite", 3, 2, one_machine::kOperations, inf, false},
        {"day past the limit", 3, 0, kFileDayColumn, 1e8f, false},
        {"day no number", 3, 0, kFileDayColumn, nan, false},
        {"negative day counts as 0", 3, 0, kFileDayColumn, -4, true},
        {"largest values", 3, 1, one_machine::kDueDate, 9999999, true},
        {"negative time on machine 2", 4, 2, two_machines::kTime2, -3, false},
        {"machine 1 past the limit", 4, 1, two_machines::kTime1, 2e7f, false},
        {"a result column of a two-machine file is not data", 4, 1, two_machines::kDone1, -1, true},
        {"below the jobs is not data", 3, 3, one_machine::kTime, -1, true},
    };
    for (const Case& c : cases) {
        JobTable table = testing::OneMachineTable({{4, 3}, {5, 6}, {1, 1}, 0});
        table(0, kFileMethodColumn) = 1;
        // Written after the valid table and method are in place, so this one cell alone decides
        // the outcome.
        table(c.row, c.column) = c.value;
        const LoadedFileCheck check = CheckLoadedFile(2, c.columns, table, 2);
        EXPECT_EQ(check.status == LoadedFileStatus::Accepted, c.accepted) << c.name;
    }
}

TEST(ProblemFile, TakeLoadedFileMovesTheDayBackAndClearsAnswers) {
    JobTable table = testing::OneMachineTable({{4, 3}, {5, 6}, {1, 1}, 0});
    // Row 0 as it stands after reading a file: method 7 (LPT) and day 12.
    table(0, 0) = 7;
    table(0, 1) = 12;
    table(1, one_machine::kFlow) = 99; // left over in the file
    table(3, 2) = 5;                   // below the jobs
    LoadedFileCheck check;
    check.status = LoadedFileStatus::Accepted;
    check.jobCount = 2;
    check.machines = 1;
    check.method = Method::LongestTime;
    TakeLoadedFile(table, check);
    // With two jobs the day's place in memory is row 3, just below the last job. It has to be read
    // from row 0 before that row is cleared, or it would be lost.
    EXPECT_EQ(table(3, kCurrentDayColumn), 12.0f);
    // The rest of that row is cleared, so stray values from the file cannot pass for data or
    // totals.
    EXPECT_EQ(table(3, 2), 0.0f);
    EXPECT_EQ(table(1, one_machine::kFlow), 0.0f);
    EXPECT_EQ(table(0, 0), 0.0f);
    EXPECT_EQ(table(0, 1), 0.0f);
    EXPECT_EQ(table(2, one_machine::kDueDate), 6.0f);
}

} // namespace
} // namespace job_shop
