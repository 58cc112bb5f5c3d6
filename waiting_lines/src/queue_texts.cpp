/*
 * Turns a model number and an edition index into the words on the screens. Menu items, models and
 * titles are tied together here: one set of functions converts between item and model, and the
 * title reuses the menu's wording. Labels come back as arrays indexed by form or result row, so
 * drawing code looks them up by the row it draws. SetCellPrompts is the exception that returns
 * nothing: it writes into the shared state block, in the slots the cell editor is later given by
 * PromptSlotOf.
 */
#include "queue_texts.h"

#include "xrframe/runtime_binding.h"

namespace waiting_lines::screens {

namespace {

// Form row 1 has its prompt in slot 12, row 2 in slot 13.
constexpr i16 kPromptOffset = 11;

// The two parts are joined with nothing between them, so each rest begins with its own blanks.
// M/Ek/1 is a character longer than its neighbours and has one blank less, which keeps the dashes
// in line.
struct ModelText {
    const char* name;
    const char* rest;
};

// Edition index 2 and 3: the model's name, then what it is.
ModelText modelText(QueueingModel model) {
    switch (model) {
    case QueueingModel::MM1: return {"M/M/1", "  - single server, exponential service"};
    case QueueingModel::MD1: return {"M/D/1", "  - single server, constant service"};
    case QueueingModel::MG1: return {"M/G/1", "  - single server, general service"};
    case QueueingModel::MEk1: return {"M/Ek/1", " - single server, Erlang-k service"};
    case QueueingModel::MMs: return {"M/M/s", "  - multiple server, exponential service"};
    case QueueingModel::MM1FiniteQueue: return {"M/M/1", " with a finite queue"};
    case QueueingModel::MMsFiniteQueue: return {"M/M/s", " with a finite queue"};
    case QueueingModel::MM1FinitePopulation: return {"M/M/1", " with a finite population"};
    case QueueingModel::MMsFinitePopulation: return {"M/M/s", " with a finite population"};
    }
    // Reached for a value that is none of the nine models; its text is empty.
    return {"", ""};
}

// Edition index 1: four models, in this order.
constexpr QueueingModel kEditionOneModels[] = {
    QueueingModel::MM1, QueueingModel::MMs, QueueingModel::MD1, QueueingModel::MMsFinitePopulation};
// Runs parallel to kEditionOneModels: the same index must mean the same model in both, and the
// loops and range checks below count on four entries.
const char* const kEditionOneNames[] = {"Single Channel", "Multiple Channel",
                                        "Constant Service Time", "Limited Population"};

std::string menuText(QueueingModel model, i16 editionIndex) {
    // A model outside the four, such as M/G/1, falls through to the full text instead of an empty
    // one.
    if (editionIndex == 1) {
        for (int i = 0; i < 4; ++i)
            if (kEditionOneModels[i] == model) return kEditionOneNames[i];
    }
    const ModelText t = modelText(model);
    return std::string(t.name) + t.rest;
}

const char* extraLabel(QueueingModel model) {
    switch (ExtraRowOf(model)) {
    case ExtraRow::StandardDeviation: return "standard deviation";
    case ExtraRow::ErlangK: return "k for Erlang-k";
    case ExtraRow::MaximumSystemSize: return "maximum system size";
    case ExtraRow::PopulationSize: return "population size";
    case ExtraRow::None: break;
    }
    return "";
}

} // namespace

xr::TextArray ModelMenuItems(i16 editionIndex) {
    // The empty first entry makes the array index equal to the menu item number, which starts at
    // 1.
    xr::TextArray items{""};
    if (editionIndex == 1) {
        for (const char* name : kEditionOneNames) items.emplace_back(name);
        return items;
    }
    // Items follow the numeric values of QueueingModel, which is why the conversions below can
    // simply cast outside edition index 1.
    for (i16 m = 1; m <= kModelCount; ++m)
        items.push_back(menuText(static_cast<QueueingModel>(m), editionIndex));
    return items;
}

// An item out of range gives M/M/1 under both kinds of edition. Under edition index 1, item 3 is
// M/D/1.
QueueingModel ModelOfMenuItem(i16 item, i16 editionIndex) {
    if (editionIndex == 1) return kEditionOneModels[item >= 1 && item <= 4 ? item - 1 : 0];
    return item >= 1 && item <= kModelCount ? static_cast<QueueingModel>(item) : QueueingModel::MM1;
}

// The way back from ModelOfMenuItem: under edition index 1, M/M/s with a finite population gives
// 4.
i16 MenuItemOfModel(QueueingModel model, i16 editionIndex) {
    if (editionIndex != 1) return static_cast<i16>(model);
    for (i16 i = 0; i < 4; ++i)
        if (kEditionOneModels[i] == model) return static_cast<i16>(i + 1);
    return 1;
}

// The positions must agree with kWithoutCostsItem and kIncludeCostsItem.
xr::TextArray CostsMenuItems() {
    return {"", "without costs", "include costs"};
}

std::string FormTitle(i16 modelNumber, i16 editionIndex) {
    std::string title = menuText(ModelOf(modelNumber), editionIndex);
    if (HasCosts(modelNumber)) title += " with costs";
    return title;
}

xr::TextArray FormRowLabels(i16 modelNumber) {
    const QueueingModel model = ModelOf(modelNumber);
    // Rows 0 to 10 start empty, and those the model does not use stay so.
    xr::TextArray labels(11);
    labels[form_row::Model] = "Model";
    // Both texts are exactly 20 characters, the width DrawFormRow gives a label; a longer one
    // would not fit before the values.
    labels[form_row::ArrivalRate] =
        IsFinitePopulation(model) ? "Arvl rt PER CUSTOMER" : "arrival rate(lambda)";
    labels[form_row::ServiceRate] = "service rate(mu)";
    labels[form_row::Servers] = "number of servers";
    if (ExtraRowOf(model) != ExtraRow::None) labels[form_row::Extra] = extraLabel(model);
    if (HasCosts(modelNumber)) {
        labels[LaborCostRow(modelNumber)] = "Labor cost $/time";
        labels[WaitingCostRow(modelNumber)] = "Waiting cost $/time";
        labels[ChargeRow(modelNumber)] = "Charge against";
    }
    return labels;
}

xr::TextArray ResultLabels(i16 modelNumber, i16 editionIndex) {
    // Completes L and W to Ls and Ws for edition index 1 only.
    const std::string s = editionIndex == 1 ? "s" : "";
    xr::TextArray labels(10);
    labels[2] = "Average server utilization";
    labels[3] = "Average number in the queue(Lq)";
    labels[4] = "Average number in the system(L" + s + ")";
    labels[5] = "Average time in the queue(Wq)";
    labels[6] = "Average time in the system(W" + s + ")";
    labels[7] = "Average cost";
    // Row 9 carries a different chance for each kind of finite model. It is filled for the other
    // models too, and the results screen decides whether it is shown.
    labels[8] = "Effective arrival rate";
    labels[9] = IsFinitePopulation(ModelOf(modelNumber)) ? "Probability arriving customer waits"
                                                         : "Probability that system is full";
    return labels;
}

// Indexed by the toggle's stored number, so the order must match the values of ChargeAgainst.
xr::TextArray ChargeChoices() {
    return {"", "system time", "waiting time"};
}

i16 PromptSlotOf(i16 formRow) {
    return static_cast<i16>(formRow + kPromptOffset);
}

// Writes only the slots of rows the model has; the others keep their earlier text. It therefore
// has to run again whenever the model changes.
void SetCellPrompts(i16 modelNumber) {
    const QueueingModel model = ModelOf(modelNumber);
    auto& p = xr::frame::S().cellPrompt;
    p[PromptSlotOf(form_row::Model)] = "4the model";
    p[PromptSlotOf(form_row::ArrivalRate)] =
        IsFinitePopulation(model) ? "3arrival rate PER CUSTOMER - time unit must match service rate"
                                  : "3arrival rate - time unit must match service rate";
    p[PromptSlotOf(form_row::ServiceRate)] =
        "3service RATE (not a time) - time unit must match arrival rate";
    p[PromptSlotOf(form_row::Servers)] = "3number of servers";
    if (ExtraRowOf(model) != ExtraRow::None) {
        std::string extra = std::string("3") + extraLabel(model);
        // For M/G/1 the prompt then reads "standard deviation for the service time", which makes
        // clear that the arrivals are not meant.
        if (model == QueueingModel::MG1 || model == QueueingModel::MEk1)
            extra += " for the service time";
        // The limit counts customers in service as well as those in line, so the prompt says so.
        if (IsFiniteQueue(model)) extra += " (waiting + being served)";
        p[PromptSlotOf(form_row::Extra)] = extra;
    }
    if (HasCosts(modelNumber)) {
        p[PromptSlotOf(LaborCostRow(modelNumber))] = "3labor cost - time unit must match rates";
        p[PromptSlotOf(WaitingCostRow(modelNumber))] = "3waiting cost - time unit must match rates";
        p[PromptSlotOf(ChargeRow(modelNumber))] = "4wait cost charge";
    }
}

} // namespace waiting_lines::screens
