#include "state_weights.h"

namespace waiting_lines {

namespace {

// A weight above this is scaled down by kScaleDown together with all before it. The margin to
// the double maximum (1.8e308) leaves room for a ratio up to 1e150 and a sum of many weights.
constexpr double kScaleAbove = 1e150;
constexpr double kScaleDown = 1e-150;

} // namespace

void StateWeights::append(double ratio) {
    weights_.push_back(weights_.back() * ratio);
    if (weights_.back() > kScaleAbove)
        for (double& w : weights_) w *= kScaleDown;
}

double StateWeights::sum() const {
    double total = 0.0;
    for (double w : weights_) total += w;
    return total;
}

} // namespace waiting_lines
