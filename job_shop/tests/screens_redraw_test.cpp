// After random keys on the data screen (names, times, due dates, operations, the current
// day, the method cell with its menu), the screen is what a fresh drawing shows.
#include <gtest/gtest.h>

#include "job_shop_data_screen.h"
#include "job_shop_procedure.h"
#include "job_shop_screen_support.h"
#include "platform/runtime_error.h"
#include "xrframe/data_grid.h"
#include "xrtesting/redraw_property.h"

namespace job_shop::testing {
namespace {

struct Shape {
    int jobs;
    int machines;
    xr::i16 edition;
};

TEST(JobShopRedraw, TheDataScreenAfterRandomKeysEqualsAFreshDrawing) {
    for (const Shape shape :
         {Shape{3, 1, 2}, Shape{4, 2, 2}, Shape{9, 1, 1}, Shape{30, 1, 3}, Shape{25, 2, 2}}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message()
                         << shape.jobs << " jobs, " << shape.machines << " machines, edition "
                         << shape.edition << ", seed " << seed);
            screens::JobShopSession s;
            s.edition = shape.edition;
            const std::string keys =
                "{Enter}" + std::to_string(shape.jobs) + "{Enter}" +
                std::to_string(shape.machines) + "{Enter}" +
                xr::testing::randomKeyScript(xr::testing::dataScreenKeys(), 200, seed) +
                "{Esc}{Esc}{Home}";
            xr::testing::HeadlessSession session(keys);
            xr::testing::ModelRun run;
            run.edition = shape.edition;
            xr::testing::startModel(jobShopModule(), run);
            try {
                ASSERT_TRUE(screens::NewJobShopProblem(s));
                screens::JobShopGrid grid(s);
                xr::frame::runCellLoop(grid);
            } catch (const plat::KeysExhausted&) {
            }
            const auto differences =
                xr::testing::redrawDifferences([&] { screens::drawDataScreen(s); });
            // The bottom rows hold the cell's prompt and the bar, drawn by the cell editor,
            // and row 22 the command line's message; row 4 is the title editor's (reached by
            // moving above the grid). The keys end with Esc so that a menu they opened is
            // closed again.
            for (const std::string& d : differences)
                EXPECT_TRUE(d.rfind("row 22:", 0) == 0 || d.rfind("row 24:", 0) == 0 ||
                            d.rfind("row 25:", 0) == 0 || d.rfind("row 4:", 0) == 0)
                    << d;
        }
    }
}

} // namespace
} // namespace job_shop::testing
