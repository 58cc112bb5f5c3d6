#pragma once
// The headless console: the screen in memory, keys from a script, snapshots as text.
//
// Key script: every character is its key, line ends are ignored, {Name} is a named key
// (Enter, Esc, Tab, STab, Bksp, Ins, Del, Home, End, PgUp, PgDn, Up, Down, Left, Right,
// F1..F10, SF1..SF10, Space), {0:NN} the extended key of scan code NN, {#NN} the key of
// code NN, {{ types '{'. {Poll} makes the next key the one waiting for a program that
// only looks whether a key is waiting; {Snap} appends the screen to the snapshot file
// when the program next waits for a key.
#include "platform/console.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

struct ScriptItem {
    enum Kind { Key, Snap, Poll } kind = Key;
    std::string key;
    std::size_t endOffset = 0; // offset in the script text just after this item
};

// Parses a key script. Throws std::invalid_argument naming the bad item.
std::vector<ScriptItem> parseKeyScript(const std::string& script);

// One snapshot: rows as UTF-8, trailing blanks trimmed, each ended by '\n', then a
// line holding one form feed.
std::string snapshotText(const ScreenState& state);

// Thrown by the headless backend in tests when the keys run out (see onKeysExhausted).
struct KeysExhausted : std::runtime_error {
    KeysExhausted() : std::runtime_error("key script ran out") {}
};

class HeadlessBackend : public ConsoleBackend {
  public:
    using Sink = std::function<void(const std::string&)>;
    // `startOffset`: where in the script to go on (after a program switch).
    HeadlessBackend(const std::string& script, Sink sink, int maxRows = 50,
                    std::size_t startOffset = 0);

    // What happens when the keys run out while the program waits for one: by default a
    // last snapshot and the end of the program with status 3. Tests throw instead.
    std::function<void(const ScreenState&)> onKeysExhausted;

    int maxRows() const override { return maxRows_; }
    void present(const ScreenState&) override {}
    std::string pollKey() override;
    std::string waitKey(const ScreenState& state) override;
    void bell() override { ++bells_; }
    void suspend() override {}
    void resume() override {}
    void shutdown() override {}
    bool headless() const override { return true; }

    int bells() const { return bells_; }
    // Offset in the script text of the next unread item.
    std::size_t scriptOffset() const;
    void snapshot(const ScreenState& state);

  private:
    std::vector<ScriptItem> items_;
    std::size_t next_ = 0;
    std::size_t startOffset_ = 0;
    Sink sink_;
    int maxRows_;
    int bells_ = 0;
};

// Makes the headless backend from the settings XRVUD_KEYS, XRVUD_SCREEN and the
// script offset handed over by a program switch.
std::unique_ptr<ConsoleBackend> makeHeadlessBackendFromSettings(std::string& problem);
// The script offset to hand to the next program (0 when not headless).
std::size_t currentScriptOffset();

} // namespace plat
