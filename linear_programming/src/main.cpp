// xrvudlp: Linear programming.
#include "linear_programming.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

// Describes the program to the frame as one linear programming module with two screen settings,
// then returns the frame's result as the exit status.
int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::LinearProgramming;
    program.emptyTitleAfterModel = true;
    program.lowerDataBox = true;
    program.modules.push_back(
        {xr::module::LinearProgramming, linear_programming::RunLinearProgramming});
    return xr::frame::runProgram(argc, argv, program);
}
