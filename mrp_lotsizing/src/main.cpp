// xrvud7: Material requirements planning and lot sizing.
#include "lotsizing/lot_sizing.h"
#include "mrp/mrp.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::MrpLotSizing;
    // Each entry pairs a module's code with its procedure; both procedures take the action code
    // and a second number by reference, as the frame's list requires.
    program.modules.push_back({xr::module::MaterialsPlanning, mrp::RunMaterialsPlanning});
    program.modules.push_back({xr::module::LotSizing, lot_sizing::RunLotSizing});
    return xr::frame::runProgram(argc, argv, program);
}
