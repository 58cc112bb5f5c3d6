/*
 * Scores each location column in one pass, writing its weighted sum below the factors and keeping
 * a running best with its tie count.
 */
#include "weighting_method.h"

namespace location {

namespace {
// Below every score the cell editors let through.
constexpr double kNoScoreYet = -33554432.0; // -2^25
} // namespace

WeightingResult RunWeightingMethod(LocationTable& table, int factors, int locations) {
    WeightingResult result;
    double best = kNoScoreYet;
    for (int c = col::FirstScore; c <= locations + 1; ++c) {
        double score = 0.0;
        for (int i = 1; i <= factors; ++i)
            score += static_cast<double>(table(i, col::Weight)) * table(i, c);
        table(factors + 1, c) = static_cast<float>(score);
        result.scores.push_back(score);
        if (score == best) {
            ++result.tieCount;
        } else if (score > best) {
            // Scores 5, 8, 8 leave the second location as best with a tieCount of 2; a following 9
            // would restart the count at 1.
            best = score;
            result.bestColumn = c;
            result.tieCount = 1;
        }
    }
    return result;
}

} // namespace location
