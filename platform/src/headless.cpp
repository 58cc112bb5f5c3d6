// The headless console: keys from a script, the screen as text.
#include "platform/headless.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace plat {

namespace {

const std::map<std::string, std::string>& namedKeys() {
    static const std::map<std::string, std::string> keys = [] {
        std::map<std::string, std::string> m{
            {"Enter", "\r"},
            {"Esc", "\x1b"},
            {"Tab", "\t"},
            {"Bksp", "\b"},
            {"Space", " "},
            {"STab", extendedKey(scan::ShiftTab)},
            {"Ins", extendedKey(scan::Ins)},
            {"Del", extendedKey(scan::Del)},
            {"Home", extendedKey(scan::Home)},
            {"End", extendedKey(scan::End)},
            {"PgUp", extendedKey(scan::PgUp)},
            {"PgDn", extendedKey(scan::PgDn)},
            {"Up", extendedKey(scan::Up)},
            {"Down", extendedKey(scan::Down)},
            {"Left", extendedKey(scan::Left)},
            {"Right", extendedKey(scan::Right)},
        };
        for (int i = 1; i <= 10; ++i) {
            m["F" + std::to_string(i)] = extendedKey(scan::F1 + i - 1);
            m["SF" + std::to_string(i)] = extendedKey(scan::ShiftF1 + i - 1);
        }
        return m;
    }();
    return keys;
}

int parseNumber(const std::string& text, const std::string& item) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("bad key script item {" + item + "}");
    const int n = std::stoi(text);
    if (n > 255) throw std::invalid_argument("bad key script item {" + item + "}");
    return n;
}

// The length of the well-formed UTF-8 sequence of two to four bytes that starts at `at`,
// or 1 (a byte that starts none is a key of its own, as older scripts have it).
std::size_t utf8Length(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = (lead >> 5) == 6    ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 1;
    if (length == 1 || at + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(at + k) & 0xC0) != 0x80) return 1;
    return length;
}

} // namespace

std::vector<ScriptItem> parseKeyScript(const std::string& script) {
    std::vector<ScriptItem> items;
    for (std::size_t i = 0; i < script.size();) {
        const char c = script[i];
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (const std::size_t length = utf8Length(script, i); length > 1) {
            // A character typed as UTF-8 is one key, its code-page-437 code, as a
            // terminal reads it.
            const std::string code = utf8ToCp437(script.substr(i, length));
            if (code.size() != 1 || code == "?")
                throw std::invalid_argument("key script character \"" + script.substr(i, length) +
                                            "\" has no key");
            items.push_back({ScriptItem::Key, code, i + length});
            i += length;
            continue;
        }
        if (c != '{') {
            items.push_back({ScriptItem::Key, std::string(1, c), i + 1});
            ++i;
            continue;
        }
        if (i + 1 < script.size() && script[i + 1] == '{') {
            items.push_back({ScriptItem::Key, "{", i + 2});
            i += 2;
            continue;
        }
        const std::size_t close = script.find('}', i);
        if (close == std::string::npos) throw std::invalid_argument("unclosed { in key script");
        const std::string name = script.substr(i + 1, close - i - 1);
        const std::size_t end = close + 1;
        if (name == "Snap") {
            items.push_back({ScriptItem::Snap, "", end});
        } else if (name == "Poll") {
            items.push_back({ScriptItem::Poll, "", end});
        } else if (name.rfind("0:", 0) == 0) {
            items.push_back({ScriptItem::Key, extendedKey(parseNumber(name.substr(2), name)), end});
        } else if (name.rfind('#', 0) == 0) {
            items.push_back({ScriptItem::Key,
                             std::string(1, static_cast<char>(parseNumber(name.substr(1), name))),
                             end});
        } else {
            auto it = namedKeys().find(name);
            if (it == namedKeys().end()) throw std::invalid_argument("unknown key {" + name + "}");
            items.push_back({ScriptItem::Key, it->second, end});
        }
        i = end;
    }
    return items;
}

std::string snapshotText(const ScreenState& state) {
    std::string out;
    for (int r = 1; r <= state.rows; ++r) {
        std::string line;
        for (int c = 1; c <= ScreenColumns; ++c) line += cellToUtf8(state.at(r, c));
        const auto last = line.find_last_not_of(' ');
        line.erase(last == std::string::npos ? 0 : last + 1);
        out += line;
        out += '\n';
    }
    out += "\f\n";
    return out;
}

HeadlessBackend::HeadlessBackend(const std::string& script, Sink sink, int maxRows,
                                 std::size_t startOffset)
    : items_(parseKeyScript(script)), startOffset_(startOffset), sink_(std::move(sink)),
      maxRows_(maxRows) {
    while (next_ < items_.size() && items_[next_].endOffset <= startOffset) ++next_;
    onKeysExhausted = [this](const ScreenState& state) {
        snapshot(state);
        endProgram(3);
    };
}

std::size_t HeadlessBackend::scriptOffset() const {
    return next_ == 0 ? startOffset_ : items_[next_ - 1].endOffset;
}

void HeadlessBackend::snapshot(const ScreenState& state) {
    if (sink_) sink_(snapshotText(state));
}

std::string HeadlessBackend::pollKey() {
    if (next_ + 1 < items_.size() && items_[next_].kind == ScriptItem::Poll &&
        items_[next_ + 1].kind == ScriptItem::Key) {
        next_ += 2;
        return items_[next_ - 1].key;
    }
    return "";
}

std::string HeadlessBackend::waitKey(const ScreenState& state) {
    while (next_ < items_.size()) {
        const ScriptItem& item = items_[next_++];
        switch (item.kind) {
        case ScriptItem::Snap: snapshot(state); break;
        case ScriptItem::Poll: break; // a poll marker reached by a wait: the key is just a key
        case ScriptItem::Key: return item.key;
        }
    }
    onKeysExhausted(state);
    throw KeysExhausted();
}

std::unique_ptr<ConsoleBackend> makeHeadlessBackendFromSettings(std::string& problem) {
    const char* keysFile = std::getenv("XRVUD_KEYS");
    std::ifstream in(keysFile, std::ios::binary);
    if (!in) {
        problem = std::string("Cannot read the key script ") + keysFile;
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    HeadlessBackend::Sink sink;
    const char* screenFile = std::getenv("XRVUD_SCREEN");
    if (screenFile && *screenFile) {
        const std::string path = screenFile;
        sink = [path](const std::string& snap) {
            std::ofstream out(path, std::ios::binary | std::ios::app);
            out << snap;
        };
    } else {
        sink = [](const std::string& snap) {
            std::fwrite(snap.data(), 1, snap.size(), stdout);
            std::fflush(stdout);
        };
    }
    std::size_t offset = 0;
    if (const char* o = std::getenv("XRVUD_KEYS_OFFSET")) offset = std::strtoull(o, nullptr, 10);
    int rows = 50;
    if (const char* r = std::getenv("XRVUD_ROWS")) rows = std::atoi(r);
    if (rows < 25) rows = 25;
    try {
        return std::make_unique<HeadlessBackend>(text.str(), sink, rows, offset);
    } catch (const std::invalid_argument& e) {
        problem = std::string("Key script ") + keysFile + ": " + e.what();
        return nullptr;
    }
}

std::size_t currentScriptOffset() {
    if (!consoleStarted()) return 0;
    auto* h = dynamic_cast<HeadlessBackend*>(&console());
    return h ? h->scriptOffset() : 0;
}

} // namespace plat
