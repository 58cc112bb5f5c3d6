// xrvud5: Operations layout, line balancing and learning curves.
#include "balancing/line_balancing_model.h"
#include "layout/process_layout_model.h"
#include "learning/learning_curve_model.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

// Each module is registered as an id with a callable; the frame, not this function, calls them.
int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::LayoutBalancing;
    program.resetDataBoxAfterModule = xr::module::ProcessLayout;
    // A module entry is called with two i16 references. This module needs the action alone, so the
    // lambda drops the second; line balancing takes both and goes in without a wrapper.
    program.modules.push_back({xr::module::ProcessLayout, [](xr::i16& action, xr::i16&) {
                                   layout_balancing::RunProcessLayout(action);
                               }});
    program.modules.push_back({xr::module::LineBalancing, layout_balancing::RunLineBalancing});
    program.modules.push_back({xr::module::LearningCurve, [](xr::i16& action, xr::i16&) {
                                   layout_balancing::RunLearningCurve(action);
                               }});
    return xr::frame::runProgram(argc, argv, program);
}
