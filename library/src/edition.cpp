// SetVersionAndEdition and the edition lines of the title page.
#include "edition.h"

#include <cstdlib>

#include "xrrunlib/entries.h"

namespace xr {

int currentEditionIndex() {
    const int edition = std::abs(static_cast<int>(state().editionAndSound));
    return edition == 0 ? 3 : edition;
}

std::string editionLine(int edition) {
    switch (edition) {
    case 1: return "To accompany Zandrov or Miltass";
    case 2: return "To accompany Dunvek and Ravolt";
    default: return "To accompany any VUD textbook";
    }
}

void SetVersionAndEdition(float& version, i16& edition, i16& /*position*/) {
    version = ProgramVersion;
    edition = static_cast<i16>(currentEditionIndex());
}

} // namespace xr
