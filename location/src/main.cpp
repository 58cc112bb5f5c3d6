// xrvud3: Location.
// Its model (module id 6) joins the module list when it is built; until then the
// main menu offers it and the frame runs nothing for it.
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::Location;
    return xr::frame::runProgram(argc, argv, program);
}
