// xrvud3: Location.
#include "location.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::Location;
    program.modules.push_back({xr::module::Location, location::RunLocationModels});
    return xr::frame::runProgram(argc, argv, program);
}
