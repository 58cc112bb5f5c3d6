// The redraw property of the data form: after random keys in its cells, what the form shows
// equals a fresh drawing of the problem as it then stands. A value shown wider than the
// columns a redraw clears, or a row left out of a redraw, shows up as a difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "queue_form.h"
#include "waiting_lines_test_support.h"
#include "xrframe/calls.h"
#include "xrrunlib/screen_text.h"
#include "xrtesting/redraw_property.h"

namespace {

using namespace waiting_lines;
using namespace waiting_lines::screens;

// The cell loop of the form without the commands it does not need here: the title edit the
// command line asks for above the first row, and the whole form again after a -1.
void editUntilTheKeysRunOut(QueueSession& s) {
    try {
        for (;;) {
            const int code = xr::cint(EditFormCell(s));
            if (code == xr::cell::Title) xr::frame::editTitle();
            if (code == xr::cell::Redraw) DrawForm(s);
        }
    } catch (const plat::KeysExhausted&) {
    }
}

TEST(WaitingLinesFormRedraw, RandomKeysLeaveTheFormAsARedrawShowsIt) {
    const std::vector<std::string> keys = xr::testing::dataScreenKeys();
    for (i16 number : {1, 3, 9, 12, 16, 18}) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(::testing::Message() << "model " << number << " seed " << seed);
            // The last keys close the charge toggle's menu if it is open ("s" picks a choice;
            // a cell refuses it) and end the edit of the cell they are in, so nothing is left
            // half done.
            const std::string script =
                xr::testing::randomKeyScript(keys, 60, seed * 7919u + number) + "s{Down}";
            xr::testing::HeadlessSession session(script);
            xr::testing::ModelRun run;
            run.edition = 2;
            xr::testing::startModel(waiting_lines::testing::waitingLinesModule(), run);
            QueueSession s;
            s.edition = 2;
            s.modelNumber = number;
            if (HasCosts(number)) s.table(ChargeRow(number), kProblemColumn) = 1;
            PrepareForm(s);
            SetFormLayout(s, false);
            DrawForm(s);
            editUntilTheKeysRunOut(s);
            const int screenLines = xr::state().screenLines;
            for (const std::string& difference :
                 xr::testing::redrawDifferences([&] { DrawForm(s); })) {
                // The message line and the prompt line belong to the cell editors; the title
                // line to the title editor, which centres the title a little differently from
                // the frame.
                const auto onRow = [&](int row) {
                    return difference.rfind("row " + std::to_string(row) + ":", 0) == 0;
                };
                const bool editorsLine = onRow(screenLines - 3) || onRow(screenLines) ||
                                         onRow(xr::state().dataBoxTopRow);
                if (!editorsLine) ADD_FAILURE() << difference;
            }
        }
    }
}

} // namespace
