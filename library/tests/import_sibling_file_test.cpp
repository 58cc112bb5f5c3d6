// The sibling product's files: the four kinds read into this system's problems, with
// generated labels, sign codes and the receiving models' options.
#include <gtest/gtest.h>

#include "import_sibling_file.h"

namespace {

using namespace xr;

// One cell of the sibling's files: the value and three numbers that are not used.
std::string cell(float v) {
    return std::to_string(v) + ",0,0,0";
}

std::string header(int problemType, const char* title, float p, float q, int rows, int cols) {
    return "9,9\n" + std::to_string(problemType) + "\n0,0,0,0,0,0\n\"" + title + "\"\n" +
           std::to_string(p) + "," + std::to_string(q) + "\n" + std::to_string(rows) + "," +
           std::to_string(cols) + "\n";
}

std::string linearProgram(const char* secondSign = "\">\"") {
    std::string f = header(1, "Lp test", 1, 0, 2, 3);
    f += cell(5) + "," + cell(4) + "," + cell(3) + ",\"\",0,0,0,\"\",0,0,0\n";
    f += cell(1) + "," + cell(2) + "," + cell(3) + ",\"<\",0,0,0," + cell(10) + "\n";
    f += cell(4) + "," + cell(5) + "," + cell(6) + "," + secondSign + ",0,0,0," + cell(20) + "\n";
    return f;
}

TEST(ImportSiblingFile, LinearProgram) {
    const auto r = sibling::importSiblingBytes(linearProgram(), "LIN");
    ASSERT_TRUE(r.problem) << r.damage.reason;
    const auto& p = *r.problem;
    EXPECT_EQ(p.title, "Lp test");
    EXPECT_EQ(p.rowCount, 2);
    EXPECT_EQ(p.columnCount, 5);
    EXPECT_EQ(p.table.rowBound(), 12);
    EXPECT_EQ(p.table.columnBound(), 13);
    const float expected[3][6] = {{1, 5, 4, 3, 1, 1}, {0, 1, 2, 3, 1, 10}, {0, 4, 5, 6, 3, 20}};
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 5; ++j) EXPECT_EQ(p.table(i, j), expected[i][j]) << i << "," << j;
    EXPECT_EQ(p.rowLabels[1], "const 1");
    EXPECT_EQ(p.rowLabels[2], "const 2");
    EXPECT_EQ(p.rowLabels[3], "Demand");
    EXPECT_EQ(p.columnLabels[1], "x 1");
    EXPECT_EQ(p.columnLabels[3], "x 3");
    EXPECT_EQ(p.columnLabels[4], "Supply");
    EXPECT_EQ(p.rowLabels.size(), 13u);
    EXPECT_EQ(p.columnLabels.size(), 14u);
    EXPECT_FALSE(p.modelVariant);
}

TEST(ImportSiblingFile, ConstraintSignOtherThanTheThreeIsDamage) {
    for (const char* sign : {"\"<=\"", "\"\"", "\"x\""}) {
        const auto r = sibling::importSiblingBytes(linearProgram(sign), "LIN");
        EXPECT_FALSE(r.problem) << sign;
        EXPECT_EQ(r.damage.reason, "Line 9: the constraint sign must be <, = or >");
    }
    // A bare sign with blanks around it is still the sign.
    const auto r = sibling::importSiblingBytes(linearProgram(" = "), "LIN");
    ASSERT_TRUE(r.problem);
    EXPECT_EQ(r.problem->table(2, 4), 2);
}

TEST(ImportSiblingFile, Transportation) {
    std::string f = header(1, "Tr", 1, 0, 2, 3);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 4; ++j) f += (j > 1 ? "," : "") + cell(static_cast<float>(10 * i + j));
        f += "\n";
    }
    const auto r = sibling::importSiblingBytes(f, "TRA");
    ASSERT_TRUE(r.problem) << r.damage.reason;
    const auto& p = *r.problem;
    EXPECT_EQ(p.rowCount, 3);
    EXPECT_EQ(p.columnCount, 4);
    EXPECT_EQ(p.rowLabels[3], "Demand");
    EXPECT_EQ(p.columnLabels[4], "Supply");
    EXPECT_EQ(p.rowLabels[1], "Origin 1");
    EXPECT_EQ(p.columnLabels[2], "dest 2");
    EXPECT_EQ(p.table(3, 4), 34);
    EXPECT_EQ(p.table(2, 1), 21);
    EXPECT_EQ(p.table(0, 0), 1);
    EXPECT_EQ(p.table(0, 1), 1);
    EXPECT_EQ(p.table(0, 2), 1);
    EXPECT_EQ(p.table(1, 0), 2); // 3 - p
}

TEST(ImportSiblingFile, AssignmentGetsUnitSuppliesAndDemands) {
    std::string f = header(1, "As", 0, 1, 3, 3);
    for (int i = 1; i <= 3; ++i) f += cell(1) + "," + cell(2) + "," + cell(3) + "\n";
    const auto r = sibling::importSiblingBytes(f, "ASS");
    ASSERT_TRUE(r.problem) << r.damage.reason;
    const auto& p = *r.problem;
    EXPECT_EQ(p.rowCount, 4);
    EXPECT_EQ(p.columnCount, 4);
    EXPECT_EQ(p.table(0, 0), 2); // q + 1
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.table(i, 4), 1);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(p.table(4, j), 1);
    EXPECT_EQ(p.table(4, 4), 0);
    EXPECT_EQ(p.table(2, 3), 3);
}

TEST(ImportSiblingFile, ForecastOfTypeThreeKeepsOneColumnAndNumbersThePeriods) {
    std::string f = header(3, "Fc", 7, 0, 4, 5);
    for (int i = 1; i <= 4; ++i) f += cell(static_cast<float>(100 + i)) + "\n";
    const auto r = sibling::importSiblingBytes(f, "FOR");
    ASSERT_TRUE(r.problem) << r.damage.reason;
    const auto& p = *r.problem;
    EXPECT_EQ(p.rowCount, 6);
    EXPECT_EQ(p.columnCount, 1);
    EXPECT_EQ(p.table(0, 0), 5);
    EXPECT_EQ(p.table(1, 0), 7);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.table(i, 1), 100 + i);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.table(i, 2), i);
    EXPECT_EQ(p.columnLabels[1], "data 1");
    EXPECT_EQ(p.rowLabels[4], "Year 4");
    EXPECT_EQ(p.modelVariant, 1);
}

TEST(ImportSiblingFile, ForecastOfTypeOneCopiesTheWeightsIntoRowZero) {
    std::string f = header(1, "W", 2, 0, 3, 9);
    for (int i = 1; i <= 3; ++i) f += cell(static_cast<float>(i)) + "," + cell(i / 10.0f) + "\n";
    const auto r = sibling::importSiblingBytes(f, "FOR");
    ASSERT_TRUE(r.problem) << r.damage.reason;
    const auto& p = *r.problem;
    EXPECT_EQ(p.columnCount, 2);
    EXPECT_EQ(p.table(0, 0), 2);
    EXPECT_FLOAT_EQ(p.table(0, 2), 0.1f); // row 1's weight, last
    EXPECT_FLOAT_EQ(p.table(0, 1), 0.2f);
    EXPECT_EQ(p.table(3, 2), 3); // the weights column then holds the period numbers
}

TEST(ImportSiblingFile, ForecastOfTypeFiveIsTheRegressionVariant) {
    std::string f = header(5, "R", 0, 0, 2, 2);
    for (int i = 1; i <= 2; ++i) f += cell(1) + "," + cell(2) + "," + cell(3) + "\n";
    const auto r = sibling::importSiblingBytes(f, "FOR");
    ASSERT_TRUE(r.problem) << r.damage.reason;
    EXPECT_EQ(r.problem->columnCount, 3);
    EXPECT_EQ(r.problem->modelVariant, 2);
    EXPECT_EQ(r.problem->table(2, 3), 3);
    EXPECT_EQ(r.problem->table(2, 2), 2); // no period numbers for type 5
}

TEST(ImportSiblingFile, DamagedFilesAreRefused) {
    struct Case {
        std::string bytes;
        const char* code;
        const char* reason;
    };
    const Case cases[] = {
        {"", "LIN", "The file is empty"},
        {"9,9\n1\n0,0,0", "LIN", "The file ends before its data is complete"},
        {header(1, "x", 1, 0, 500, 500), "LIN", "The file ends before its data is complete"},
        {header(1, "x", 1, 0, -2, 3), "TRA", "Line 6: the number of rows is not valid"},
        {header(1, "x", 1, 0, 5000, 3), "TRA", "Line 6: the number of rows is not valid"},
        {header(7, "x", 1, 0, 2, 3), "FOR", "Line 2: the forecasting problem type must be 1 to 5"},
        {header(1, "x", 40, 0, 3, 2) + "1,0,0,0,2,0,0,0\n1,0,0,0,2,0,0,0\n1,0,0,0,2,0,0,0\n", "FOR",
         "The number of periods does not fit the data"},
        {header(1, "x", 1, 0, 1, 1) + "a,0,0,0\n", "ASS", "Line 7: a number was expected"},
        {header(1, "x", 1, 0, 1, 1), "INV", "This module reads no files of the sibling product"},
    };
    for (const Case& c : cases) {
        const auto r = sibling::importSiblingBytes(c.bytes, c.code);
        EXPECT_FALSE(r.problem) << c.reason;
        EXPECT_EQ(r.damage.reason, c.reason);
    }
}

} // namespace
