/*
 * Turns a model variant into the table columns it uses, and brings typed names into one comparable
 * form. The column functions rest on two tests of the variant, arrow or node and single or triple,
 * so a layout follows from those two answers.
 */
#include "activity_table.h"

namespace project_scheduling {

namespace {
// The longest run of dashes that still means "no predecessor"; nine are looked up as a name.
constexpr std::size_t kMaxDashRun = 8;
} // namespace

bool IsValidVariant(i16 value) {
    return value >= static_cast<i16>(ModelVariant::ArrowSingle) &&
           value <= static_cast<i16>(ModelVariant::NodeTriple);
}

bool IsArrowModel(ModelVariant variant) {
    return variant == ModelVariant::ArrowSingle || variant == ModelVariant::ArrowTriple;
}

bool HasTripleTimes(ModelVariant variant) {
    return variant == ModelVariant::ArrowTriple || variant == ModelVariant::NodeTriple;
}

i16 FirstTimeColumn(ModelVariant variant) {
    return IsArrowModel(variant) ? 3 : 1;
}

i16 TimeColumnCount(ModelVariant variant) {
    return HasTripleTimes(variant) ? 3 : 1;
}

i16 ActivityTimeColumn(ModelVariant variant) {
    // Triple estimates keep their computed mean in the column after the three times.
    const i16 first = FirstTimeColumn(variant);
    return HasTripleTimes(variant) ? static_cast<i16>(first + 3) : first;
}

i16 ResultColumn(ModelVariant variant, ResultField field) {
    // Slack is in column 4 + 5 = 9 for NodeTriple and 6 + 5 = 11 for ArrowTriple.
    return static_cast<i16>(ActivityTimeColumn(variant) + static_cast<i16>(field));
}

i16 FirstPredecessorColumn(ModelVariant variant) {
    // Columns of PredecessorCells, not of ActivityTable, so 4 does not clash with the NodeTriple
    // mean.
    return HasTripleTimes(variant) ? 4 : 2;
}

std::string ComparableName(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    // A text of blanks only ends with first == last and gives an empty name; inner blanks stay.
    std::string name(text.substr(first, last - first));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

bool IsEmptyPredecessor(std::string_view text) {
    const std::string name = ComparableName(text);
    if (name.empty()) return true;
    if (name.size() > kMaxDashRun) return false;
    // A blank between dashes makes the text a name: "- -" is looked up.
    return name.find_first_not_of('-') == std::string::npos;
}

} // namespace project_scheduling
