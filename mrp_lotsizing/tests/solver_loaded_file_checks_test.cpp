// The checks of a loaded data file, made before its counts or method index anything.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lotsizing/lot_sizing_file_check.h"
#include "mrp/bom_file_check.h"

namespace {

using lot_sizing::LoadedFileFault;
using lot_sizing::LotSizingTable;
using mrp::LoadedBomFault;

LotSizingTable soundLotSizing() {
    LotSizingTable t;
    t(0, 1) = 3; // method
    t(0, 0) = 10;
    t(1, 0) = 50.25f;
    t(2, 0) = 0.5f;
    t(1, 1) = 999999;
    t(2, 2) = 40;
    return t;
}

TEST(LoadedLotSizingFile, DamagedCountsMethodsAndCellsAreRefused) {
    struct Case {
        const char* what;
        int row, column;
        float value;
        int rows;
        LoadedFileFault fault;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"sound", 0, 0, 10, 3, LoadedFileFault::None},
        {"no periods", 0, 0, 10, 0, LoadedFileFault::PeriodCount},
        {"99 periods", 0, 0, 10, 99, LoadedFileFault::PeriodCount},
        {"method 0", 0, 1, 0, 3, LoadedFileFault::Method},
        {"method 6", 0, 1, 6, 3, LoadedFileFault::Method},
        {"method 2.5", 0, 1, 2.5f, 3, LoadedFileFault::Method},
        {"negative demand", 3, 1, -1, 3, LoadedFileFault::Cell},
        {"fractional demand", 2, 1, 0.5f, 3, LoadedFileFault::Cell},
        {"demand past 999999", 1, 1, 1000000, 3, LoadedFileFault::Cell},
        {"fractional production", 2, 2, 1.5f, 3, LoadedFileFault::Cell},
        {"fractional initial inventory", 0, 0, 2.5f, 3, LoadedFileFault::Cell},
        {"negative setup cost", 1, 0, -1, 3, LoadedFileFault::Cell},
        {"holding cost not a number", 2, 0, nan, 3, LoadedFileFault::Cell},
        {"holding cost past 99999", 2, 0, 100000, 3, LoadedFileFault::Cell},
        {"one period: the holding cost in (0, 2)", 0, 2, -3, 1, LoadedFileFault::Cell},
        {"rows beyond n are not read", 4, 1, -5, 3, LoadedFileFault::None},
    };
    for (const Case& c : cases) {
        LotSizingTable t = soundLotSizing();
        t(c.row, c.column) = c.value;
        if (c.rows == 1) t(1, 1) = 5;
        EXPECT_EQ(lot_sizing::CheckLoadedLotSizing(t, c.rows).fault, c.fault) << c.what;
    }
}

TEST(LoadedBomFile, DamagedCountsAndCellsAreRefused) {
    struct Case {
        const char* what;
        int line, column;
        float value;
        int lines, columns;
        LoadedBomFault fault;
    };
    const Case cases[] = {
        {"sound", 1, 1, 0, 2, 9, LoadedBomFault::None},
        {"no lines", 1, 1, 0, 0, 9, LoadedBomFault::LineCount},
        {"100 lines", 1, 1, 0, 100, 9, LoadedBomFault::LineCount},
        {"no periods", 1, 1, 0, 2, 6, LoadedBomFault::PeriodCount},
        {"19 periods", 1, 1, 0, 2, 25, LoadedBomFault::PeriodCount},
        {"negative stock", 2, 4, -1, 2, 9, LoadedBomFault::Cell},
        {"fractional lead time", 1, 2, 1.5f, 2, 9, LoadedBomFault::Cell},
        {"receipt past 9999", 2, 8, 10000, 2, 9, LoadedBomFault::Cell},
        {"columns beyond the periods are not read", 2, 9, -1, 2, 9, LoadedBomFault::None},
    };
    for (const Case& c : cases) {
        mrp::BomTable t;
        t(1, 2) = 1;
        t(2, 2) = 1;
        t(c.line, c.column) = c.value;
        EXPECT_EQ(mrp::CheckLoadedBom(t, c.lines, c.columns).fault, c.fault) << c.what;
    }
}

} // namespace
