// The search for a module's program file.
#include "program_search.h"

#include "platform/program_switch.h"
#include "platform/runtime_error.h"

namespace xr {

std::vector<std::filesystem::path> programSearchFolders() {
    std::vector<std::filesystem::path> folders;
    if (auto own = plat::runningProgramFolder(); !own.empty()) folders.push_back(own);
    for (auto& folder : plat::pathFolders()) folders.push_back(folder);
    return folders;
}

std::string folderText(const std::filesystem::path& folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

std::string fromLine(const std::filesystem::path& folder, std::size_t width) {
    return ("from " + folderText(folder) + std::string(8, ' ')).substr(0, width);
}

void tryEachFolder(const std::string& file, const std::vector<std::filesystem::path>& folders,
                   const std::function<void(const std::filesystem::path&)>& announce,
                   const std::function<void(const std::filesystem::path&)>& start) {
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (i > 0) announce(folders[i]);
        try {
            start(folders[i] / file);
        } catch (const plat::RuntimeError&) {
            // Not there, not startable, or refused: the next folder may have it.
        }
    }
}

} // namespace xr
