#pragma once
// The help pages of the quality-control module, one for each model and an overview, as the
// lines the help pager shows (PC character set).
#include <span>

namespace quality {

using HelpPage = std::span<const char* const>;

// The page of a model variant: 0 the overview, 1 attributes plan, 2 variables plan, 3 errors
// and OC curves, 4 p chart, 5 mean and range charts; any other value gives the overview.
HelpPage QualityControlHelpPage(int modelVariant);

} // namespace quality
