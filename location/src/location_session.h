#pragma once
// What the location procedure keeps while one call of it runs: the model, the problem
// table with its labels and the number of locations. The screens share it; the arithmetic
// gets the table's cells for a run.
#include <string>

#include "location_table.h"
#include "xrframe/calls.h"
#include "xrframe/runtime_binding.h"
#include "xrrunlib/screen_text.h"

namespace location::screens {

using xr::i16;
using xr::padded;
using xr::plainNumber;
using xr::printAt;
using xr::rightAligned;
using xr::textPicture;
using xr::frame::numberAt;
using xr::frame::S;

// The table's bounds, whatever the problem's size: the rows and a result row, and the
// two-dimensional model's working columns.
inline constexpr int kTableRowBound = LocationTable::kRowBound;
inline constexpr int kTableColumnBound = LocationTable::kColumnBound;

// The model's message boxes.
inline constexpr i16 kZeroWeightBox = -50;
inline constexpr i16 kIllegalFileBox = -60;

struct LocationSession {
    i16 edition = 1;
    LocationModel model = LocationModel::None;
    i16 locations = 1; // weighting model

    xr::RealTable table;
    xr::TextArray rowLabels;
    xr::TextArray columnLabels;

    i16 rows() const { return S().rowCount; }
    bool weighting() const { return model == LocationModel::Weighting; }
    bool twoDimensional() const { return model == LocationModel::TwoDimensional; }
    // The grid's last column: locations + 1, or 2 or 3 for the siting models.
    int dataColumns() const { return DataColumnsOf(model, locations); }
};

// "factor 1", "site 12": the noun and the number as the plain output gives it.
std::string rowLabelOf(LocationModel model, int row);
std::string rowNounOf(LocationModel model);

// The table and labels of a new problem of `rows` rows (and the session's locations):
// row and column labels as the model names them, weights 1 in the siting models.
void dimensionProblem(LocationSession& session);
void buildNewProblem(LocationSession& session);

} // namespace location::screens
