#pragma once
// The program's one model procedure, for transportation (module 7) and assignment
// (module 16), and its two help pages.
#include <cstdint>

namespace transportation {

void RunTransportationAssignment(std::int16_t& actionCode, std::int16_t& editionIndex);

void ShowTransportationHelp();
void ShowAssignmentHelp();

} // namespace transportation
