#pragma once
// What the transportation screen tests share: the modules as the harness runs them, a run
// of the procedure with a key script, and the program file of the end-to-end runs.
#include <filesystem>
#include <string>
#include <vector>

#include "transportation.h"
#include "xrtesting/model_harness.h"
#include "xrtesting/program_file.h"
#include "xrtesting/snapshots.h"

namespace transportation::testing {

using Screens = std::vector<xr::testing::Screen>;

inline const xr::testing::ModuleUnderTest& transportationModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Transportation, 7,
                                                     "Transportation", "TRA"};
    return module;
}
inline const xr::testing::ModuleUnderTest& assignmentModule() {
    static const xr::testing::ModuleUnderTest module{xr::module::Assignment, 16, "Assignment",
                                                     "ASS"};
    return module;
}

struct Session {
    bool assignment = false;
    xr::i16 action = xr::action::New;
    xr::i16 edition = 1;
    int lines = 25;
};

inline Screens RunSession(const std::string& script, Session session = {}) {
    xr::testing::ModelRun run;
    run.action = session.action;
    run.edition = session.edition;
    run.lines = session.lines;
    // The program's data screens start one row lower while a model runs.
    run.prepare = [] { xr::state().dataBoxTopRow = 5; };
    return xr::testing::runModel(session.assignment ? assignmentModule() : transportationModule(),
                                 script, RunTransportationAssignment, run);
}

inline std::filesystem::path programFile() {
    return xr::testing::programFile("xrvud4");
}

using xr::testing::has;
using xr::testing::rowWith;

inline std::string Dump(const xr::testing::Screen& screen) {
    std::string all;
    for (const auto& row : screen) all += row + "\n";
    return all;
}

} // namespace transportation::testing
