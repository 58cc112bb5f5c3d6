// The redraw property of both data screens: after random keys in their cells, what the
// screen shows equals a fresh drawing of the problem as it then stands. A label a cell
// overwrites, a value shown wider than its column or a column scrolled without its
// headings shows up as a difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lotsizing/lot_sizing_grid.h"
#include "lotsizing/lot_sizing_screens.h"
#include "lotsizing/lot_sizing_test_support.h"
#include "mrp/mrp_grid.h"
#include "mrp/mrp_screens.h"
#include "mrp/mrp_test_support.h"
#include "platform/runtime_error.h"
#include "xrframe/data_grid.h"
#include "xrtesting/redraw_property.h"

namespace {

using xr::i16;
namespace fr = xr::frame;

// Differences outside the rows that belong to the editors: the title lines (the title
// editor centres the title a column away from the frame's drawing), the message line, the
// command bar and the prompt line.
std::vector<std::string> gridDifferences(const std::function<void()>& redraw) {
    const int lines = fr::S().screenLines;
    std::vector<std::string> kept;
    for (const std::string& d : xr::testing::redrawDifferences(redraw)) {
        const int row = std::stoi(d.substr(4, d.find(':') - 4));
        if (row == 2 || row == fr::S().dataBoxTopRow || row >= lines - 3) continue;
        kept.push_back(d);
    }
    return kept;
}

void runUntilTheKeysRunOut(fr::GridModel& grid) {
    try {
        fr::runCellLoop(grid);
    } catch (const plat::KeysExhausted&) {
    }
}

TEST(MrpDataScreenRedraw, RandomKeysLeaveTheGridAsARedrawShowsIt) {
    struct Size {
        i16 lines, periods;
    };
    for (const Size size : {Size{3, 4}, Size{12, 16}, Size{20, 18}}) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(::testing::Message()
                         << size.lines << " lines, " << size.periods << " periods, seed " << seed);
            const std::string script =
                xr::testing::randomKeyScript(xr::testing::dataScreenKeys(), 80, seed * 104729u) +
                "{Down}";
            xr::testing::HeadlessSession session(script);
            xr::testing::startModel(mrp::testing::materialsPlanningModule(), {});
            mrp::screens::MrpSession s;
            s.table.redim(mrp::BomTable::kRowBound, mrp::BomTable::kColumnBound);
            s.names.assign(mrp::BomTable::kRowBound + 1, std::string());
            s.columnLabels.assign(mrp::BomTable::kColumnBound + 1, std::string());
            fr::S().rowCount = size.lines;
            s.periods = size.periods;
            const mrp::BomProblem defaults = mrp::DefaultBomProblem(size.lines, size.periods);
            for (int i = 1; i <= size.lines; ++i) {
                s.names[static_cast<std::size_t>(i)] = defaults.name(i);
                for (int c = 1; c <= 3; ++c) s.table(i, c) = defaults.table(i, c);
            }
            mrp::screens::fillColumnLabels(s);
            mrp::screens::setCellPrompts();
            mrp::screens::MrpGrid grid(s);
            grid.setLayout(false);
            fr::S().currentRow = 1;
            fr::S().currentColumn = 0;
            runUntilTheKeysRunOut(grid);
            for (const std::string& d : gridDifferences([&] { grid.drawScreen(); }))
                ADD_FAILURE() << d;
        }
    }
}

TEST(LotSizingDataScreenRedraw, RandomKeysLeaveTheGridAsARedrawShowsIt) {
    int compared = 0;
    for (const i16 periods : {4, 20}) {
        for (const i16 method : {1, 5}) {
            for (std::uint32_t seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << periods << " periods, method " << method << ", seed " << seed);
                // The last keys close the method's box when the random keys left it open.
                const std::string script =
                    xr::testing::randomKeyScript(xr::testing::dataScreenKeys(), 80,
                                                 seed * 7919u + periods) +
                    "{Enter}{Down}";
                xr::testing::HeadlessSession session(script);
                xr::testing::startModel(lot_sizing::testing::lotSizingModule(), {});
                lot_sizing::screens::LotSizingSession s;
                s.method = method;
                s.table.redim(lot_sizing::LotSizingTable::kRowBound,
                              lot_sizing::LotSizingTable::kColumnBound);
                s.rowLabels.assign(lot_sizing::LotSizingTable::kRowBound + 1, std::string());
                s.columnLabels = {"PERIOD",    "DEMAND",    "PRODUCE",
                                  "Inventory", "Holding $", "Setup $"};
                s.columnLabels.resize(lot_sizing::LotSizingTable::kColumnBound + 1);
                fr::S().rowCount = periods;
                for (int i = 1; i <= periods; ++i)
                    s.rowLabels[static_cast<std::size_t>(i)] =
                        lot_sizing::screens::periodLabel(periods, i);
                lot_sizing::screens::setCellPrompts();
                lot_sizing::screens::LotSizingGrid grid(s);
                grid.setLayout(false);
                fr::S().currentRow = 1;
                fr::S().currentColumn = 1;
                runUntilTheKeysRunOut(grid);
                // Keys that ran out inside the method's box leave it open: nothing to compare.
                bool boxOpen = false;
                for (int r = 1; r <= fr::S().screenLines; ++r)
                    boxOpen = boxOpen || xr::testing::HeadlessSession::row(r).find("Toggle Menu") !=
                                             std::string::npos;
                if (boxOpen) continue;
                ++compared;
                for (const std::string& d : gridDifferences([&] { grid.drawScreen(); }))
                    ADD_FAILURE() << d;
            }
        }
    }
    EXPECT_GE(compared, 24);
}

} // namespace
