#pragma once
// What the aggregate planning and inventory screen tests share: the modules as the harness
// runs them and the program file.
#include <filesystem>

#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace aggregate_inventory::testing {

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvud6");
}

inline const xr::testing::ModuleUnderTest& aggregateModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::AggregatePlanning, 9,
                                                     "Aggregate Planning", "AGG"};
    return module;
}

inline const xr::testing::ModuleUnderTest& inventoryModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Inventory, 10, "Inventory", "INV"};
    return module;
}

} // namespace aggregate_inventory::testing
