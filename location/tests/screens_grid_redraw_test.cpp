// The redraw property of the data grid: after random keys in its cells, what the screen shows
// equals a fresh drawing of the problem as it then stands. A value shown wider than its
// columns, or a row left out when the window scrolls, shows up as a difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "location_data_screen.h"
#include "location_grid.h"
#include "location_screens_support.h"
#include "platform/runtime_error.h"
#include "xrtesting/redraw_property.h"

namespace {

using namespace location;
using namespace location::screens;

TEST(LocationGridRedraw, RandomKeysLeaveTheGridAsARedrawShowsIt) {
    std::vector<std::string> keys = xr::testing::dataScreenKeys();
    keys.push_back("-");
    keys.push_back("9999999");
    const struct {
        LocationModel model;
        i16 rows, locations;
    } problems[] = {{LocationModel::Weighting, 3, 6},
                    {LocationModel::Weighting, 15, 2},
                    {LocationModel::OneDimensional, 2, 1},
                    {LocationModel::TwoDimensional, 12, 1}};
    for (const auto& p : problems) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(::testing::Message() << "model " << static_cast<int>(p.model) << " rows "
                                              << p.rows << " seed " << seed);
            // The last key ends the edit of the cell it is in, so nothing is left half done.
            const std::string script =
                xr::testing::randomKeyScript(keys, 80, seed * 7919u + p.rows) + "{Down}";
            xr::testing::HeadlessSession session(script);
            xr::testing::ModelRun run;
            run.edition = 2;
            xr::testing::startModel(location::testing::locationModule(), run);
            LocationSession s;
            s.edition = 2;
            s.model = p.model;
            s.locations = p.locations;
            S().rowCount = p.rows;
            buildNewProblem(s);
            S().currentRow = 1;
            S().currentColumn = 0;
            LocationGrid grid(s);
            try {
                xr::frame::runCellLoop(grid);
            } catch (const plat::KeysExhausted&) {
            }
            const int screenLines = S().screenLines;
            for (const std::string& difference :
                 xr::testing::redrawDifferences([&] { drawDataScreen(s); })) {
                // The message line and the prompt line belong to the cell editors; the title
                // line to the title editor.
                const auto onRow = [&](int row) {
                    return difference.rfind("row " + std::to_string(row) + ":", 0) == 0;
                };
                const bool editorsLine =
                    onRow(screenLines - 3) || onRow(screenLines) || onRow(S().dataBoxTopRow);
                if (!editorsLine) ADD_FAILURE() << difference;
            }
        }
    }
}

} // namespace
