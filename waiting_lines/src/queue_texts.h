#pragma once
// The texts of the waiting-line screens: the model and cost menus, the form's labels and cell
// prompts, and the result labels (also the column labels of a saved problem).
#include <string>

#include "queueing_model.h"
#include "xrrunlib/tables.h"

namespace waiting_lines::screens {

// The "Model" menu's items 1..n (item 0 unused): nine models, or under edition index 1 the four
// "Single Channel", "Multiple Channel", "Constant Service Time" and "Limited Population".
xr::TextArray ModelMenuItems(i16 editionIndex);
// The model of a "Model" menu item.
QueueingModel ModelOfMenuItem(i16 item, i16 editionIndex);
// The menu item of a model (1 when the edition does not offer it).
i16 MenuItemOfModel(QueueingModel model, i16 editionIndex);

inline constexpr i16 kWithoutCostsItem = 1;
inline constexpr i16 kIncludeCostsItem = 2;
xr::TextArray CostsMenuItems();

// The form's title: the model's menu text, and " with costs" for the numbers 10..18.
std::string FormTitle(i16 modelNumber, i16 editionIndex);

// The form's row labels 0..10 (row 1 "Model"; rows past the form empty).
xr::TextArray FormRowLabels(i16 modelNumber);
// The result labels 0..9 (2..9 used). Edition index 1 writes "(Ls)" and "(Ws)".
xr::TextArray ResultLabels(i16 modelNumber, i16 editionIndex);

// The charge toggle's choices 1 "system time" and 2 "waiting time" (item 0 unused).
xr::TextArray ChargeChoices();

// The cell prompts, slot r + 11 for form row r, and slot 12 for the model row.
void SetCellPrompts(i16 modelNumber);
i16 PromptSlotOf(i16 formRow);

} // namespace waiting_lines::screens
