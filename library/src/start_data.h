#pragma once
// The library's data text: the tables read into the shared state block at every program
// start, and the library's own table of the three editions' main-menu orders.
#include <array>
#include <cstdint>

namespace xr {

inline constexpr int MenuPositions = 20;
inline constexpr int EditionCount = 3;

struct ModuleTitleEntry {
    std::int16_t id;
    const char* title;
};

extern const std::array<const char*, 12> monthNameData;
extern const std::array<const char*, 6> characterClassData;
extern const std::array<const char*, 13> decimalFormatData;
extern const std::array<const char*, 5> integerFormatData;
// The text-field formats of widths 2, 3, 6, 7, 8, 9, 10 and 11; the wider ones are built.
extern const std::array<const char*, 8> textFieldFormatData;
// Widths of the text-field formats, in array order.
extern const std::array<int, 14> textFieldWidths;
// For each edition: the module ids of menu positions 1 to 20.
extern const std::array<std::array<std::int16_t, MenuPositions>, EditionCount> menuOrderData;
// Module ids and titles, in the order the start-up reads them.
extern const std::array<ModuleTitleEntry, 22> moduleTitleData;

// The menu order table as the start-up last read it: menuOrderTable()[edition][position]
// is the module id at that position (edition 1 to 3, position 1 to 20; index 0 unused).
using MenuOrderRow = std::array<std::int16_t, MenuPositions + 1>;
std::array<MenuOrderRow, EditionCount + 1>& menuOrderTable();

// The menu position (1 to 20) of a module in an edition's order, 0 when it is not there.
int menuPositionOf(int edition, int moduleId);

} // namespace xr
