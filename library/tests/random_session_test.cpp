// Random keys through a whole program: whatever the user presses, the program either goes
// on waiting for keys or ends through the quit question, never by a fault.
#include <gtest/gtest.h>

#include <random>

#include "xrtesting/program_run.h"

namespace fs = std::filesystem;

namespace {

using xr::testing::runProgramHeadless;
using xr::testing::TempFolder;

// Keys a user meets on the data screens, weighted towards the ones that move and edit.
std::string randomKeys(unsigned seed, int count) {
    static const std::vector<std::string> special = {
        "{Enter}", "{Esc}", "{Tab}",  "{STab}", "{Bksp}",  "{Ins}",  "{Del}",
        "{Home}",  "{End}", "{PgUp}", "{PgDn}", "{Up}",    "{Down}", "{Left}",
        "{Right}", "{F1}",  "{F2}",   "{F3}",   "{F4}",    "{F5}",   "{F7}",
        "{F8}",    "{F9}",  "{F10}",  "{SF9}",  "{Space}", "{#0}",   "{#127}"};
    // No path characters: a name typed at random stays in the run's own folder (the file
    // menu's paths have tests of their own).
    static const std::string typed = "0123456789.-+eE,abcdfhlmnprstuvxyzHLMNPRSTU \"*?";
    std::mt19937 random(seed);
    std::string script;
    for (int i = 0; i < count; ++i) {
        if (random() % 2 == 0) {
            script += special[random() % special.size()];
        } else {
            const char c = typed[random() % typed.size()];
            script += c == '{' ? std::string("{{") : std::string(1, c);
        }
    }
    return script;
}

TEST(RandomSession, NoKeySequenceEndsAProgramByAFault) {
    const fs::path program = fs::path(XR_BIN_DIR) / "xrvud2";
    if (!fs::exists(program) || !fs::exists(fs::path(XR_BIN_DIR) / "xrrunlib.so"))
        FAIL() << "the program files are not built";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        TempFolder folder("random-" + std::to_string(seed));
        // Start-up (edition X, colour style 1), Forecasting, then the random keys.
        const std::string script = "X1f" + randomKeys(seed, 1000);
        const auto run =
            runProgramHeadless(program, script, folder.path(),
                               {{"PATH", XR_BIN_DIR},
                                {"SHELL", "/bin/true"},
                                {"XRVUD_PRINTER", (folder.path() / "printed.txt").string()}});
        EXPECT_TRUE(run.status == 0 || run.status == 3)
            << "seed " << seed << " ended with status " << run.status << "\n"
            << run.errors << "\nlast screen:\n"
            << run.snapshots.substr(run.snapshots.size() > 2200 ? run.snapshots.size() - 2200 : 0);
        EXPECT_EQ(run.errors.find("runtime error"), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << run.errors;
    }
}

TEST(RandomSession, RandomKeysFromTheMainMenuOfEveryProgram) {
    // From the main menu the keys choose modules, so the runs switch between the
    // programs and hand the state over again and again.
    const char* programs[] = {"xrvud2", "xrvudlp", "xrvud4", "xrvud5", "xrvud6", "xrvud7",
                              "xrvud8", "xrvud9",  "xrvud3", "xrvudq", "xrvudqc"};
    unsigned seed = 100;
    for (const char* name : programs) {
        const fs::path program = fs::path(XR_BIN_DIR) / name;
        if (!fs::exists(program)) FAIL() << name << " is not built";
        for (int run = 0; run < 4; ++run, ++seed) {
            TempFolder folder("random-menu-" + std::to_string(seed));
            const auto result =
                runProgramHeadless(program, "X1" + randomKeys(seed, 800), folder.path(),
                                   {{"PATH", XR_BIN_DIR},
                                    {"SHELL", "/bin/true"},
                                    {"XRVUD_PRINTER", (folder.path() / "printed.txt").string()}});
            EXPECT_TRUE(result.status == 0 || result.status == 3)
                << name << " seed " << seed << " ended with status " << result.status << "\n"
                << result.errors;
            EXPECT_EQ(result.errors.find("Sanitizer"), std::string::npos) << result.errors;
        }
    }
}

} // namespace
