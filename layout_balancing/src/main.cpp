// xrvud5: Operations layout, line balancing and learning curves.
// Its models (module ids 8, 9, 10) join the module list as they are built; until
// then the main menu offers them and the frame runs nothing for them.
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::LayoutBalancing;
    program.resetDataBoxAfterModule = xr::module::ProcessLayout;
    return xr::frame::runProgram(argc, argv, program);
}
