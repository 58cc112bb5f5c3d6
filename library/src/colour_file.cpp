// Reading and writing the colour settings file.
#include "colour_file.h"

#include <cctype>

#include "platform/files.h"
#include "platform/runtime_error.h"

namespace xr {

namespace {

// The roles in file order, as member pointers, so reading and writing agree.
constexpr std::int16_t ModuleSessionState::*fileOrder[13] = {
    &ModuleSessionState::colorMainText,        &ModuleSessionState::colorDataLabel,
    &ModuleSessionState::colorInstructions,    &ModuleSessionState::colorFunctionKeyBar,
    &ModuleSessionState::colorTitles,          &ModuleSessionState::colorLetterHighlight,
    &ModuleSessionState::colorAnswers,         &ModuleSessionState::colorBoxes,
    &ModuleSessionState::colorInputBackground, &ModuleSessionState::colorReverseLetter,
    &ModuleSessionState::colorInputForeground, &ModuleSessionState::colorMenuBackground,
    &ModuleSessionState::colorBackground,
};

std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return text.substr(begin, end - begin);
}

// A colour number 0 to 15, written as a whole number (a sign is allowed).
std::optional<std::int16_t> colourNumber(const std::string& field) {
    std::string digits = trimmed(field);
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.erase(0, 1);
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    int value = std::stoi(digits);
    if (trimmed(field)[0] == '-') value = -value;
    if (value < 0 || value > 15) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace

ColourRoles colourRolesInFileOrder(const ModuleSessionState& s) {
    ColourRoles roles{};
    for (std::size_t i = 0; i < roles.size(); ++i) roles[i] = s.*fileOrder[i];
    return roles;
}

void setColourRolesFromFileOrder(ModuleSessionState& s, const ColourRoles& roles) {
    for (std::size_t i = 0; i < roles.size(); ++i) s.*fileOrder[i] = roles[i];
}

std::string colourFileLine(const ColourRoles& roles) {
    std::string line;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (i > 0) line += ',';
        line += std::to_string(roles[i]);
    }
    return line;
}

std::optional<ColourRoles> parseColourFile(const std::vector<std::string>& lines) {
    ColourRoles roles{};
    std::size_t count = 0;
    for (const std::string& line : lines) {
        if (trimmed(line).empty()) continue;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = line.find(',', start);
            const std::string field =
                line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (count == roles.size()) return roles; // what follows the thirteenth is not read
            const auto number = colourNumber(field);
            if (!number) return std::nullopt;
            roles[count++] = *number;
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    if (count < roles.size()) return std::nullopt;
    return roles;
}

void loadColourFile(ModuleSessionState& s) {
    const auto roles = parseColourFile(plat::readTextLines(ColourFileName));
    if (!roles) plat::raise(plat::err::InputPastEnd, "color.vud is damaged");
    setColourRolesFromFileOrder(s, *roles);
    s.colorStyle = 0;
}

void saveColourFile(const ModuleSessionState& s) {
    plat::writeTextFileSafely(ColourFileName, {colourFileLine(colourRolesInFileOrder(s))});
}

} // namespace xr
