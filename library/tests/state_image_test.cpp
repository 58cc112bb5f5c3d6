// The state block handed from one program to the next: every field goes over, and a
// damaged, foreign or out-of-range image is refused without touching the state.
#include <gtest/gtest.h>

#include <cmath>

#include <cstdio>
#include <unistd.h>

#include "state_handover.h"
#include "state_image.h"
#include "xrrunlib/session_state.h"
#include "xrtesting/headless_session.h"

namespace {

// A block with a different value in every field, so a field left out or swapped shows.
xr::ModuleSessionState everyFieldSet() {
    xr::ModuleSessionState s;
    int n = 0;
    // Every call takes the next number, so the order of the field list decides the value. The
    // fifth field would hold "text5" as a string, 5.25 as a float and 5 % 4 + 1 = 2 as any other
    // type. The quarter is exact in binary, so floats can later be compared with ==. The other
    // types stay within 1 to 4 and repeat.
    auto fill = [&n](auto& field) {
        using T = std::decay_t<decltype(field)>;
        ++n;
        if constexpr (std::is_same_v<T, std::string>)
            field = "text" + std::to_string(n);
        else if constexpr (std::is_same_v<T, float>)
            field = static_cast<float>(n) + 0.25f;
        else
            field = static_cast<T>(n % 4 + 1);
    };
#define XR_FILL(type, name) fill(s.name);
#define XR_FILL_ARRAY(type, name, count)                                                           \
    for (auto& e : s.name) fill(e);
    // The field list calls the first macro for a single field and the second for an array, so a
    // field added to the list is filled here and compared in sameBlock with no change to either.
    XR_SESSION_STATE_FIELDS(XR_FILL, XR_FILL_ARRAY)
#undef XR_FILL
#undef XR_FILL_ARRAY
    // Values the arrival check insists on.
    s.actionCode = 0;
    s.chosenModuleId = 4;
    s.editionAndSound = 2;
    s.colorStyle = 1;
    s.fixedFormatToggle = 1;
    s.functionKeyDisplay = 0;
    // The fill can produce 4 here, a screen mode the check refuses.
    s.screenLinesMode = 1;
    s.moduleMenuPosition = 3;
    s.moduleCode = "FOR";
    return s;
}

// Goes through the same field list as the fill. Floats are compared with ==, so a block holding a
// NaN would not even equal itself.
bool sameBlock(const xr::ModuleSessionState& a, const xr::ModuleSessionState& b) {
    bool same = true;
#define XR_CMP(type, name) same = same && a.name == b.name;
#define XR_CMP_ARRAY(type, name, count) same = same && a.name == b.name;
    XR_SESSION_STATE_FIELDS(XR_CMP, XR_CMP_ARRAY)
#undef XR_CMP
#undef XR_CMP_ARRAY
    return same;
}

TEST(StateImage, EveryFieldGoesOver) {
    const auto sent = everyFieldSet();
    xr::ModuleSessionState received;
    std::string problem;
    ASSERT_TRUE(xr::decodeStateImage(xr::encodeStateImage(sent), received, problem)) << problem;
    EXPECT_TRUE(sameBlock(sent, received));
}

TEST(StateImage, DamagedOrForeignImagesAreRefused) {
    const auto image = xr::encodeStateImage(everyFieldSet());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* problem;
    };
    // XOR with a nonzero value changes the byte whatever it held before, and works on a copy, so
    // each case carries a single fault.
    auto changed = [&](std::size_t at) {
        auto b = image;
        b[at] ^= 0x5a;
        return b;
    };
    auto cut = [&](std::size_t size) {
        return std::vector<std::uint8_t>(image.begin(), image.begin() + size);
    };
    auto longer = image;
    longer.push_back(0);
    // The expected messages also fix the order of the checks: a wrong first byte is reported as
    // damage, while an image cut to 12 bytes, its beginning intact, is reported as another layout
    // and not as damage.
    const Case cases[] = {
        {"empty", {}, "the handed-over state is damaged"},
        {"magic", changed(0), "the handed-over state is damaged"},
        {"layout", changed(9), "the handed-over state comes from a program of another layout"},
        {"cut short", cut(image.size() - 3), "the handed-over state is damaged"},
        {"cut in the header", cut(12),
         "the handed-over state comes from a program of another layout"},
        {"trailing byte", longer, "the handed-over state is damaged"},
    };
    for (const Case& c : cases) {
        xr::ModuleSessionState target;
        // The title acts as a marker: a decoder that filled in fields before finding the fault
        // would overwrite it.
        target.problemTitle = "untouched";
        std::string problem;
        EXPECT_FALSE(xr::decodeStateImage(c.bytes, target, problem)) << c.what;
        EXPECT_EQ(problem, c.problem) << c.what;
        EXPECT_EQ(target.problemTitle, "untouched") << c.what;
    }
}

TEST(StateImage, OutOfRangeValuesAreRefusedByName) {
    struct Case {
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*spoil)(xr::ModuleSessionState&);
        const char* problem;
    };
    // Each case spoils one field of a block that is otherwise accepted, so the message must come
    // from that field. NaN is listed because it makes every < and > comparison false and would
    // slip through a test for "too small or too large". "../" is as long as the accepted "FOR", so
    // its characters are refused, not its length.
    const Case cases[] = {
        {[](xr::ModuleSessionState& s) { s.actionCode = 9; },
         "the handed-over state has a bad action code"},
        {[](xr::ModuleSessionState& s) { s.chosenModuleId = -1; },
         "the handed-over state has a bad module id"},
        {[](xr::ModuleSessionState& s) { s.colorBoxes = 16; },
         "the handed-over state has a bad colour"},
        {[](xr::ModuleSessionState& s) { s.editionAndSound = 7; },
         "the handed-over state has a bad edition"},
        {[](xr::ModuleSessionState& s) { s.editionAndSound = 0; },
         "the handed-over state has a bad edition"},
        {[](xr::ModuleSessionState& s) { s.screenLinesMode = 4; },
         "the handed-over state has a bad screen mode"},
        {[](xr::ModuleSessionState& s) { s.moduleCode = "TOOLONG"; },
         "the handed-over state has a bad module code"},
        {[](xr::ModuleSessionState& s) { s.moduleCode = "../"; },
         "the handed-over state has a bad module code"},
        {[](xr::ModuleSessionState& s) { s.currentRow = std::nanf(""); },
         "the handed-over state has a bad cursor position"},
        {[](xr::ModuleSessionState& s) { s.currentColumn = 1e30f; },
         "the handed-over state has a bad cursor position"},
        {[](xr::ModuleSessionState& s) { s.topRowIndex = -3; },
         "the handed-over state has a bad window position"},
        {[](xr::ModuleSessionState& s) { s.problemTitle = std::string(70, 't'); },
         "the handed-over state has a bad problem title"},
    };
    for (const Case& c : cases) {
        auto s = everyFieldSet();
        c.spoil(s);
        xr::ModuleSessionState target;
        std::string problem;
        EXPECT_FALSE(xr::decodeStateImage(xr::encodeStateImage(s), target, problem)) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(StateImage, AHugeTextLengthIsRefusedNotAllocated) {
    auto image = xr::encodeStateImage(everyFieldSet());
    // The first text field follows the fixed-size header; find "text" and spoil its length.
    const std::string marker = "text";
    auto it = std::search(image.begin(), image.end(), marker.begin(), marker.end());
    ASSERT_NE(it, image.end());
    // The four bytes before the characters hold the length, lowest byte first. Setting the last of
    // them to 0x7f turns a length of 5 into 0x7f000005, or 2130706437, far beyond the end of the
    // image.
    const auto lengthAt = static_cast<std::size_t>(it - image.begin()) - 4;
    image[lengthAt + 3] = 0x7f; // about two thousand million characters
    xr::ModuleSessionState target;
    std::string problem;
    EXPECT_FALSE(xr::decodeStateImage(image, target, problem));
    EXPECT_EQ(problem, "the handed-over state is damaged");
}

// The block as the previous program hands it over: through a descriptor named in the
// program's environment.
class HandedOver {
  public:
    explicit HandedOver(const std::vector<std::uint8_t>& bytes) : file_(std::tmpfile()) {
        std::fwrite(bytes.data(), 1, bytes.size(), file_);
        // The reader uses the descriptor, not this stream, so bytes still in the stream's buffer
        // would be missing. The duplicate can be closed without closing file_, but it shares the
        // file position, which the write has left at the end.
        std::fflush(file_);
        ::setenv("XRVUD_STATE_FD", std::to_string(::dup(::fileno(file_))).c_str(), 1);
    }
    // Without the unsetenv, a later test in the same process would find a block it was never
    // handed.
    ~HandedOver() {
        ::unsetenv("XRVUD_STATE_FD");
        std::fclose(file_);
    }
    HandedOver(const HandedOver&) = delete;
    HandedOver& operator=(const HandedOver&) = delete;

  private:
    std::FILE* file_;
};

TEST(StateHandover, AGoodBlockIsTakenOverWhole) {
    xr::testing::HeadlessSession session("");
    const auto sent = everyFieldSet();
    HandedOver handed(xr::encodeStateImage(sent));
    EXPECT_TRUE(xr::adoptHandedOverState());
    EXPECT_TRUE(sameBlock(xr::state(), sent));
}

TEST(StateHandover, ABadBlockIsRefusedOnScreenAndTheProgramStartsAfresh) {
    xr::testing::HeadlessSession session("{Snap}x");
    auto bad = everyFieldSet();
    bad.chosenModuleId = 99;
    HandedOver handed(xr::encodeStateImage(bad));
    // Leftover work is put in the state first, so the comparison below proves that a refusal
    // resets it.
    xr::state().problemTitle = "left over";
    EXPECT_FALSE(xr::adoptHandedOverState());
    EXPECT_TRUE(sameBlock(xr::state(), xr::ModuleSessionState{})); // a first start
    const std::string& shot = session.snapshots();
    // Rows count from 1: row(11) skips ten line ends and returns the text up to the next one.
    const auto row = [&shot](int r) {
        std::size_t start = 0;
        for (int i = 1; i < r; ++i) start = shot.find('\n', start) + 1;
        return shot.substr(start, shot.find('\n', start) - start);
    };
    // The messages are centred on 80 columns with a half rounded up: this one has 61 characters,
    // (80 - 61) / 2 = 9.5, hence 10 spaces.
    EXPECT_EQ(row(11), std::string(10, ' ') +
                           "The program could not take over the work of the previous one:");
    // The decoder's message has no full stop; the screen adds it, and the 42 characters then start
    // after 19 spaces.
    EXPECT_EQ(row(12), std::string(19, ' ') + "the handed-over state has a bad module id.");
    EXPECT_EQ(row(14), std::string(26, ' ') + "Press any key to start afresh");
}

} // namespace
