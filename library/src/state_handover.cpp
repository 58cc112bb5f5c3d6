#include "state_handover.h"

#include <string>

#include "platform/keyboard.h"
#include "platform/program_switch.h"
#include "platform/screen.h"
#include "state_image.h"
#include "xrrunlib/entries.h"

namespace xr {

bool adoptHandedOverState() {
    auto image = plat::takeHandedOverState();
    if (!image) return false;
    std::string problem;
    if (decodeStateImage(*image, state(), problem)) return true;
    // The library has no colours yet: plain white on black.
    plat::color(15, 0);
    plat::cls();
    const std::string first = "The program could not take over the work of the previous one:";
    const std::string second = problem + ".";
    const std::string third = "Press any key to start afresh";
    plat::locate(11, static_cast<int>(41 - first.size() / 2));
    plat::print(first);
    plat::locate(12, static_cast<int>(41 - (second.size() > 78 ? 78 : second.size()) / 2));
    plat::print(second.substr(0, 78));
    plat::locate(14, static_cast<int>(41 - third.size() / 2));
    plat::print(third);
    plat::waitKey();
    state() = ModuleSessionState{};
    return false;
}

void startProgramInPlace(const std::filesystem::path& program) {
    plat::switchToProgram(program, encodeStateImage(state()));
}

} // namespace xr
