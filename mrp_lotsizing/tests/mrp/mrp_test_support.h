/*
 * Feeds a key script to the planning module through the harness, with an action code, a screen
 * height and an optional setup hook, and hands back the harness's screens, each a list of text
 * rows.
 */
#pragma once
// What the materials-planning screen tests share: the module as the harness runs it.
#include <functional>
#include <string>
#include <vector>

#include "mrp/mrp.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/snapshots.h"

namespace mrp::testing {

inline const xr::testing::ModuleUnderTest& materialsPlanningModule() {
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid across runs.
    static const xr::testing::ModuleUnderTest module{xr::module::MaterialsPlanning, 13,
                                                     "Material Requirements Planning", "MAT"};
    return module;
}

using Screens = std::vector<std::vector<std::string>>;

inline Screens runMaterialsPlanning(const std::string& script, xr::i16 action = xr::action::New,
                                    int lines = 25, std::function<void()> prepare = {}) {
    xr::testing::ModelRun run;
    run.action = action;
    run.lines = lines;
    run.prepare = std::move(prepare);
    return xr::testing::runModel(materialsPlanningModule(), script, RunMaterialsPlanning, run);
}

} // namespace mrp::testing
