/*
 * Supplies the texts and defaults for the planning choices and fits those choices into the problem
 * table, so that a data file carries them. StoreChoicesForSave fills the cells that
 * ReadLoadedChoices later checks through WholeNumberIn, and SavedRowCount settles how many rows
 * are written with them.
 */
#include "planning/aggregate_table.h"

#include <cmath>

namespace aggregate {

std::string_view PlanMethodName(PlanMethod method) {
    switch (method) {
    case PlanMethod::SmoothProduction: return "Smooth production (let inventory vary)";
    case PlanMethod::ProduceToDemand: return "Produce to demand (let workforce vary)";
    case PlanMethod::ConstantRegularTime: return "Constant Reg time, then OT and sub";
    case PlanMethod::UserDefined: return "User defined";
    }
    return {};
}

std::string_view ShortageTreatmentName(ShortageTreatment treatment) {
    switch (treatment) {
    case ShortageTreatment::LostSales:
        return "Lost sales - Shortages not carried from period to period";
    case ShortageTreatment::Backorders: return "Backorders - Carry shortages from period to period";
    }
    return {};
}

ShortageTreatment DefaultShortageTreatment(i16 editionIndex) {
    return editionIndex > 1 ? ShortageTreatment::Backorders : ShortageTreatment::LostSales;
}

std::string PeriodLabel(i16 period, i16 periods,
                        const std::array<std::string_view, 12>& monthNames) {
    if (periods == 12 && period >= 1 && period <= 12)
        return std::string(monthNames[static_cast<std::size_t>(period - 1)].substr(0, 3));
    return "Pd" + std::to_string(period);
}

// Gives the last row, counted from 0: 3 periods would need only rows 0..4 but give 5, so that the
// shortage cell is kept, while 10 periods give 11, one row past the last period.
i16 SavedRowCount(i16 periods) {
    const int rows = periods + 1;
    return static_cast<i16>(rows < scalar_row::Last ? scalar_row::Last : rows);
}

void StoreChoicesForSave(AggregateProblemTable& table, i16 periods, PlanMethod method,
                         ShortageTreatment treatment) {
    table(scalar_row::Method, 0) = static_cast<float>(method);
    table(scalar_row::Shortage, 0) = static_cast<float>(treatment);
    table(kPeriodCountRow, kPeriodCountColumn) = static_cast<float>(periods);
}

int WholeNumberIn(float value, int lo, int hi) {
    // Negated so that NaN, which fails both comparisons, is turned away before the cast.
    if (!(value >= static_cast<float>(lo) && value <= static_cast<float>(hi))) return 0;
    if (std::floor(value) != value) return 0;
    return static_cast<int>(value);
}

} // namespace aggregate
