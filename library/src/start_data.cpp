// The data text of the start-up and the library's menu order table.
#include "start_data.h"

namespace xr {

const std::array<const char*, 12> monthNameData = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

const std::array<const char*, 6> characterClassData = {"0123456789",
                                                       " =!@#$%^&*()_",
                                                       "+-.",
                                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                                       "abcdefghijklmnopqrstuvwxyz",
                                                       "~`|\\/?<>,.:';[]"};

const std::array<const char*, 13> decimalFormatData = {
    ".##",      ".###",      "#.####",    "###.##",      "####.##",     "####.###",    "####.####",
    "#####.##", "#####.###", "######.##", "$$########,", "#######.###", "#########.##"};

const std::array<const char*, 5> integerFormatData = {"####", "#####", "######", "#######",
                                                      "########"};

const std::array<const char*, 8> textFieldFormatData = {
    "\\\\",       "\\ \\",       "\\    \\",     "\\     \\",
    "\\      \\", "\\       \\", "\\        \\", "\\         \\"};

const std::array<int, 14> textFieldWidths = {2, 3, 6, 7, 8, 9, 10, 11, 12, 20, 22, 30, 41, 56};

const std::array<std::array<std::int16_t, MenuPositions>, EditionCount> menuOrderData = {{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
    {1, 30, 4, 6, 7, 8, 9, 5, 10, 19, 17, 3, 11, 12, 13, 14, 15, 16, 18, 20},
    {1, 30, 4, 6, 7, 9, 8, 5, 19, 10, 11, 12, 13, 14, 15, 3, 17, 16, 18, 20},
}};

const std::array<ModuleTitleEntry, 22> moduleTitleData = {{
    {1, "Help"},
    {2, "Decision Tables"},
    {3, "Linear Programming"},
    {4, "Forecasting"},
    {5, "Waiting Line Models"},
    {6, "Plant Location"},
    {7, "Transportation"},
    {8, "Operations Layout"},
    {9, "Balancing, Assembly line"},
    {10, "Experience (learning) Curves"},
    {11, "Aggregate Planning"},
    {12, "Inventory"},
    {13, "Material Requirements Planning"},
    {14, "Sizing, Lot"},
    {15, "Job Shop Sequencing"},
    {16, "Assignment"},
    {17, "CPM/PERT Project Scheduling"},
    {18, "Quality Control"},
    {19, "Reliability"},
    {20, "Exit to DOS"},
    {30, "Decision and Breakeven Analysis"},
    {31, "Future Use"},
}};

std::array<MenuOrderRow, EditionCount + 1>& menuOrderTable() {
    static std::array<MenuOrderRow, EditionCount + 1> table{};
    return table;
}

int menuPositionOf(int edition, int moduleId) {
    if (edition < 1 || edition > EditionCount) return 0;
    const MenuOrderRow& order = menuOrderTable()[static_cast<std::size_t>(edition)];
    for (int p = 1; p <= MenuPositions; ++p)
        if (order[static_cast<std::size_t>(p)] == moduleId) return p;
    return 0;
}

} // namespace xr
