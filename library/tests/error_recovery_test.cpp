// HandleProgramError's boxes and the library's traps: no error ends a program without
// the user's say, and "q" or "m" always reach the program's loop.
#include <gtest/gtest.h>

#include "library_traps.h"
#include "start_up_test_support.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"

namespace {

using xr::i16;
using xr::testing::HeadlessSession;

void prepare() {
    auto& s = xr::state();
    s.screenLines = 25;
    s.moduleMenuPosition = 2;
    s.colorInstructions = 14;
    s.colorMenuBackground = 1;
}

// Row `row` (1-based) of the first snapshot taken.
std::string snapshotRow(const std::string& snaps, int row) {
    return xr::testing::splitSnapshots(snaps).at(0).at(static_cast<std::size_t>(row - 1));
}

i16 handle(int number) {
    plat::setCurrentError(number);
    i16 slot = 0, result = 99;
    xr::HandleProgramError(slot, result);
    return result;
}

TEST(HandleProgramError, DiskAndFileErrorsGetTheirBox) {
    struct Case {
        int number;
        i16 result;
        const char* header;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {61, 118, "ERROR CODE 1.18", "Problem writing to file -diskette is full", ""},
        {67, 118, "ERROR CODE 1.18", "Too many files in directory",
         "Use a new diskette or create subdirectories"},
        {70, 117, "ERROR CODE 1.17", "The diskette is write protected", ""},
        {71, 116, "ERROR CODE 1.16", "Problem with drive ",
         "Either the door is open or there is no diskette"},
        {53, 115, "ERROR CODE 1.15", "Something wrong with data file name",
         "The file does not exist"},
        {64, 114, "ERROR CODE 1.14", "Something wrong with data file or path name",
         "The name is illegal or can not be accessed"},
        {75, 114, "ERROR CODE 1.14", "Something wrong with data file or path name",
         "The name is illegal or can not be accessed"},
        {76, 113, "ERROR CODE 1.13", "Something wrong with path name", "The name was not found"},
        {7, 121, "ERROR CODE 1.21", "You seem to be trying to create a problem",
         "larger than your machine can handle"},
    };
    for (const Case& c : cases) {
        HeadlessSession session("{Snap}x");
        prepare();
        EXPECT_EQ(handle(c.number), c.result) << c.number;
        const std::string& snaps = session.snapshots();
        EXPECT_NE(snapshotRow(snaps, 13).find(c.header), std::string::npos) << c.number;
        EXPECT_NE(snapshotRow(snaps, 18).find(c.first), std::string::npos) << c.number;
        EXPECT_NE(snapshotRow(snaps, 20).find(c.second), std::string::npos) << c.number;
    }
}

TEST(HandleProgramError, UnavailableDriveIsNamedFromTheFileNameOrThePath) {
    struct Case {
        const char* fileName;
        const char* dataPath;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"A:PROB.LIN", "", "The specified disk drive,A: is unavailable", "Check your file name"},
        {"PROB.LIN", "B:\\DATA", "The specified disk drive,B:\\DATA is unavailable",
         "Choose another drive"},
    };
    for (const Case& c : cases) {
        HeadlessSession session("{Snap}x");
        prepare();
        xr::state().dataFileName = c.fileName;
        xr::state().dataPath = c.dataPath;
        EXPECT_EQ(handle(68), 118);
        EXPECT_NE(snapshotRow(session.snapshots(), 18).find(c.first), std::string::npos)
            << snapshotRow(session.snapshots(), 18);
        EXPECT_NE(snapshotRow(session.snapshots(), 20).find(c.second), std::string::npos);
    }
}

TEST(HandleProgramError, ThreeOptionBoxRepeatsUntilQCOrM) {
    struct Case {
        const char* keys;
        i16 result;
        int beeps;
    };
    const Case cases[] = {
        {"q", 0, 1}, {"C", -1, 1}, {"xm", -2, 2}, {"{F6}", 0, 1}, {"{F4}", -2, 1}};
    for (const Case& c : cases) {
        HeadlessSession session(std::string("{Snap}") + c.keys);
        prepare();
        xr::state().editionAndSound = 1;
        EXPECT_EQ(handle(5), c.result) << c.keys;
        EXPECT_EQ(session.bells(), c.beeps) << c.keys;
        EXPECT_EQ(
            snapshotRow(session.snapshots(), 10),
            std::string(10, ' ') +
                "\u2551A bad error has occurred. The error is probably not due to you.\u2551");
        EXPECT_EQ(HeadlessSession::text(12, 15, 70),
                  "You may need to press Help or ESC to get rid of this box");
    }
    // The function keys answer only this box.
    HeadlessSession session("q{F6}");
    prepare();
    handle(5);
    std::string key;
    xr::WaitForKey(key);
    EXPECT_EQ(key, plat::extendedKey(64));
}

// The whole box as the user sees it, on 25 and on 43 lines (rows count from the bottom),
// and what is left of it after the key.
TEST(HandleProgramError, ThreeOptionBoxLayout) {
    for (int lines : {25, 43}) {
        SCOPED_TRACE(lines);
        HeadlessSession session("{Snap}c");
        prepare();
        plat::setTextRows(lines);
        xr::state().screenLines = static_cast<i16>(lines);
        EXPECT_EQ(handle(5), -1);
        const int top = lines - 16; // the frame's top row; rows below are top + n
        auto boxRow = [](const std::string& inside, int column) {
            std::string text = std::string(static_cast<std::size_t>(column - 12), ' ') + inside;
            text.resize(63, ' ');
            return std::string(10, ' ') + "\u2551" + text + "\u2551";
        };
        std::string border;
        for (int i = 0; i < 63; ++i) border += "\u2550";
        const std::string& snaps = session.snapshots();
        EXPECT_EQ(snapshotRow(snaps, top), std::string(10, ' ') + "\u2554" + border + "\u2557");
        const struct {
            int row, column;
            const char* text;
        } lines_[] = {
            {1, 12, "A bad error has occurred. The error is probably not due to you."},
            {2, 12, "You have three options available."},
            {3, 15, "Press 'q' to quit/end the program"},
            {4, 15, "Press 'c' to try to continue."},
            {5, 15, "Press 'm' to try to return to the main menu"},
            {6, 12, ""},
            {7, 12, "I suggest trying the continue option. If the error"},
            {8, 12, "is in the middle of a loop it may take several presses"},
            {9, 12, "of 'c' in order to get back on track"},
        };
        for (const auto& l : lines_)
            EXPECT_EQ(snapshotRow(snaps, top + l.row), boxRow(l.text, l.column)) << l.text;
        EXPECT_EQ(snapshotRow(snaps, top + 10),
                  std::string(10, ' ') + "\u255A" + border + "\u255D");
        // After the key: the box blanked and one line in its place.
        EXPECT_EQ(HeadlessSession::row(top + 1), boxRow("", 12));
        EXPECT_EQ(HeadlessSession::row(top + 3),
                  boxRow("You may need to press Help or ESC to get rid of this box", 15));
        EXPECT_EQ(plat::screenState().at(top, 11).fg, 14);
        EXPECT_EQ(plat::screenState().at(top, 11).bg, 0);
    }
}

TEST(HandleProgramError, UnavailableDriveWithNeitherFileDriveNorPathIsTheCurrentFolder) {
    xr::testing::TempWorkingFolder folder;
    HeadlessSession session("{Snap}x");
    prepare();
    xr::state().dataFileName = "PROB.LIN";
    xr::state().dataPath = "";
    EXPECT_EQ(handle(68), 118);
    const std::string expected =
        "The specified disk drive," + folder.path().string() + " is unavailable";
    EXPECT_NE(snapshotRow(session.snapshots(), 18).find(expected), std::string::npos)
        << snapshotRow(session.snapshots(), 18);
    EXPECT_NE(snapshotRow(session.snapshots(), 20).find("Choose another drive"), std::string::npos);
}

TEST(LibraryTraps, ContinueAndDataFileTrapsSetTheErrorFlag) {
    HeadlessSession session("x");
    prepare();
    EXPECT_FALSE(xr::traps::underContinueTrap([] { plat::raise(5); }));
    EXPECT_EQ(xr::state().errorFlag, 1.0f);
    EXPECT_FALSE(xr::traps::underDataFileTrap([] { plat::raise(53); }));
    EXPECT_EQ(xr::state().errorFlag, 2.0f);
    EXPECT_TRUE(xr::traps::underContinueTrap([] {}));
    // Without the not-found test, 53 gets its box and flag 1.
    EXPECT_FALSE(xr::traps::underDataFileTrap([] { plat::raise(53); }, false));
    EXPECT_EQ(xr::state().errorFlag, 1.0f);
}

TEST(LibraryTraps, QuitOrMainMenuChosenInATrapGoBackToTheProgramsLoop) {
    struct Case {
        const char* keys;
        i16 actionCode;
    };
    for (const Case& c : {Case{"q", 6}, Case{"m", 4}}) {
        {
            HeadlessSession session(c.keys);
            prepare();
            EXPECT_THROW(xr::traps::underDiskTrap([] { plat::raise(5); }), xr::ReturnToMainLoop);
            EXPECT_EQ(xr::state().actionCode, c.actionCode) << c.keys;
        }
        {
            HeadlessSession session(c.keys);
            prepare();
            EXPECT_THROW(xr::traps::underSecondGroupTrap([] { plat::raise(5); }),
                         xr::ReturnToMainLoop);
            EXPECT_EQ(xr::state().actionCode, c.actionCode) << c.keys;
        }
    }
    HeadlessSession session("c");
    prepare();
    EXPECT_FALSE(xr::traps::underSecondGroupTrap([] { plat::raise(5); }));
}

TEST(LibraryTraps, CannotFixBoxResumesOnOneAndOtherwiseAsksToQuit) {
    {
        HeadlessSession session("{Snap}1");
        prepare();
        EXPECT_FALSE(xr::traps::underCannotFixTrap([] { plat::raise(5); }));
        EXPECT_NE(snapshotRow(session.snapshots(), 13).find("ERROR CODE 2.1"), std::string::npos);
    }
    HeadlessSession session("x");
    prepare();
    EXPECT_THROW(xr::traps::underCannotFixTrap([] { plat::raise(5); }), xr::ReturnToMainLoop);
    EXPECT_EQ(xr::state().actionCode, 6);
}

TEST(LibraryTraps, OutOfMemoryIsError7) {
    HeadlessSession session("{Snap}x");
    prepare();
    EXPECT_FALSE(xr::traps::underDiskTrap([] { throw std::bad_alloc(); }));
    EXPECT_NE(
        snapshotRow(session.snapshots(), 18).find("You seem to be trying to create a problem"),
        std::string::npos);
}

} // namespace
