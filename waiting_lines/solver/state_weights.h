#pragma once
// Weights of the states 0, 1, 2, ... of a birth-death chain, w(0) = 1 and
// w(n) = w(n - 1) x ratio(n), in double precision.
//
// The closed forms write these as r^n / n! and the like; built as running products they need
// no factorial table, and no power or factorial is ever formed on its own, so nothing
// overflows however many servers, places or customers there are. Where the products would
// still leave double range (r near 10^16 over many states), every weight so far is scaled
// down by the same factor: the probabilities, being ratios of weights, do not change, and
// weights that fall below double range are those too small to matter beside the largest.
#include <vector>

namespace waiting_lines {

class StateWeights {
  public:
    StateWeights() : weights_{1.0} {}

    // Appends w(n) = w(n - 1) x ratio for the next n. The ratio must be finite and >= 0.
    void append(double ratio);

    int lastState() const { return static_cast<int>(weights_.size()) - 1; }
    double operator[](int n) const { return weights_[static_cast<std::size_t>(n)]; }

    // Sum of w(0..last) (all terms positive: no cancellation).
    double sum() const;

  private:
    std::vector<double> weights_;
};

} // namespace waiting_lines
