// xrvudq: Waiting lines.
#include "waiting_lines.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

// Registers one module, with RunWaitingLines as its entry, and hands control to the frame, whose
// result becomes the exit code.
int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::WaitingLines;
    program.modules.push_back({xr::module::WaitingLines, waiting_lines::RunWaitingLines});
    return xr::frame::runProgram(argc, argv, program);
}
