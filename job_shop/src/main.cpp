// xrvud8: Job shop sequencing.
#include "job_shop.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

// Registers a single module, the job shop procedure, and returns runProgram's result as the exit
// status of the process.
int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::JobShop;
    program.modules.push_back({xr::module::JobShop, job_shop::RunJobShopSequencing});
    return xr::frame::runProgram(argc, argv, program);
}
