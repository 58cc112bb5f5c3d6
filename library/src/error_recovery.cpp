// HandleProgramError: disk and file errors get a message box naming the likely cause;
// any other error offers to quit, to continue or to go back to the main menu.
#include <cctype>

#include "library_traps.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace xr {

namespace {

struct KnownError {
    int number;
    i16 result;
    const char* first;
    const char* second;
};

constexpr KnownError knownErrors[] = {
    {plat::err::DiskFull, 118, "Problem writing to file -diskette is full", ""},
    {plat::err::TooManyFiles, 118, "Too many files in directory",
     "Use a new diskette or create subdirectories"},
    {plat::err::DeviceUnavailable, 118, nullptr, nullptr}, // worded from the drive, below
    {plat::err::PermissionDenied, 117, "The diskette is write protected", ""},
    {plat::err::DiskNotReady, 116, "Problem with drive ",
     "Either the door is open or there is no diskette"},
    {plat::err::FileNotFound, 115, "Something wrong with data file name",
     "The file does not exist"},
    {plat::err::BadFileName, 114, "Something wrong with data file or path name",
     "The name is illegal or can not be accessed"},
    {plat::err::PathFileAccessError, 114, "Something wrong with data file or path name",
     "The name is illegal or can not be accessed"},
    {plat::err::PathNotFound, 113, "Something wrong with path name", "The name was not found"},
    // A read or write the device could not do is the disk's fault, not a bad error.
    {plat::err::DeviceIoError, 116, "Problem with drive ",
     "Either the door is open or there is no diskette"},
    {plat::err::OutOfMemory, 121, "You seem to be trying to create a problem",
     "larger than your machine can handle"},
};

// The drive of error 68: the drive of the data file name, else the data path, else the
// current drive and directory.
std::string unavailableDrive(const ModuleSessionState& s) {
    const auto colon = s.dataFileName.find(':');
    if (colon != std::string::npos)
        return s.dataFileName.substr(colon == 0 ? 0 : colon - 1, colon == 0 ? 1 : 2);
    if (!s.dataPath.empty()) return s.dataPath;
    return plat::currentDriveAndDirectory();
}

i16 threeOptionBox() {
    ModuleSessionState& s = state();
    const int L = s.screenLines;
    i16 shadow = 0, top = static_cast<i16>(L - 16), left = 11, bottom = static_cast<i16>(L - 6),
        right = 75, fg = s.colorInstructions, bg = 0;
    for (;;) {
        PlayAlertSound();
        DrawFrame(shadow, top, left, bottom, right, fg, bg);
        printAt(L - 15, 12, "A bad error has occurred. The error is probably not due to you.");
        printAt(L - 14, 12, "You have three options available.");
        printAt(L - 13, 15, "Press 'q' to quit/end the program");
        printAt(L - 12, 15, "Press 'c' to try to continue.");
        printAt(L - 11, 15, "Press 'm' to try to return to the main menu");
        printAt(L - 9, 12, "I suggest trying the continue option. If the error");
        printAt(L - 8, 12, "is in the middle of a loop it may take several presses");
        printAt(L - 7, 12, "of 'c' in order to get back on track");
        // The data screen's Quit and Main keys answer the box as well.
        plat::setFunctionKeyText(6, "Q");
        plat::setFunctionKeyText(4, "M");
        std::string key;
        WaitForKey(key);
        plat::setFunctionKeyText(6, "");
        plat::setFunctionKeyText(4, "");
        const char c = key.size() == 1
                           ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))
                           : 0;
        i16 result = 1;
        if (c == 'Q') result = 0;
        if (c == 'C') result = -1;
        if (c == 'M') result = -2;
        if (result != 1) {
            DrawFrame(shadow, top, left, bottom, right, fg, bg);
            printAt(L - 13, 15, "You may need to press Help or ESC to get rid of this box");
            return result;
        }
    }
}

} // namespace

void HandleProgramError(i16& slot, i16& result) {
    result = 0;
    ModuleSessionState& s = state();
    const int number = plat::currentError();
    for (const auto& known : knownErrors) {
        if (known.number != number) continue;
        result = known.result;
        std::string first, second;
        if (number == plat::err::DeviceUnavailable) {
            // A drive's folder may be a long path: the text is cut so that the box stands
            // inside the data screen's frame (its shadow in column 2, not on the frame).
            constexpr std::size_t InsideTheFrame = 73;
            first = "The specified disk drive," + unavailableDrive(s) + " is unavailable";
            if (first.size() > InsideTheFrame)
                first =
                    first.substr(0, InsideTheFrame - 18) + "..." + first.substr(first.size() - 15);
            second = s.dataFileName.find(':') != std::string::npos ? "Check your file name"
                                                                   : "Choose another drive";
        } else {
            first = known.first;
            second = known.second;
        }
        i16 code = static_cast<i16>(-result);
        ShowScreen(code, first, second);
        return;
    }
    result = threeOptionBox();
}

namespace traps {

namespace {
// The user chose the main menu (-2) or to quit (0) in the three-option box.
[[noreturn]] void leaveToMainLoop(i16 result) {
    state().actionCode = result == -2 ? 4 : 6;
    throw ReturnToMainLoop{};
}

i16 handle(int errorNumber) {
    plat::setCurrentError(errorNumber);
    i16 slot = 0, result = 0;
    HandleProgramError(slot, result);
    return result;
}
} // namespace

void continueDecision(int) {
    state().errorFlag = 1.0f;
}

void diskDecision(int errorNumber) {
    state().errorFlag = 1.0f;
    const i16 result = handle(errorNumber);
    // A known disk error has had its box. "q" or "m" in the three-option box is the
    // user's choice to leave, honoured as in the programs' own trap.
    if (result == 0 || result == -2) leaveToMainLoop(result);
}

void dataFileDecision(int errorNumber, bool withNotFound) {
    if (withNotFound && errorNumber == plat::err::FileNotFound) {
        state().errorFlag = 2.0f;
        return;
    }
    diskDecision(errorNumber);
}

void cannotFixDecision(int) {
    i16 code = -10;
    std::string first = "There is an error I can not fix - continuing program may hang computer";
    std::string second = "Enter 1 to try to continue, anything else to quit ";
    ShowScreen(code, first, second);
    if (first == "1") return;
    leaveToMainLoop(0);
}

void secondGroupCannotFixDecision(int errorNumber) {
    const i16 result = handle(errorNumber);
    if (result > 0 || result == -1) return;
    leaveToMainLoop(result);
}

} // namespace traps

} // namespace xr
