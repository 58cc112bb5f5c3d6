// The programs' top-level loop and traps as a user meets them: the main menu hands a
// module to its procedure, the procedure's answer decides what comes next, and a
// run-time error inside a model goes to the user's choice of going on, the main menu
// or the quit question.
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "library_interface.h"
#include "platform/keyboard.h"
#include "xrframe/program_frame.h"
#include "xrtesting/started_state.h"

namespace {

using xr::i16;
using xr::testing::contains;
using xr::testing::HeadlessSession;
using xr::testing::screens;
using xr::testing::startedState;
namespace fr = xr::frame;

// Ends a loop that never returns by itself: thrown when the keys run out. It is no
// run-time error, so no trap takes it.
struct ScriptEnded {};

// A session whose program has just been started by a switch to `moduleId` in edition 1:
// the loop opens that module's setup screen at once.
class FrameSession {
  public:
    FrameSession(const std::string& keys, i16 moduleId) : session_(keys) {
        session_.backend().onKeysExhausted = [this](const plat::ScreenState& s) {
            session_.backend().snapshot(s);
            throw ScriptEnded{};
        };
        fr::bindLibrary(xr::libraryInterface());
        startedState(1);
        xr::state().chosenModuleId = moduleId;
    }
    void run(const fr::ProgramDescription& program) {
        EXPECT_THROW(fr::runMainLoop(program), ScriptEnded);
    }
    std::vector<std::vector<std::string>> shots() const { return screens(session_.snapshots()); }
    int bells() const { return session_.bells(); }

  private:
    HeadlessSession session_;
};

// What a model procedure saw each time it was called.
struct Call {
    i16 moduleId, actionCode, edition, dataBoxTopRow;
    std::string problemTitle;
};

fr::ModelProcedure recording(std::vector<Call>& calls, void (*body)(int callNumber) = nullptr) {
    return [&calls, body](i16& actionCode, i16& edition) {
        const auto& s = xr::state();
        calls.push_back({s.chosenModuleId, actionCode, edition, s.dataBoxTopRow, s.problemTitle});
        actionCode = 2; // back to the module's setup screen
        if (body) body(static_cast<int>(calls.size()));
    };
}

bool isSetupScreenOf(const std::vector<std::string>& shot, const std::string& title) {
    return !shot.empty() && shot[0].find(" " + title + " ") != std::string::npos &&
           shot[0].find("Setup Screen") != std::string::npos;
}

TEST(ProgramFrame, AnOwnModuleRunsOnceAndItsSetupScreenComesBack) {
    FrameSession session("N{Snap}", 4);
    std::vector<Call> calls;
    fr::ProgramDescription program;
    program.programNumber = 12;
    program.modules.push_back({4, recording(calls)});
    session.run(program);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].actionCode, 2); // New, from the setup screen
    EXPECT_EQ(calls[0].edition, 1);
    const auto shots = session.shots();
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(isSetupScreenOf(shots[0], "Forecasting"));
}

TEST(ProgramFrame, OneProcedureServesTwoModules) {
    for (i16 moduleId : {i16{7}, i16{16}}) {
        SCOPED_TRACE(moduleId);
        FrameSession session("N", moduleId);
        std::vector<Call> calls;
        fr::ProgramDescription program;
        program.programNumber = 4;
        program.lowerDataBox = true;
        const fr::ModelProcedure procedure = recording(calls);
        program.modules.push_back({7, procedure});
        program.modules.push_back({16, procedure});
        session.run(program);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].moduleId, moduleId);
    }
}

TEST(ProgramFrame, TheTitleIsEmptiedBeforeTheModelOrAfterIt) {
    struct Case {
        bool emptyTitleAfterModel;
        const char* titleSeen;
    };
    for (const Case& c : {Case{false, ""}, Case{true, "Untitled"}}) {
        FrameSession session("N", 4);
        std::vector<Call> calls;
        fr::ProgramDescription program;
        program.programNumber = 12;
        program.emptyTitleAfterModel = c.emptyTitleAfterModel;
        program.modules.push_back({4, recording(calls)});
        session.run(program);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].problemTitle, c.titleSeen);
    }
}

// Modules 8, 9 and 10 tested in one pass: after module 8 the data box goes back to row 4,
// and 9 and 10 do not match the unchanged module id.
TEST(ProgramFrame, ModulesAreTestedInOrderAndTheLayoutModelsRowIsReset) {
    FrameSession session("N", 8);
    std::vector<Call> calls;
    fr::ProgramDescription program;
    program.programNumber = 5;
    program.resetDataBoxAfterModule = 8;
    program.modules.push_back({8, recording(calls, [](int) { xr::state().dataBoxTopRow = 9; })});
    program.modules.push_back({9, recording(calls)});
    program.modules.push_back({10, recording(calls)});
    session.run(program);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].moduleId, 8);
    EXPECT_EQ(xr::state().dataBoxTopRow, 4);
}

// An error that is no disk or file error inside a model: the three-option box; "m" is the
// main menu, "q" the quit question (N shows the main menu), "c" goes on after the step.
TEST(ProgramFrame, AnErrorInAModelGoesToTheUsersChoice) {
    struct Case {
        const char* keys;
        const char* shownAfter; // on the screen the keys after the box lead to
        const char* shownNext;  // and on the one after that
        i16 actionCode;         // when the keys ran out
        bool wentOn;            // the model went on after the failing step
    };
    const Case cases[] = {
        {"N{Snap}m{Snap}", " Main menu ", "", 4, false},
        {"N{Snap}q{Snap}N{Snap}", "Quit? (Y,N) Y", " Main menu ", 6, false},
        {"N{Snap}c{Snap}", "Setup Screen", "", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        FrameSession session(c.keys, 4);
        static bool wentOn;
        wentOn = false;
        std::vector<Call> calls;
        fr::ProgramDescription program;
        program.programNumber = 12;
        program.modules.push_back({4, recording(calls, [](int) {
                                       fr::underMainTrap([] { plat::raise(5); });
                                       wentOn = true;
                                   })});
        session.run(program);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_EQ(wentOn, c.wentOn);
        const auto shots = session.shots();
        ASSERT_GE(shots.size(), 3u);
        EXPECT_TRUE(contains(shots[0], "A bad error has occurred. The error is probably not due to "
                                       "you."));
        EXPECT_TRUE(contains(shots[1], c.shownAfter));
        EXPECT_TRUE(contains(shots[2], c.shownNext));
        EXPECT_EQ(xr::state().actionCode, c.actionCode);
    }
}

// Ctrl-C at the terminal breaks off the key read wherever it is: no trap of the model
// takes it, and the loop asks the quit question; "N" there is the main menu.
TEST(ProgramFrame, TheBreakKeyReachesTheQuitQuestion) {
    FrameSession session("N{Snap}N{Snap}", 4);
    static bool wentOn;
    wentOn = false;
    std::vector<Call> calls;
    fr::ProgramDescription program;
    program.programNumber = 12;
    program.modules.push_back({4, recording(calls, [](int) {
                                   fr::underMainTrap([] { throw plat::BreakRequested{}; });
                                   wentOn = true;
                               })});
    session.run(program);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(wentOn);
    const auto shots = session.shots();
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "Quit? (Y,N)"));
    EXPECT_TRUE(contains(shots[1], " Main menu "));
}

// A disk or file error in a model has its own box, and the model goes on after the step.
TEST(ProgramFrame, AFileErrorInAModelShowsItsBoxAndTheModelGoesOn) {
    FrameSession session("N{Snap}x", 4);
    static bool ran;
    ran = true;
    std::vector<Call> calls;
    fr::ProgramDescription program;
    program.programNumber = 12;
    program.modules.push_back(
        {4, recording(calls, [](int) { ran = fr::underMainTrap([] { plat::raise(61); }); })});
    session.run(program);
    EXPECT_FALSE(ran);
    const auto shots = session.shots();
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], "ERROR CODE 1.18"));
    EXPECT_TRUE(contains(shots[0], "Problem writing to file -diskette is full"));
    EXPECT_TRUE(isSetupScreenOf(shots[1], "Forecasting"));
}

// The data screens of two programs begin a row lower. A model given up from an error
// must not leave them lower still: each time the model runs the box is on row 5, and
// row 4 again outside it.
TEST(ProgramFrame, LowerDataBoxStaysOneRowLowerAfterAbandonedModels) {
    FrameSession session("Nm{Snap}tNm{Snap}tN", 7);
    std::vector<Call> calls;
    fr::ProgramDescription program;
    program.programNumber = 4;
    program.lowerDataBox = true;
    program.modules.push_back({7, recording(calls, [](int callNumber) {
                                   if (callNumber < 3) plat::raise(5);
                               })});
    session.run(program);
    ASSERT_EQ(calls.size(), 3u);
    for (const Call& call : calls) EXPECT_EQ(call.dataBoxTopRow, 5);
    EXPECT_EQ(xr::state().dataBoxTopRow, 4);
    const auto shots = session.shots();
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(contains(shots[0], " Main menu "));
    EXPECT_TRUE(contains(shots[1], " Main menu "));
}

// The traps around risky steps, each with its message box.
void prepareBox() {
    fr::bindLibrary(xr::libraryInterface());
    auto& s = xr::state();
    s.screenLines = 25;
    s.boxRowOffset = 0;
    s.colorInstructions = 14;
    s.colorMenuBackground = 1;
    s.editionAndSound = 1;
    s.moduleMenuPosition = 4;
}

TEST(ProgramFrameTraps, OutOfMemoryClearsTheScreenBeepsAndShowsBox140) {
    HeadlessSession session("{Snap}x");
    prepareBox();
    plat::locate(2, 1);
    plat::print("data screen");
    EXPECT_FALSE(fr::underOutOfMemoryTrap([] { throw std::bad_alloc(); }));
    EXPECT_EQ(xr::state().errorFlag, 1.0f);
    EXPECT_EQ(session.bells(), 3); // two of the trap's own, one of the box
    const auto shots = screens(session.snapshots());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0][1], ""); // cleared
    const std::string text =
        "Your machine does not have enough memory to solve such a large problem";
    // w = 70, left = 76 - 70 = 6: the header at 6 + (70 - 14) / 2 + 2 = 36, the text at 8.
    EXPECT_EQ(shots[0][12], std::string(5, ' ') + "\u2551" + std::string(29, ' ') +
                                "ERROR CODE 1.4" + std::string(29, ' ') + "\u2551");
    EXPECT_EQ(shots[0][17], std::string(5, ' ') + "\u2551 " + text + " \u2551");
    EXPECT_EQ(shots[0][19], std::string(5, ' ') + "\u2551" + std::string(72, ' ') + "\u2551");

    HeadlessSession quiet("");
    prepareBox();
    xr::state().errorFlag = 0;
    EXPECT_TRUE(fr::underOutOfMemoryTrap([] {}));
    EXPECT_EQ(xr::state().errorFlag, 0.0f);
    EXPECT_EQ(quiet.bells(), 0);
}

TEST(ProgramFrameTraps, GraphicsTrapShowsBox199WithTheProgramsText) {
    struct Case {
        const char* text;
        bool beepFirst;
        int bells;
    };
    const Case cases[] = {
        {"You do not have a graphics card - you can not draw the graph", false, 1},
        {"You do not have a graphics card - you can not display the LP graph", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HeadlessSession session("{Snap}x");
        prepareBox();
        EXPECT_FALSE(fr::underGraphicsTrap([] { plat::raise(5); }, c.text, c.beepFirst));
        EXPECT_EQ(xr::state().errorFlag, 1.0f);
        EXPECT_EQ(session.bells(), c.bells);
        const auto shots = screens(session.snapshots());
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_TRUE(contains(shots[0], "ERROR CODE 1.99"));
        EXPECT_TRUE(contains(shots[0], c.text));
    }
}

// The row limit is divided by 4 on each failure (99, 24, 6, 1) and never falls to 0;
// when even one row cannot be had, the problem is given up with box -140.
TEST(ProgramFrameTraps, SizeReductionDividesTheRowLimitByFourDownToOne) {
    struct Case {
        int largestThatFits; // 0: none fits
        std::vector<int> tried;
        bool dimensioned;
        int maxRowsAfter;
    };
    const Case cases[] = {
        {99, {99}, true, 99},
        {10, {99, 24, 6}, true, 6},
        {0, {99, 24, 6, 1}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largestThatFits);
        HeadlessSession session("{Snap}x");
        prepareBox();
        xr::state().maxRows = 99;
        xr::state().errorFlag = 0;
        std::vector<int> tried;
        const bool dimensioned = fr::underSizeReductionTrap([&] {
            tried.push_back(xr::state().maxRows);
            if (xr::state().maxRows > c.largestThatFits) throw std::bad_alloc();
        });
        EXPECT_EQ(dimensioned, c.dimensioned);
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(xr::state().maxRows, c.maxRowsAfter);
        EXPECT_EQ(xr::state().errorFlag, c.tried.size() > 1 || !c.dimensioned ? 1.0f : 0.0f);
        const bool boxShown = session.snapshots().find("ERROR CODE 1.4") != std::string::npos;
        EXPECT_EQ(boxShown, !c.dimensioned);
    }
}

} // namespace
