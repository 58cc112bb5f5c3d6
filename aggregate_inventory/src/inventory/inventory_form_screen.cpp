// The inventory form: its layout, its rows and the editing of one field, the holding cost
// with its percent sign included.
#include <optional>

#include "inventory/inventory_session.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "xrframe/data_grid.h"
#include "xrrunlib/codes.h"

namespace inventory::screens {

namespace fr = xr::frame;
using fr::lib;
using fr::S;

namespace {

// Rows are cleared over columns 2 to 32, so the spare column, where unused grid columns are
// parked, lies just outside the form.
constexpr int kLabelColumn = 2;
constexpr int kValueColumn = 23;
constexpr int kSpareColumn = 33;
// On the price-range rows the three columns are the range's.
constexpr int kRangeColumns[] = {2, 12, 22};
constexpr int kFormRowsShown = 9;
// The line left free between two rows is where drawFormRow prints "OR".
constexpr float kFormRowSpacing = 2;

// The demand picture is one character wider than the value picture and starts one column further
// left, so both decimal points fall in column 28.
constexpr const char* kDemandPicture = "######.##";
constexpr const char* kHoldingPicture = "######.##";
constexpr const char* kValuePicture = "#####.##";
constexpr const char* kQuantityPicture = "#######";
constexpr const char* kPricePicture = "#####.##";
constexpr i16 kDemandKeys = 12;
constexpr i16 kValueKeys = 9;
constexpr i16 kQuantityKeys = 7;
constexpr const char* kNumberKeys = "0123456789.";
constexpr const char* kHoldingKeys = "0123456789.%";
constexpr i16 kPromptSlot = 3;

void mainColours() {
    plat::color(S().colorMainText, S().colorMenuBackground);
}

// A firstRange of 0 means no price ranges; without that test rows 0 to kRangeCount - 1 would pass
// as ranges.
bool rangeRow(const InventorySession& s, int row) {
    const int first = s.rows().firstRange;
    return first != 0 && row >= first && row < first + kRangeCount;
}

std::string labelOf(const InventorySession& s, int row) {
    const FormRows r = s.rows();
    if (row == r.demand) return "Demand rate(D)";
    if (row == r.setup) return "Setup cost(S)";
    if (row == r.holding) return "Holding cost(H)";
    if (row == r.productionRate) return "Production rate(p)";
    if (row == r.daysPerYear) return "Days per year";
    if (row == r.dailyDemand) return "Daily demand rate(d)";
    if (row == r.unitCost) return "Unit cost";
    if (row == r.backorderCost)
        return s.model == InventoryModel::BackorderInventory ? "Backorder cost(B)"
                                                             : "Backorder cost(G)";
    return {};
}

std::string promptOf(const InventorySession& s, int row, int column) {
    const FormRows r = s.rows();
    if (row == r.demand)
        return "3(annual) demand rate - time unit must match holding cost time unit";
    if (row == r.setup) return "3setup cost";
    if (row == r.holding)
        return "3holding cost. NOTE:'%' after number will use percentage of unit cost";
    if (row == r.productionRate) return "3(Daily) Production rate for the POQ model";
    if (row == r.daysPerYear)
        return "3number of days per year -to convert D to d - use 1 for no conv.";
    if (row == r.dailyDemand) return "3daily demand rate";
    if (row == r.unitCost) return "3price/cost per unit";
    if (row == r.backorderCost) return "3backorder cost - 0 means backorders will not be allowed";
    if (rangeRow(s, row)) {
        if (column == form_column::RangeFrom) return "3starting quantity for this price range";
        if (column == form_column::RangeTo) return "3ending quantity for this price range";
        return "3price for this price range";
    }
    return {};
}

// The input calls take a slot number, not a text, so the prompt is first written into the shared
// slot, over the one before it.
i16 promptSlot(const std::string& text) {
    S().cellPrompt[kPromptSlot] = text;
    return kPromptSlot;
}

// The column starts of the row the cursor is on.
void setColumnStarts(const InventorySession& s, int row) {
    // Grid columns count from 1, so the three range starts go to entries 1 to 3 and entry 0 keeps
    // the label column. Range rows and other rows need different starts, so this must run again
    // when the cursor changes row.
    xr::ModuleSessionState& st = S();
    if (rangeRow(s, row)) {
        for (int c = 0; c < 3; ++c) st.columnStart[c + 1] = static_cast<i16>(kRangeColumns[c]);
        st.columnStart[0] = kLabelColumn;
        return;
    }
    st.columnStart[0] = kLabelColumn;
    // The demand's field is one column wider, to the left.
    st.columnStart[1] = static_cast<i16>(row == s.rows().demand ? kValueColumn - 1 : kValueColumn);
    st.columnStart[2] = kSpareColumn;
    st.columnStart[3] = kSpareColumn;
}

void drawHolding(const InventorySession& s, bool editing) {
    xr::ModuleSessionState& st = S();
    const int row = formScreenRow(s.rows().holding);
    if (editing)
        plat::color(st.colorInputForeground, st.colorInputBackground);
    else
        mainColours();
    // Without a "%" find gives npos and substr takes the whole text. "20%" is shown as 20.00 with
    // "%" behind it; a plain number gets a blank there, which wipes out an earlier "%".
    const bool percent = s.holdingText.find('%') != std::string::npos;
    const std::string number = s.holdingText.substr(0, s.holdingText.find('%'));
    printAt(row, kValueColumn,
            plat::formatUsing(kHoldingPicture, static_cast<float>(plat::val(number))) +
                (percent ? "%" : " "));
}

// The holding field: read as text (digits, "." and "%"), kept only when it is a number up
// to the field's maximum with at most one "%", at its end; anything else is refused with a
// beep, the field keeps what it held and the cursor stays on it, so that the user sees the
// entry was not taken.
float inputInventoryField(InventorySession& s) {
    // ReadFieldInput hands its outcome back through mode: the typed text is considered only when
    // mode returns as falseConstant, and otherwise holdingText stays as it was. The key is
    // returned in either case, after a refused entry too.
    xr::ModuleSessionState& st = S();
    i16 prompt = promptSlot(promptOf(s, s.rows().holding, form_column::Value));
    lib().ShowCellPrompt(prompt);
    drawHolding(s, true);
    st.cellScreenRow = static_cast<float>(formScreenRow(s.rows().holding));
    st.cellScreenColumn = kValueColumn;
    plat::locate(formScreenRow(s.rows().holding), kValueColumn);
    std::string legal = kHoldingKeys;
    std::string picture = kHoldingPicture;
    i16 numeric = st.falseConstant;
    i16 mode = -123; // the echo with a trailing blank
    float key = xr::cell::NoKey;
    st.legalKeys = legal;
    lib().ReadFieldInput(st.inputText, legal, numeric, key, mode, picture);
    if (mode == st.falseConstant) {
        if (ParseHoldingText(st.inputText))
            s.holdingText = st.inputText.empty() ? "0" : st.inputText;
        else {
            lib().PlayAlertSound();
            st.currentRow = static_cast<float>(s.rows().holding);
            st.currentColumn = form_column::Value;
        }
    }
    // Redrawn from holdingText, not from what was typed, so a refused entry gives way to the kept
    // value.
    drawHolding(s, false);
    return key;
}

// Puts one field's limits into the shared state, since editNumberCell has no arguments for them.
// All four are set on each call, or the former field's limits would remain. With 0 decimals the
// point is left out of the legal keys, so range quantities are typed as digits only.
float editValue(float& value, const std::string& prompt, const char* picture, float maximum,
                i16 keys, i16 decimals) {
    xr::ModuleSessionState& st = S();
    st.legalKeys = decimals > 0 ? kNumberKeys : "0123456789";
    st.fieldMaximum = maximum;
    st.fieldDecimals = decimals;
    st.fieldLength = keys;
    return fr::editNumberCell(value, promptSlot(prompt), picture);
}

} // namespace

// Relies on firstDataRow and rowSpacing, so setFormLayout must run before the form is drawn or
// edited.
int formScreenRow(int row) {
    return fr::screenRowOf(S().firstDataRow, S().rowSpacing, row);
}

// Entry 0 is an empty text, so that indexes equal menu positions from 1. The return item comes
// last: position 5 in edition 1, position 6 from edition 2.
xr::TextArray modelMenuItems(i16 edition) {
    xr::TextArray items{""};
    if (edition <= 1) {
        items.insert(items.end(), {"Basic EOQ Model", "Production Order Quantity Model",
                                   "Back Order Inventory Model", "EOQ with quantity discount"});
    } else {
        items.insert(items.end(),
                     {"Economic Order Quantity(EOQ) Model", "Production Order Quantity Model",
                      "Back Order Inventory Model", "Production with Backorders Model",
                      "Quantity Discount (EOQ) Model"});
        if (edition == 2) {
            const char* suffixes[] = {" (Model I)", " (Model II)", " (Model III)", " (Model IV)"};
            for (int i = 0; i < 4; ++i) items[static_cast<std::size_t>(i + 1)] += suffixes[i];
        }
    }
    items.push_back(S().returnItemText);
    return items;
}

// From edition 2 the menu lists production with backorders fourth and the quantity discount fifth,
// while their model numbers are 5 and 4; 9 minus the position swaps the two. The return item must
// be caught before the call, since in edition 1 its position 5 would come out as model 5.
InventoryModel modelAtMenuPosition(i16 position, i16 edition) {
    if (edition >= 2 && (position == 4 || position == 5))
        return static_cast<InventoryModel>(9 - position);
    return static_cast<InventoryModel>(position);
}

// The inverse of modelAtMenuPosition; the edition must be the one the menu was built with.
i16 menuPositionOf(InventoryModel model, i16 edition) {
    const auto number = static_cast<i16>(model);
    if (edition >= 2 && (number == 4 || number == 5)) return static_cast<i16>(9 - number);
    return number;
}

void dimensionForm(InventorySession& s) {
    s.table.redim(InventoryFormTable::kRowBound, InventoryFormTable::kColumnBound);
    s.rowLabels.assign(InventoryFormTable::kRowBound + 1, std::string());
    s.columnLabels.assign(InventoryFormTable::kColumnBound + 1, std::string());
}

// Describes the form to the shared grid state. With keepCursor the scroll position stays and the
// column starts are those of the cursor's row; without it the view returns to the top left and row
// 1 is assumed. currentRow and currentColumn are not set here in either case.
void setFormLayout(InventorySession& s, bool keepCursor) {
    xr::ModuleSessionState& st = S();
    st.rowCount = 9;
    st.firstDataRow = st.dataBoxTopRow;
    st.rowSpacing = kFormRowSpacing;
    st.homeRow = 1;
    st.homeColumn = 1;
    st.gridMode = 1;
    st.gridOptionFlag = 0;
    st.dataScreenKind = xr::datakind::Nothing;
    st.lastGridRow = static_cast<i16>(s.rows().last);
    st.lastGridColumn = 1;
    st.rowsPerScreen = kFormRowsShown;
    st.columnsPerScreen = 3;
    // All entries are parked at the spare column first; setColumnStarts then fills entries 0 to 3,
    // so the order matters.
    for (int c = 0; c < 17; ++c) st.columnStart[c] = kSpareColumn;
    setColumnStarts(s, keepCursor ? fr::cursorRow() : 1);
    if (!keepCursor) {
        st.topRowIndex = 0;
        st.leftColumnIndex = 0;
    }
    st.lastRowShown = fr::rowsShown(st.rowsPerScreen, st.lastGridRow);
    st.lastColumnShown = 1;
}

void drawFormRow(InventorySession& s, int row) {
    const int screenRow = formScreenRow(row);
    mainColours();
    // Blanks columns 2 to 32 before printing, so that no longer text from an earlier drawing stays
    // behind.
    printAt(screenRow, 2, padded("", 31));
    const FormRows r = s.rows();
    if (s.discount() && row == kRangeHeadingRow) {
        printAt(screenRow, kRangeColumns[0], "Price Ranges");
        return;
    }
    if (s.discount() && row == kRangeColumnsRow) {
        printAt(screenRow, kRangeColumns[0], " From");
        printAt(screenRow, kRangeColumns[1], " To");
        printAt(screenRow, kRangeColumns[2], " Price");
        return;
    }
    if (rangeRow(s, row)) {
        numberAt(screenRow, kRangeColumns[0], s.table(row, form_column::RangeFrom),
                 kQuantityPicture);
        numberAt(screenRow, kRangeColumns[1], s.table(row, form_column::RangeTo), kQuantityPicture);
        numberAt(screenRow, kRangeColumns[2], s.table(row, form_column::RangePrice), kPricePicture);
        return;
    }
    if (row < 1 || row > r.last) return;
    printAt(screenRow, kLabelColumn, labelOf(s, row));
    if (row == r.holding) {
        drawHolding(s, false);
        return;
    }
    numberAt(screenRow, row == r.demand ? kValueColumn - 1 : kValueColumn,
             s.table(row, form_column::Value), row == r.demand ? kDemandPicture : kValuePicture);
    // "OR" between the days per year and the daily demand rate.
    if (row == r.daysPerYear) printAt(screenRow + 1, kLabelColumn + 4, "OR");
}

void drawFormScreen(InventorySession& s) {
    xr::ModuleSessionState& st = S();
    fr::showDataFrame();
    mainColours();
    printAt(st.dataBoxTopRow - 2, 2, s.modelName);
    for (int row = 1; row <= s.rows().last; ++row) drawFormRow(s, row);
}

// One editing step: settle the cell the cursor may stand on, edit it, carry the change to the
// linked fields and redraw. Edits go straight into s.table, except the holding cost, which is kept
// as text in s.holdingText.
float editFormCell(InventorySession& s) {
    xr::ModuleSessionState& st = S();
    const FormRows r = s.rows();
    int row = fr::cursorRow();
    // The quantity discount's headings are passed over: down from row 3 to the first
    // range, up from it to row 3.
    if (s.discount() && row == kRangeHeadingRow) st.currentRow = static_cast<float>(r.firstRange);
    if (s.discount() && row == kRangeColumnsRow) st.currentRow = static_cast<float>(r.holding);
    // Read again, because either line above may have moved the cursor.
    row = fr::cursorRow();
    const bool ranges = rangeRow(s, row);
    st.lastGridColumn = static_cast<i16>(ranges ? form_column::RangePrice : form_column::Value);
    st.lastColumnShown = st.lastGridColumn;
    // Coming from a range's price, the cursor would otherwise stand in a column this row does not
    // have.
    if (!ranges) st.currentColumn = form_column::Value;
    setColumnStarts(s, row);
    const int column = fr::cursorColumn();

    float key;
    if (row == r.holding) {
        key = inputInventoryField(s);
    } else if (ranges) {
        const bool price = column == form_column::RangePrice;
        key = editValue(s.table(row, column), promptOf(s, row, column),
                        price ? kPricePicture : kQuantityPicture,
                        price ? kMaxRangePrice : kMaxRangeQuantity,
                        price ? kValueKeys : kQuantityKeys, price ? 2 : 0);
    } else if (row == r.demand) {
        key = editValue(s.table(row, form_column::Value), promptOf(s, row, 1), kDemandPicture,
                        kMaxDemand, kDemandKeys, 2);
    } else {
        key = editValue(s.table(row, form_column::Value), promptOf(s, row, 1), kValuePicture,
                        kMaxOtherField, kValueKeys, 2);
    }
    // The linking works on the form's own table type, so the cells are copied out and back. It is
    // told which cell was edited, so that the others follow it: by the help text, an ending
    // quantity of 250 in range 1 puts 251 at the start of range 2.
    InventoryFormTable form;
    form.assignFrom(s.table);
    ApplyLinkedFields(form, s.model, row, column);
    form.copyTo(s.table);
    // A linked field may sit on another row, so all the other rows are drawn anew.
    for (int other = 1; other <= r.last; ++other)
        if (other != row) drawFormRow(s, other);
    return key;
}

} // namespace inventory::screens
