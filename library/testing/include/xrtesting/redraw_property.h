#pragma once
// The redraw property of a screen: after any run of keys, what the screen shows equals a
// fresh drawing of the same state. A grid model or a solution view is put through it
// with random keys from a fixed seed; a difference names the rows that differ.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "xrtesting/headless_session.h"

namespace xr::testing {

// A key script of `count` keys drawn from `keys` (each one key item) with `seed`.
inline std::string randomKeyScript(const std::vector<std::string>& keys, std::size_t count,
                                   std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    std::string script;
    for (std::size_t i = 0; i < count; ++i) script += keys[pick(random)];
    return script;
}

// The cursor keys and editing keys of a data screen, and some digits.
inline std::vector<std::string> dataScreenKeys() {
    return {"{Up}",   "{Down}", "{Left}", "{Right}", "{PgUp}",  "{PgDn}",
            "{Home}", "{End}",  "{Tab}",  "{STab}",  "{Enter}", "1",
            "2",      "7",      "0",      ".",       "{Bksp}",  "{Space}"};
}

// The rows where the screen as it stands and the screen after `redraw` (on a cleared
// screen) differ, as "row N: <before> | <after>" lines; empty when they agree.
inline std::vector<std::string> redrawDifferences(const std::function<void()>& redraw) {
    std::vector<std::string> before, after, differences;
    const int rows = plat::textRows();
    for (int r = 1; r <= rows; ++r) before.push_back(HeadlessSession::row(r));
    plat::color(7, 0);
    plat::cls();
    redraw();
    for (int r = 1; r <= rows; ++r) after.push_back(HeadlessSession::row(r));
    for (int r = 0; r < rows; ++r)
        if (before[r] != after[r])
            differences.push_back("row " + std::to_string(r + 1) + ": " + before[r] + " | " +
                                  after[r]);
    return differences;
}

} // namespace xr::testing
