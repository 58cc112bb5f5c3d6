// Music strings of the old PLAY statement. A terminal has one sound, the bell, so a
// string that holds notes rings it once; state commands (O, L, T, M.., < >) only set
// the music state and sound nothing.
#include "platform/speaker.h"

#include <cctype>

#include "platform/console.h"

namespace plat {

namespace {
int sounded = 0;

bool holdsNote(std::string_view music) {
    for (std::size_t i = 0; i < music.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(music[i])));
        if (c == 'M') { // MB, MF, MN, ML, MS: a mode, not a note
            ++i;
            continue;
        }
        if ((c >= 'A' && c <= 'G') || c == 'N') return true;
    }
    return false;
}
} // namespace

void playMusic(std::string_view musicString) {
    if (!holdsNote(musicString)) return;
    ++sounded;
    console().bell();
}

int soundCount() {
    return sounded;
}

} // namespace plat
