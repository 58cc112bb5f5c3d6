/*
 * Shows a model's help page by copying its fixed lines into a text array for the library's pager.
 */
#include "help/layout_balancing_help.h"

#include "balancing/balancing_help_text.h"
#include "layout/layout_help_text.h"
#include "learning/learning_help_text.h"
#include "xrframe/calls.h"

namespace layout_balancing {

namespace {

// The line count N is deduced from the array, so pages of different lengths share this one
// function.
template <std::size_t N> void showPage(const std::array<std::string_view, N>& lines) {
    xr::TextArray page;
    for (std::string_view line : lines) page.emplace_back(line);
    xr::frame::showHelpPage(page);
}

} // namespace

void ShowLearningCurveHelp() {
    showPage(learning::kLearningCurveHelpText);
}
void ShowLineBalancingHelp() {
    showPage(balancing::kLineBalancingHelpText);
}
void ShowLayoutHelp() {
    showPage(layout::kLayoutHelpText);
}

} // namespace layout_balancing
