/*
 * Decides whether a table just read from a file can be used. The model number in row 1 is settled
 * first, because it fixes which other rows exist and what limits they have. The rows are then
 * tested in form order, and the first one out of range ends the check with a default result, which
 * is not accepted and carries model number 0. The table is only read, so its values stay
 * unrounded.
 */
#include "loaded_problem.h"

#include <cmath>

namespace waiting_lines {

bool EditionOffersModel(i16 modelNumber, i16 editionIndex) {
    // The range test comes before ModelOf, which folds numbers by remainder: 19 would otherwise
    // pass as model 1.
    if (!IsModelNumber(modelNumber)) return false;
    if (editionIndex != 1) return true;
    switch (ModelOf(modelNumber)) {
    case QueueingModel::MM1:
    case QueueingModel::MMs:
    case QueueingModel::MD1:
    case QueueingModel::MMsFinitePopulation: return true;
    default: return false;
    }
}

namespace {

// A row value within 0..limit; not-a-number fails.
bool within(float value, float limit) {
    return value >= 0.0f && value <= limit;
}

// The model number of row 1: rounded, halves to even; 0 for anything outside the 16-bit range.
i16 roundedModelNumber(float value) {
    // Written as a negated comparison so that not-a-number leaves here too; the cast below is
    // undefined for it. The 0 then fails IsModelNumber.
    if (!(std::fabs(value) < 32767.0f)) return 0;
    return static_cast<i16>(std::nearbyint(value));
}

} // namespace

LoadedProblemCheck CheckLoadedProblem(const QueueingProblemTable& table, i16 editionIndex) {
    const auto cell = [&](i16 row) { return table(row, kProblemColumn); };
    const i16 number = roundedModelNumber(cell(form_row::Model));
    if (!EditionOffersModel(number, editionIndex)) return {};
    const QueueingModel model = ModelOf(number);

    if (!within(cell(form_row::ArrivalRate), kMaxRealEntry) ||
        !within(cell(form_row::ServiceRate), kMaxRealEntry))
        return {};
    // The single-server models show and use 1 whatever row 4 holds; it must not be negative.
    const float serversLimit = IsSingleServer(model) ? kMaxRealEntry : kMaxServers;
    // The limit applies to the value before rounding: 15.4 servers are refused for model 5,
    // although they would round to 15.
    if (!within(cell(form_row::Servers), serversLimit)) return {};
    switch (ExtraRowOf(model)) {
    case ExtraRow::None: break;
    case ExtraRow::StandardDeviation:
        if (!within(cell(form_row::Extra), kMaxRealEntry)) return {};
        break;
    case ExtraRow::ErlangK:
        if (!within(cell(form_row::Extra), kMaxErlangK)) return {};
        break;
    case ExtraRow::MaximumSystemSize:
        if (!within(cell(form_row::Extra), kMaxSystemSize)) return {};
        break;
    case ExtraRow::PopulationSize:
        if (!within(cell(form_row::Extra), kMaxPopulation)) return {};
        break;
    }
    // The cost rows follow the last parameter row: rows 5 to 7 for model 10, rows 6 to 8 for model
    // 12.
    if (HasCosts(number)) {
        if (!within(cell(LaborCostRow(number)), kMaxRealEntry) ||
            !within(cell(WaitingCostRow(number)), kMaxRealEntry))
            return {};
        const float toggle = cell(ChargeRow(number));
        if (!(toggle >= 0.0f && toggle < 32767.0f)) return {};
        // The toggle is judged after rounding, halves to even: 1.5 and 2.5 both become 2 and pass,
        // 0.5 becomes 0 and is refused.
        const auto rounded = static_cast<i16>(std::nearbyint(toggle));
        if (rounded != static_cast<i16>(ChargeAgainst::SystemTime) &&
            rounded != static_cast<i16>(ChargeAgainst::WaitingTime))
            return {};
    }
    return {true, number};
}

} // namespace waiting_lines
