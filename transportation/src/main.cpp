// xrvud4: Transportation and assignment, one model procedure for both modules.
#include "transportation.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

// Registers both modules with the same procedure and hands control to the frame; program stays
// alive until runProgram returns, and that result becomes the process exit code.
int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::Transportation;
    program.lowerDataBox = true;
    program.modules.push_back(
        {xr::module::Transportation, transportation::RunTransportationAssignment});
    program.modules.push_back(
        {xr::module::Assignment, transportation::RunTransportationAssignment});
    return xr::frame::runProgram(argc, argv, program);
}
