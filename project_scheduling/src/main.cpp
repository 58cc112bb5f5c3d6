// xrvud9: Project scheduling.
#include "project_scheduling.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::ProjectScheduling;
    // Pairs the module code with the function that runs it; a further module would need its own
    // entry in this list.
    program.modules.push_back(
        {xr::module::ProjectScheduling, project_scheduling::RunProjectScheduling});
    return xr::frame::runProgram(argc, argv, program);
}
