// xrvud2: Forecasting.
#include "forecasting.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::Forecasting;
    program.emptyTitleAfterModel = true;
    program.modules.push_back({xr::module::Forecasting, forecasting::RunForecasting});
    return xr::frame::runProgram(argc, argv, program);
}
