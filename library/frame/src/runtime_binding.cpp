#include "xrframe/runtime_binding.h"

#include <dlfcn.h>

#include "platform/keyboard.h"
#include "platform/program_switch.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "xrrunlib/layout_identity.h"

namespace xr::frame {

namespace {

const LibraryInterface* bound = nullptr;
constexpr const char* ModuleFileName = "xrrunlib.so";

// A line typed at the bottom of the screen, before any library is there to help.
// Esc gives up (empty result).
std::string askLine(const std::string& prompt) {
    std::string typed;
    for (;;) {
        plat::color(15, 0);
        plat::locate(24, 1);
        plat::print(std::string(80, ' '));
        plat::locate(24, 1);
        plat::print(prompt + typed);
        plat::setCursorVisible(true);
        const std::string key = plat::waitKey();
        if (key == plat::KeyEnter) return typed.empty() ? std::string(".") : typed;
        if (key == plat::KeyEsc) return "";
        if (key == plat::KeyBackspace) {
            if (!typed.empty()) typed.pop_back();
        } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 &&
                   typed.size() < 79 - prompt.size()) {
            typed += key;
        }
    }
}

} // namespace

std::vector<std::filesystem::path> runtimeSearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (auto own = plat::runningProgramFolder(); !own.empty()) folders.push_back(own);
    for (auto& f : plat::pathFolders()) folders.push_back(f);
    return folders;
}

bool openRuntimeLibraryFile(const std::filesystem::path& file, std::string& problem) {
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        problem = std::string("Cannot open the run-time module ") + file.string() +
                  (why ? std::string(": ") + why : "");
        return false;
    }
    auto get = reinterpret_cast<InterfaceFunction>(::dlsym(handle, InterfaceSymbol));
    const LibraryInterface* library = get ? get() : nullptr;
    if (!library || library->layoutIdentity != layoutIdentity() || !library->entries ||
        !library->state) {
        ::dlclose(handle);
        problem = "Incompatible run-time module";
        return false;
    }
    bound = library;
    return true;
}

bool openRuntimeLibrary(std::string& problem) {
    for (const auto& folder : runtimeSearchFolders()) {
        const auto file = folder / ModuleFileName;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            return openRuntimeLibraryFile(file, problem);
    }
    for (;;) {
        const std::string folder = askLine("Input path for run-time module ");
        if (folder.empty()) {
            problem = "The run-time module xrrunlib.so was not found";
            return false;
        }
        const auto file = std::filesystem::path(folder) / ModuleFileName;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            if (openRuntimeLibraryFile(file, problem)) return true;
            if (problem == "Incompatible run-time module") return false;
        }
        plat::playMusic("c");
    }
}

void bindLibrary(const LibraryInterface& library) {
    bound = &library;
}
const EntryTable& lib() {
    return *bound->entries;
}
ModuleSessionState& S() {
    return *bound->state;
}
bool libraryBound() {
    return bound != nullptr;
}

} // namespace xr::frame
