#pragma once
// The program's help module: one help page for each of its three models, shown with the
// library's help pager. The model procedures call these directly; each draws its own
// screen again afterwards.
namespace layout_balancing {

void ShowLearningCurveHelp();
void ShowLineBalancingHelp();
void ShowLayoutHelp();

} // namespace layout_balancing
