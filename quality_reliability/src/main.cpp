// xrvudqc: Quality control (module 18) and reliability (module 19).
#include "quality/quality_control.h"
#include "reliability/reliability.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

// Registers each module number with the function that runs it, then hands the arguments to the
// frame, whose return value becomes the exit code.
int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::QualityReliability;
    program.modules.push_back({xr::module::QualityControl, quality::RunQualityControl});
    program.modules.push_back({xr::module::Reliability, reliability::RunSystemReliability});
    return xr::frame::runProgram(argc, argv, program);
}
