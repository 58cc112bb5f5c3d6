#pragma once
// The speaker: the old run time's music strings. Notes sound as the terminal bell;
// state commands (octave, tempo, length, background) only change the music state.
#include <string_view>

namespace plat {

void playMusic(std::string_view musicString);
// How many times anything was sounded since start (for tests of the beeps).
int soundCount();

} // namespace plat
