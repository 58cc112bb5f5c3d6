/*
 * Answers questions about a model from its number or kind, without any state. Numbers 1 to 18 fold
 * onto nine models by remainder. The form layout is built in layers: ExtraRowOf decides whether
 * row 5 is a parameter, FormBase turns that into the last parameter row, and the cost rows and row
 * counts are offsets from it. Changing a model's entry in ExtraRowOf therefore moves its cost rows
 * too.
 */
#include "queueing_model.h"

namespace waiting_lines {

QueueingModel ModelOf(i16 modelNumber) {
    // 14 leaves 5, M/M/s; 18 leaves 0, which stands for model 9. A number of 0 would also give
    // model 9.
    const int proper = modelNumber % kModelCount;
    return static_cast<QueueingModel>(proper == 0 ? kModelCount : proper);
}

bool IsModelNumber(i16 modelNumber) {
    return modelNumber >= 1 && modelNumber <= kLastModelNumber;
}

// Tests the lower end only; whether the number is within 1..18 is left to IsModelNumber.
bool HasCosts(i16 modelNumber) {
    return modelNumber > kCostsOffset;
}

// The inverse of ModelOf together with HasCosts: M/M/s with costs gives 5 + 9 = 14.
i16 ModelNumberOf(QueueingModel model, bool withCosts) {
    return static_cast<i16>(static_cast<i16>(model) + (withCosts ? kCostsOffset : 0));
}

bool IsSingleServer(QueueingModel model) {
    switch (model) {
    case QueueingModel::MMs:
    case QueueingModel::MMsFiniteQueue:
    case QueueingModel::MMsFinitePopulation: return false;
    default: return true;
    }
}

bool IsFiniteQueue(QueueingModel model) {
    return model == QueueingModel::MM1FiniteQueue || model == QueueingModel::MMsFiniteQueue;
}

bool IsFinitePopulation(QueueingModel model) {
    return model == QueueingModel::MM1FinitePopulation ||
           model == QueueingModel::MMsFinitePopulation;
}

bool HasProbabilities(QueueingModel model) {
    return model == QueueingModel::MM1 || model == QueueingModel::MMs || IsFiniteQueue(model) ||
           IsFinitePopulation(model);
}

ExtraRow ExtraRowOf(QueueingModel model) {
    switch (model) {
    case QueueingModel::MG1: return ExtraRow::StandardDeviation;
    case QueueingModel::MEk1: return ExtraRow::ErlangK;
    case QueueingModel::MM1FiniteQueue:
    case QueueingModel::MMsFiniteQueue: return ExtraRow::MaximumSystemSize;
    case QueueingModel::MM1FinitePopulation:
    case QueueingModel::MMsFinitePopulation: return ExtraRow::PopulationSize;
    default: return ExtraRow::None;
    }
}

i16 FormBase(QueueingModel model) {
    return ExtraRowOf(model) == ExtraRow::None ? form_row::Servers : form_row::Extra;
}

i16 FormRowCount(i16 modelNumber) {
    const i16 base = FormBase(ModelOf(modelNumber));
    // Model 14 has 4 + 3 = 7 rows, model 12 has 5 + 3 = 8.
    return static_cast<i16>(HasCosts(modelNumber) ? base + 3 : base);
}

// Meaningful only when HasCosts holds: for model 1 it gives row 5, one past the end of its form.
i16 LaborCostRow(i16 modelNumber) {
    return static_cast<i16>(FormBase(ModelOf(modelNumber)) + 1);
}
i16 WaitingCostRow(i16 modelNumber) {
    return static_cast<i16>(FormBase(ModelOf(modelNumber)) + 2);
}
i16 ChargeRow(i16 modelNumber) {
    return static_cast<i16>(FormBase(ModelOf(modelNumber)) + 3);
}

i16 LastCursorRow(i16 modelNumber) {
    const QueueingModel model = ModelOf(modelNumber);
    // Only these two forms end on a servers row that is fixed at 1. Model 5 also ends on row 4,
    // but its servers can be edited; the other forms end on a later row.
    const bool stopsAboveServers =
        !HasCosts(modelNumber) && (model == QueueingModel::MM1 || model == QueueingModel::MD1);
    const i16 rows = FormRowCount(modelNumber);
    return static_cast<i16>(stopsAboveServers ? rows - 1 : rows);
}

} // namespace waiting_lines
