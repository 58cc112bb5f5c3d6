// xrvudq: Waiting lines.
// Its model (module id 5) joins the module list when it is built; until then the
// main menu offers it and the frame runs nothing for it.
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::WaitingLines;
    return xr::frame::runProgram(argc, argv, program);
}
