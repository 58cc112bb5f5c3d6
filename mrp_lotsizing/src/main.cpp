// xrvud7: Material requirements planning and lot sizing.
// Its models (module ids 13, 14) join the module list as they are built; until
// then the main menu offers them and the frame runs nothing for them.
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::MrpLotSizing;
    return xr::frame::runProgram(argc, argv, program);
}
