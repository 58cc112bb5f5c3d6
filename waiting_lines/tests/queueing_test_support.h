#pragma once
// Small helpers of the waiting-line arithmetic tests.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "queueing_problem_table.h"

namespace waiting_lines::testing {

// The form of model `number` with lambda, mu, s and row 5 in column 1 (row 1 the model).
inline QueueingProblemTable formTable(i16 number, float lambda, float mu, float servers,
                                      float extra = 0.0f) {
    QueueingProblemTable table;
    table(form_row::Model, kProblemColumn) = number;
    table(form_row::ArrivalRate, kProblemColumn) = lambda;
    table(form_row::ServiceRate, kProblemColumn) = mu;
    table(form_row::Servers, kProblemColumn) = servers;
    table(form_row::Extra, kProblemColumn) = extra;
    return table;
}

// |actual - expected| within `relative` of |expected|; an expected 0 must come out as 0.
inline ::testing::AssertionResult closeTo(double actual, double expected, double relative) {
    const double allowed = relative * std::fabs(expected);
    if (std::fabs(actual - expected) <= allowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << actual << ", expected " << expected << " (within " << allowed << ")";
}

// The same for a single-precision result: below the smallest normal float the result keeps
// only a few bits (or becomes 0), so there a difference of two of the smallest steps is allowed.
inline ::testing::AssertionResult closeToSingle(float actual, double expected, double relative) {
    const double allowed =
        relative * std::fabs(expected) + 2.0 * std::numeric_limits<float>::denorm_min();
    if (std::fabs(actual - expected) <= allowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << actual << ", expected " << expected << " (within " << allowed << ")";
}

} // namespace waiting_lines::testing
