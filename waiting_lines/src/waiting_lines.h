#pragma once
// RunWaitingLines: the model procedure of the waiting-line program (module 5).
#include <cstdint>

namespace waiting_lines {

// Called by the program's frame with the action code and the edition index. Action code 4 or
// 6 returns at once; 1 help, 2 new problem, 3 load, 5 utilities; any other value returns with
// 2 (the module's setup screen).
void RunWaitingLines(std::int16_t& actionCode, std::int16_t& editionIndex);

} // namespace waiting_lines
