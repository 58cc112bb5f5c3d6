// xrvud4: Transportation and assignment.
// Its models (module ids 7, 16) join the module list as they are built; until
// then the main menu offers them and the frame runs nothing for them.
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::Transportation;
    program.lowerDataBox = true;
    return xr::frame::runProgram(argc, argv, program);
}
