// xrvud2: Forecasting.
// Its models (module ids 4) join the module list as they are built; until
// then the main menu offers them and the frame runs nothing for them.
#include "xrframe/program_frame.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = 12;
    program.emptyTitleAfterModel = true;
    return xr::frame::runProgram(argc, argv, program);
}
