#pragma once
// What the inventory procedure keeps while one call of it runs: the model, the form's
// table, the holding cost as typed and the screens' shared steps.
#include <string>

#include "inventory/inventory_models.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"

namespace inventory::screens {

using xr::i16;
using xr::padded;
using xr::printAt;
using xr::frame::numberAt;

struct InventorySession {
    i16 edition = 1;
    InventoryModel model = InventoryModel::EconomicOrderQuantity;
    std::string modelName;
    // The holding cost as typed: a number, "%" after it for a percentage of the price.
    std::string holdingText = "0";

    xr::RealTable table;
    xr::TextArray rowLabels;
    xr::TextArray columnLabels;

    FormRows rows() const { return RowsOf(model); }
    bool discount() const { return model == InventoryModel::QuantityDiscount; }
};

// The model menu's texts and the model of each position, by edition.
xr::TextArray modelMenuItems(i16 edition);
InventoryModel modelAtMenuPosition(i16 position, i16 edition);
i16 menuPositionOf(InventoryModel model, i16 edition);

void dimensionForm(InventorySession& s);
void setFormLayout(InventorySession& s, bool keepCursor);
void drawFormScreen(InventorySession& s);
void drawFormRow(InventorySession& s, int row);
float editFormCell(InventorySession& s);
int formScreenRow(int row);

// Run: checks, answers and the solution footer.
void runInventoryModel(InventorySession& s);

} // namespace inventory::screens
