#include "state_image.h"

#include <cmath>

#include <cstring>
#include <memory>

#include "xrrunlib/layout_identity.h"

namespace xr {

namespace {

constexpr char Magic[8] = {'X', 'R', 'S', 'T', 'A', 'T', 'E', '1'};
constexpr std::uint32_t LongestText = 4096;

class Writer {
  public:
    std::vector<std::uint8_t> bytes;
    void raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    void put(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void put(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void put(std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        bytes.push_back(static_cast<std::uint8_t>(u));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    void put(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        put(u);
    }
    void put(const std::string& s) {
        put(static_cast<std::uint32_t>(s.size()));
        raw(s.data(), s.size());
    }
};

class Reader {
  public:
    explicit Reader(const std::vector<std::uint8_t>& b) : bytes(b) {}
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;
    bool ok = true;
    bool take(void* p, std::size_t n) {
        if (!ok || bytes.size() - at < n) return ok = false;
        std::memcpy(p, bytes.data() + at, n);
        at += n;
        return true;
    }
    void get(std::uint64_t& v) {
        std::uint8_t b[8]{};
        take(b, 8);
        v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
    }
    void get(std::uint32_t& v) {
        std::uint8_t b[4]{};
        take(b, 4);
        v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    }
    void get(std::int16_t& v) {
        std::uint8_t b[2]{};
        take(b, 2);
        v = static_cast<std::int16_t>(b[0] | (b[1] << 8));
    }
    void get(float& v) {
        std::uint32_t u = 0;
        get(u);
        std::memcpy(&v, &u, 4);
    }
    void get(std::string& s) {
        std::uint32_t n = 0;
        get(n);
        if (!ok || n > LongestText || bytes.size() - at < n) {
            ok = false;
            return;
        }
        s.assign(reinterpret_cast<const char*>(bytes.data() + at), n);
        at += n;
    }
};

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool checkValues(const ModuleSessionState& s, std::string& problem) {
    auto refuse = [&](const char* what) {
        problem = std::string("the handed-over state has a bad ") + what;
        return false;
    };
    if (!inRange(s.actionCode, 0, 6)) return refuse("action code");
    if (!(inRange(s.chosenModuleId, 0, 20) || s.chosenModuleId == 30 || s.chosenModuleId == 31))
        return refuse("module id");
    for (int c :
         {s.colorMainText, s.colorDataLabel, s.colorInstructions, s.colorFunctionKeyBar,
          s.colorTitles, s.colorLetterHighlight, s.colorAnswers, s.colorReverseLetter, s.colorBoxes,
          s.colorInputBackground, s.colorInputForeground, s.colorMenuBackground, s.colorBackground})
        if (!inRange(c, 0, 15)) return refuse("colour");
    if (!inRange(s.colorStyle, 0, 1)) return refuse("colour style");
    if (!inRange(s.editionAndSound, -3, 3)) return refuse("edition");
    if (s.chosenModuleId > 0 && s.editionAndSound == 0) return refuse("edition");
    if (!inRange(s.fixedFormatToggle, 0, 1)) return refuse("number format setting");
    if (!inRange(s.functionKeyDisplay, 0, 1)) return refuse("function-key setting");
    if (!inRange(s.screenLinesMode, 0, 3)) return refuse("screen mode");
    if (!inRange(s.moduleMenuPosition, 0, 20)) return refuse("menu position");
    // The cursor and the window of the grid: finite, and within the largest grid (the
    // header rows above row 0 included).
    for (float v :
         {s.currentRow, s.currentColumn, s.cellScreenRow, s.cellScreenColumn, s.rowSpacing})
        if (!std::isfinite(v) || std::fabs(v) > 1000.0f) return refuse("cursor position");
    if (!inRange(s.topRowIndex, 0, 999) || !inRange(s.leftColumnIndex, 0, 999))
        return refuse("window position");
    // Texts no longer than the fields they fill.
    if (s.problemTitle.size() > 69) return refuse("problem title");
    if (s.dataFileName.size() > 255 || s.dataPath.size() > 255 || s.printFileName.size() > 255)
        return refuse("file name");
    // The module code becomes the extension of data file names: letters only, so that
    // no handed-over text can lead a file name into another folder.
    if (s.moduleCode.size() > 3 ||
        s.moduleCode.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
        return refuse("module code");
    return true;
}

} // namespace

std::vector<std::uint8_t> encodeStateImage(const ModuleSessionState& state) {
    Writer w;
    w.raw(Magic, sizeof Magic);
    w.put(layoutIdentity());
#define XR_PUT(type, name) w.put(state.name);
#define XR_PUT_ARRAY(type, name, count)                                                            \
    for (const auto& e : state.name) w.put(e);
    XR_SESSION_STATE_FIELDS(XR_PUT, XR_PUT_ARRAY)
#undef XR_PUT
#undef XR_PUT_ARRAY
    return w.bytes;
}

bool decodeStateImage(const std::vector<std::uint8_t>& bytes, ModuleSessionState& state,
                      std::string& problem) {
    Reader r(bytes);
    char magic[8]{};
    r.take(magic, sizeof magic);
    if (!r.ok || std::memcmp(magic, Magic, sizeof Magic) != 0) {
        problem = "the handed-over state is damaged";
        return false;
    }
    std::uint64_t identity = 0;
    r.get(identity);
    if (identity != layoutIdentity()) {
        problem = "the handed-over state comes from a program of another layout";
        return false;
    }
    auto decoded = std::make_unique<ModuleSessionState>();
#define XR_GET(type, name) r.get(decoded->name);
#define XR_GET_ARRAY(type, name, count)                                                            \
    for (auto& e : decoded->name) r.get(e);
    XR_SESSION_STATE_FIELDS(XR_GET, XR_GET_ARRAY)
#undef XR_GET
#undef XR_GET_ARRAY
    if (!r.ok || r.at != bytes.size()) {
        problem = "the handed-over state is damaged";
        return false;
    }
    if (!checkValues(*decoded, problem)) return false;
    state = std::move(*decoded);
    return true;
}

} // namespace xr
