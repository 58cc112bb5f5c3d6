// After random keys on the data screen (names, costs with and without fractions, amounts,
// toggles with their menus, the sense), the screen is what a fresh drawing shows.
#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "screens_test_support.h"
#include "transport_procedure.h"
#include "xrframe/data_grid.h"
#include "xrtesting/redraw_property.h"

namespace transportation::testing {
namespace {

struct Shape {
    int m, n;
    bool assignment;
};

TEST(TransportationRedraw, TheDataScreenAfterRandomKeysEqualsAFreshDrawing) {
    for (const Shape shape :
         {Shape{3, 3, false}, Shape{6, 4, false}, Shape{14, 10, false}, Shape{4, 5, true}}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << shape.m << "x" << shape.n << " seed " << seed);
            screens::TransportSession s;
            s.assignment = shape.assignment;
            const std::string keys =
                "{Enter}" + std::to_string(shape.m) + "{Enter}" + std::to_string(shape.n) +
                "{Enter}{Enter}" +
                xr::testing::randomKeyScript(xr::testing::dataScreenKeys(), 200, seed) +
                "{Esc}{Esc}{Home}";
            xr::testing::HeadlessSession session(keys);
            xr::testing::ModelRun run;
            run.prepare = [] { xr::state().dataBoxTopRow = 5; };
            xr::testing::startModel(shape.assignment ? assignmentModule() : transportationModule(),
                                    run);
            try {
                ASSERT_TRUE(screens::NewTransportProblem(s));
                screens::TransportGrid grid(s);
                xr::frame::runCellLoop(grid);
            } catch (const plat::KeysExhausted&) {
            }
            const auto differences =
                xr::testing::redrawDifferences([&] { screens::DrawDataScreen(s); });
            // The bottom rows hold the cell's prompt and the bar, drawn by the cell editor, and
            // row 22 the command line's message;
            // the title row is the title editor's (reached by moving above the grid). The keys end
            // with Esc so that a toggle menu they opened is closed again.
            for (const std::string& d : differences)
                EXPECT_TRUE(d.rfind("row 22:", 0) == 0 || d.rfind("row 24:", 0) == 0 ||
                            d.rfind("row 25:", 0) == 0 || d.rfind("row 5:", 0) == 0)
                    << d;
        }
    }
}

} // namespace
} // namespace transportation::testing
