#pragma once
// A headless console session for screen tests: keys from a script, snapshots into a
// string, the shared state block back at its defaults before and after.
//
//   HeadlessSession session("{Snap}2{Enter}");
//   ShowBoxMenu(...);
//   EXPECT_EQ(session.row(12), "...");          // a row of the screen as it stands
//   EXPECT_EQ(session.snapshots(), "...");      // what {Snap} took
//
// When the keys run out while the code under test waits for one, the session takes a
// last snapshot and throws plat::KeysExhausted, so a test can end a loop that never
// returns by itself.
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "xrrunlib/entries.h"

namespace xr::testing {

inline void resetSharedState() {
    xr::state() = ModuleSessionState{};
}

class HeadlessSession {
  public:
    explicit HeadlessSession(const std::string& script, int maxRows = 50) {
        resetSharedState();
        auto backend = std::make_unique<plat::HeadlessBackend>(
            script, [this](const std::string& s) { snapshots_ += s; }, maxRows);
        backend_ = backend.get();
        backend->onKeysExhausted = [this](const plat::ScreenState& s) {
            backend_->snapshot(s);
            throw plat::KeysExhausted();
        };
        plat::installConsoleBackend(std::move(backend));
        plat::clearFunctionKeyTexts();
        plat::discardTypedAheadKeys();
        plat::setTextRows(25);
        plat::color(7, 0);
        plat::cls();
        plat::setCursorVisible(false);
    }
    ~HeadlessSession() {
        plat::installConsoleBackend(nullptr);
        plat::clearFunctionKeyTexts();
        plat::discardTypedAheadKeys();
        resetSharedState();
    }
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Row r (1-based) as UTF-8, trailing blanks trimmed.
    static std::string row(int r) {
        std::string line;
        const auto& s = plat::screenState();
        for (int c = 1; c <= plat::ScreenColumns; ++c) line += plat::cellToUtf8(s.at(r, c));
        const auto last = line.find_last_not_of(' ');
        line.erase(last == std::string::npos ? 0 : last + 1);
        return line;
    }
    // Columns `left`..`right` of row r as UTF-8, untrimmed.
    static std::string text(int r, int left, int right) {
        std::string out;
        const auto& s = plat::screenState();
        for (int c = left; c <= right; ++c) out += plat::cellToUtf8(s.at(r, c));
        return out;
    }
    // The whole screen as one snapshot.
    static std::string screen() { return plat::snapshotText(plat::screenState()); }

    const std::string& snapshots() const { return snapshots_; }
    int bells() const { return backend_->bells(); }
    plat::HeadlessBackend& backend() { return *backend_; }

  private:
    std::string snapshots_;
    plat::HeadlessBackend* backend_ = nullptr;
};

} // namespace xr::testing
