#pragma once
// The statistical tables of the quality-control models: the control-chart factors, the
// one-tailed normal deviates and the Poisson table of single-sampling plans.
#include <array>

#include "quality_codes.h"

namespace quality {

// A2, D3 and D4 of a sample size n.
struct ControlChartFactors {
    float a2 = 0.0f;
    float d3 = 0.0f;
    float d4 = 0.0f;
};

// ControlChartFactorTable: the standard factors for n = 2..25 (D3 is 0 for n up to 6).
class ControlChartFactorTable {
  public:
    static constexpr int kSmallestSampleSize = 2;
    static constexpr int kLargestSampleSize = 25;
    // Throws std::out_of_range for n outside 2..25.
    static ControlChartFactors factors(int n);
};

// NormalDeviateTable: the one-tailed standard normal deviate z(k) for the risk k / 100,
// k = 0..11; z(0) stands for a risk of 0 and is 3.0.
class NormalDeviateTable {
  public:
    static constexpr int kLastIndex = 11;
    // Throws std::out_of_range for k outside 0..11.
    static float deviate(int k);
};

// The Poisson mean m at which the probability of c or fewer events is `probability`
// (0 < probability < 1), found by bisection on the Poisson distribution in double precision.
double PoissonMeanForProbability(int c, double probability);

// PoissonPlanTable: for acceptance numbers c = 0..49, the ratio columns R(c, k), k = 1..6,
// and the np columns NP(c, a), a = 1..2, each held to three decimals in single precision.
//   NP(c, 1) = m(c, .95), NP(c, 2) = m(c, .99);
//   R(c, 3(a - 1) + b) = m(c, beta_b) / NP(c, a) with beta .10, .05, .01 for b = 1, 2, 3
//   (the ratio of the unrounded means, then rounded), m as PoissonMeanForProbability.
// One cell keeps the figure of the published table it was checked against: R(2, 5) is
// 14.439 there, while the rule gives 14.43840 (14.438).
class PoissonPlanTable {
  public:
    static constexpr int kLastAcceptanceNumber = 49;
    static constexpr int kRatioColumns = 6;
    static constexpr int kNpColumns = 2;

    // Builds the table by the rule above (well under a millisecond).
    PoissonPlanTable();

    // k = 1..6, a = 1..2, c = 0..49; throws std::out_of_range outside.
    float ratio(int c, int k) const;
    float np(int c, int a) const;

  private:
    std::array<std::array<float, kRatioColumns>, kLastAcceptanceNumber + 1> ratio_{};
    std::array<std::array<float, kNpColumns>, kLastAcceptanceNumber + 1> np_{};
};

// Ratio column of a producer's-risk choice a (1 for .05, 2 for .01) and a consumer's-risk
// choice b (1 for .10, 2 for .05, 3 for .01): 3(a - 1) + b; 0 when either is off its list.
int RatioColumn(int producerRiskChoice, int consumerRiskChoice);

// The confidence levels of the p chart, index 1..4: .95, .98, .99, .997, and their z.
inline constexpr int kConfidenceLevels = 4;
float ConfidenceLevel(int index); // throws std::out_of_range outside 1..4
float ConfidenceDeviate(int index);

} // namespace quality
