// The table of the modules' programs.
#include "module_tables.h"
#include "start_data.h"
#include "xrrunlib/screen_text.h"

namespace xr::modules {

namespace {

struct ProgramOfModule {
    int id;
    ModuleProgram program;
};

constexpr ProgramOfModule modulePrograms[] = {
    {3, {2, "xrvudlp", 2}},   {4, {12, "xrvud2", 1}},   {5, {3, "xrvudq", 2}},
    {6, {10, "xrvud3", 1}},   {7, {4, "xrvud4", 1}},    {16, {4, "xrvud4", 1}},
    {8, {5, "xrvud5", 2}},    {9, {5, "xrvud5", 2}},    {10, {5, "xrvud5", 2}},
    {11, {6, "xrvud6", 2}},   {12, {6, "xrvud6", 2}},   {13, {7, "xrvud7", 2}},
    {14, {7, "xrvud7", 2}},   {15, {8, "xrvud8", 2}},   {17, {9, "xrvud9", 2}},
    {18, {11, "xrvudqc", 2}}, {19, {11, "xrvudqc", 2}}, {2, {13, "vud", 1}},
    {30, {13, "vud", 1}},     {31, {13, "vud", 1}},
};

} // namespace

std::string codeOf(const std::string& title) {
    return upperCase(title.substr(0, 3));
}

int moduleAt(int position, int edition) {
    if (position < 1 || position > MenuPositions || edition < 1 || edition > EditionCount) return 0;
    return menuOrderTable()[static_cast<std::size_t>(edition)][static_cast<std::size_t>(position)];
}

ModuleProgram programOf(int moduleId) {
    for (const auto& m : modulePrograms)
        if (m.id == moduleId) return m.program;
    return {};
}

} // namespace xr::modules
