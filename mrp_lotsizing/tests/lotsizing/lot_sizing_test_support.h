/*
 * Runs the lot-sizing module on a script of keys and hands back the captured screens, one list of
 * rows for each snapshot, so a test compares text only.
 */
#pragma once
// What the lot-sizing screen tests share: the module as the harness runs it.
#include <functional>
#include <string>
#include <vector>

#include "lotsizing/lot_sizing.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/snapshots.h"

namespace lot_sizing::testing {

inline const xr::testing::ModuleUnderTest& lotSizingModule() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every run.
    static const xr::testing::ModuleUnderTest module{xr::module::LotSizing, 14, "Sizing, Lot",
                                                     "SIZ"};
    return module;
}

using Screens = std::vector<std::vector<std::string>>;

inline Screens runLotSizing(const std::string& script, xr::i16 action = xr::action::New,
                            xr::i16 edition = 1, int lines = 25,
                            std::function<void()> prepare = {}) {
    xr::testing::ModelRun run;
    run.action = action;
    run.edition = edition;
    run.lines = lines;
    run.prepare = std::move(prepare);
    return xr::testing::runModel(lotSizingModule(), script, RunLotSizing, run);
}

} // namespace lot_sizing::testing
