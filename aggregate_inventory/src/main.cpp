// xrvud6: Aggregate planning and inventory.
#include "inventory/inventory_procedure.h"
#include "planning/aggregate_planning.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

// Pairs each module number with the procedure the frame is to call for it, then hands over
// control; the frame's result becomes the exit code of the process.
int main(int argc, char** argv) {
    xr::frame::ProgramDescription program;
    program.programNumber = xr::program::AggregateInventory;
    program.modules.push_back({xr::module::AggregatePlanning, aggregate::RunAggregatePlanning});
    program.modules.push_back({xr::module::Inventory, inventory::RunInventoryModels});
    return xr::frame::runProgram(argc, argv, program);
}
