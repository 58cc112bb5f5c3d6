#pragma once
// The library's error traps. Each runs one risky statement and decides what a
// run-time error in it does; "resume next" means the statement is given up and the
// caller goes on (it tests errorFlag where the trap sets it).
#include <new>

#include "platform/runtime_error.h"
#include "xrrunlib/entries.h"

namespace xr::traps {

// The decisions, for the number of the error caught.
void continueDecision(int errorNumber); // errorFlag := 1
void diskDecision(int errorNumber);     // errorFlag := 1, error box; q/m chosen: ReturnToMainLoop
void dataFileDecision(int errorNumber,
                      bool withNotFound); // 53: errorFlag := 2 (withNotFound); else as disk
void cannotFixDecision(int errorNumber);  // box -10: "1" resumes, else the quit question
void secondGroupCannotFixDecision(int errorNumber); // error box; q/m chosen: ReturnToMainLoop

template <typename Statement, typename Decision>
bool run(Statement&& statement, Decision&& decide) {
    try {
        statement();
        return true;
    } catch (const plat::RuntimeError& e) {
        decide(e.number());
    } catch (const std::bad_alloc&) {
        decide(plat::err::OutOfMemory);
    }
    return false;
}

// True when the statement ran; false when it failed and was skipped.
template <typename S> bool underContinueTrap(S&& s) {
    return run(s, continueDecision);
}
template <typename S> bool underDiskTrap(S&& s) {
    return run(s, diskDecision);
}
template <typename S> bool underDataFileTrap(S&& s, bool withNotFound = true) {
    return run(s, [&](int n) { dataFileDecision(n, withNotFound); });
}
template <typename S> bool underCannotFixTrap(S&& s) {
    return run(s, cannotFixDecision);
}
template <typename S> bool underSecondGroupTrap(S&& s) {
    return run(s, secondGroupCannotFixDecision);
}

} // namespace xr::traps
