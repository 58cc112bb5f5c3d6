// xrvud2: Forecasting.
#include "forecasting.h"
#include "xrframe/program_frame.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = 12;
    program.emptyTitleAfterModel = true;
    program.modules.push_back({4, forecasting::RunForecasting});
    return xr::frame::runProgram(argc, argv, program);
}
