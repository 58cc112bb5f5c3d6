// Each real program file knows its own number and modules: alone in a folder with the
// run-time module and under another name, it opens the setup screen of each of its own
// modules itself. A program that took a module for another program's would look for
// that program's file and, finding none, ask for its diskette.
#include <gtest/gtest.h>

#include "xrtesting/program_run.h"
#include "xrtesting/started_state.h"

namespace fs = std::filesystem;

namespace {

using xr::testing::runProgramHeadless;
using xr::testing::screens;
using xr::testing::TempFolder;

const fs::path binFolder = XR_BIN_DIR;

struct OwnModule {
    const char* program;
    const char* letter; // its hot letter on the main menu of edition 1 ("Z" on the title page)
    const char* title;
};

const OwnModule ownModules[] = {
    {"xrvudlp", "l", "Linear Programming"},
    {"xrvudq", "w", "Waiting Line Models"},
    {"xrvud4", "t", "Transportation"},
    {"xrvud4", "g", "Assignment"},
    {"xrvud5", "o", "Operations Layout"},
    {"xrvud5", "b", "Balancing, Assembly line"},
    {"xrvud5", "e", "Experience (learning) Curves"},
    {"xrvud6", "a", "Aggregate Planning"},
    {"xrvud6", "i", "Inventory"},
    {"xrvud7", "m", "Material Requirements Planning"},
    {"xrvud7", "s", "Sizing, Lot"},
    {"xrvud8", "j", "Job Shop Sequencing"},
    {"xrvud9", "c", "CPM/PERT Project Scheduling"},
    {"xrvud3", "p", "Plant Location"},
    {"xrvudqc", "q", "Quality Control"},
    {"xrvudqc", "r", "Reliability"},
    {"xrvud2", "f", "Forecasting"},
};

TEST(ProgramTable, EveryProgramOpensItsOwnModulesWithoutLookingForAnotherProgram) {
    for (const OwnModule& m : ownModules) {
        SCOPED_TRACE(std::string(m.program) + " " + m.title);
        if (!fs::exists(binFolder / m.program)) FAIL() << "the program files are not built";
        TempFolder folder(std::string("table-") + m.program + m.letter);
        fs::create_directories(folder.path() / "bin");
        const fs::path program = folder.path() / "bin/renamed";
        fs::copy_file(binFolder / m.program, program);
        fs::copy_file(binFolder / "xrrunlib.so", folder.path() / "bin/xrrunlib.so");
        // The models not built yet run nothing: New comes back to the setup screen.
        const bool built = std::string(m.program) == "xrvud2";
        const std::string keys = std::string("Z") + m.letter + "{Snap}" + (built ? "" : "N{Snap}");
        const auto run = runProgramHeadless(program, keys, folder.path(), {}, {"1"});
        EXPECT_EQ(run.status, 3);
        const auto shots = screens(run.snapshots);
        ASSERT_GE(shots.size(), built ? 1u : 2u);
        for (std::size_t i = 0; i + 1 < shots.size(); ++i) {
            ASSERT_FALSE(shots[i].empty());
            EXPECT_NE(shots[i][0].find(std::string(" ") + m.title + " "), std::string::npos)
                << shots[i][0];
            EXPECT_NE(shots[i][0].find("Setup Screen"), std::string::npos) << shots[i][0];
        }
    }
}

} // namespace
