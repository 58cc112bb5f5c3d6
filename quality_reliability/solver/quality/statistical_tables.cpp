/*
 * Serves fixed chart factors, deviates and confidence levels by index, and computes the Poisson
 * plan table when its object is built. The constructor finds each mean by bisection, which
 * evaluates the cumulative Poisson sum at every step, then rounds and stores it; later lookups
 * just read the arrays. A bad index throws, except in RatioColumn, which answers 0, a column that
 * ratio() itself refuses.
 */
#include "statistical_tables.h"

#include <cmath>
#include <stdexcept>

namespace quality {

namespace {

// Held for n = 2..25, index n - 2.
constexpr std::array<float, 24> kA2 = {1.88f, 1.023f, .729f, .577f, .483f, .419f, .373f, .337f,
                                       .308f, .285f,  .266f, .249f, .235f, .223f, .212f, .203f,
                                       .194f, .187f,  .18f,  .173f, .167f, .162f, .157f, .153f};
// Held for n = 7..25, index n - 7.
constexpr std::array<float, 19> kD3 = {.076f, .136f, .184f, .223f, .256f, .284f, .308f,
                                       .329f, .348f, .364f, .379f, .392f, .404f, .414f,
                                       .425f, .434f, .443f, .452f, .459f};
// Smaller n have no entry in kD3 and get 0; n = 7 reads kD3[0] = .076 and n = 25 reads kD3[18] =
// .459.
constexpr int kFirstHeldD3 = 7;
constexpr std::array<float, 24> kD4 = {
    3.267f, 2.575f, 2.282f, 2.115f, 2.004f, 1.924f, 1.864f, 1.816f, 1.777f, 1.744f, 1.716f, 1.692f,
    1.671f, 1.652f, 1.636f, 1.621f, 1.608f, 1.596f, 1.586f, 1.575f, 1.566f, 1.557f, 1.548f, 1.541f};

constexpr std::array<float, NormalDeviateTable::kLastIndex + 1> kDeviates = {
    3.0f, 2.33f, 2.05f, 1.88f, 1.75f, 1.64f, 1.56f, 1.47f, 1.41f, 1.34f, 1.28f, 1.22f};

constexpr std::array<float, kConfidenceLevels> kConfidence = {.95f, .98f, .99f, .997f};
constexpr std::array<float, kConfidenceLevels> kConfidenceZ = {1.96f, 2.33f, 2.58f, 3.0f};

// Probability of c or fewer events of a Poisson law with mean m. The terms rise to the mode
// and fall after it; for m up to a few hundred exp(-m) stays well inside double's range.
double poissonCdf(int c, double m) {
    // Each term is built from the one before, so no factorial is needed and none can overflow; c =
    // 1, m = 2 gives .1353 + .2707 = .4060.
    double term = std::exp(-m);
    double sum = term;
    for (int k = 1; k <= c; ++k) {
        term *= m / k;
        sum += term;
    }
    return sum;
}

double roundToThousandths(double value) {
    return std::nearbyint(value * 1000.0) / 1000.0;
}

constexpr double kProducerRisk[PoissonPlanTable::kNpColumns] = {.95, .99};
constexpr double kConsumerRisk[3] = {.10, .05, .01};

} // namespace

ControlChartFactors ControlChartFactorTable::factors(int n) {
    if (n < kSmallestSampleSize || n > kLargestSampleSize)
        throw std::out_of_range("control-chart factors are held for n = 2..25");
    ControlChartFactors f;
    f.a2 = kA2[n - kSmallestSampleSize];
    f.d3 = n < kFirstHeldD3 ? 0.0f : kD3[n - kFirstHeldD3];
    f.d4 = kD4[n - kSmallestSampleSize];
    return f;
}

float NormalDeviateTable::deviate(int k) {
    if (k < 0 || k > kLastIndex) throw std::out_of_range("normal deviates are held for 0..11");
    return kDeviates[k];
}

double PoissonMeanForProbability(int c, double probability) {
    // The distribution function falls strictly in m, from 1 at m = 0 towards 0; the upper
    // end lies far past the mean c + 1 in standard deviations.
    double lo = 0.0;
    // For c = 0 this is 30, where the probability is about 1e-13, far below the smallest one the
    // plan table asks for (.01).
    double hi = c + 20.0 + 10.0 * std::sqrt(c + 1.0);
    for (int step = 0; step < 200 && hi - lo > 1e-15 * hi; ++step) {
        const double mid = 0.5 * (lo + hi);
        // A probability still above the target means the mean is too small, so the lower end moves
        // up.
        if (poissonCdf(c, mid) > probability)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

PoissonPlanTable::PoissonPlanTable() {
    for (int c = 0; c <= kLastAcceptanceNumber; ++c) {
        // The three consumer means depend on c alone, so they are solved once and shared by both
        // producer columns.
        double consumerMean[3];
        for (int b = 0; b < 3; ++b)
            consumerMean[b] = PoissonMeanForProbability(c, kConsumerRisk[b]);
        // The ratio divides by the unrounded np: for c = 0, 2.302585 / .051293 is stored as
        // 44.891, while the rounded .051 would give 45.149.
        for (int a = 0; a < kNpColumns; ++a) {
            const double np = PoissonMeanForProbability(c, kProducerRisk[a]);
            np_[c][a] = static_cast<float>(roundToThousandths(np));
            for (int b = 0; b < 3; ++b)
                ratio_[c][3 * a + b] = static_cast<float>(roundToThousandths(consumerMean[b] / np));
        }
    }
    // The published figure (see the class comment).
    ratio_[2][4] = 14.439f;
}

float PoissonPlanTable::ratio(int c, int k) const {
    if (c < 0 || c > kLastAcceptanceNumber || k < 1 || k > kRatioColumns)
        throw std::out_of_range("Poisson plan ratio outside the table");
    return ratio_[c][k - 1];
}

float PoissonPlanTable::np(int c, int a) const {
    if (c < 0 || c > kLastAcceptanceNumber || a < 1 || a > kNpColumns)
        throw std::out_of_range("Poisson plan np outside the table");
    return np_[c][a - 1];
}

int RatioColumn(int producerRiskChoice, int consumerRiskChoice) {
    if (producerRiskChoice < 1 || producerRiskChoice > 2) return 0;
    if (consumerRiskChoice < 1 || consumerRiskChoice > 3) return 0;
    // Choices 2 and 3 give 3 x 1 + 3 = 6, the last column.
    return 3 * (producerRiskChoice - 1) + consumerRiskChoice;
}

float ConfidenceLevel(int index) {
    if (index < 1 || index > kConfidenceLevels) throw std::out_of_range("confidence index 1..4");
    return kConfidence[index - 1];
}

float ConfidenceDeviate(int index) {
    if (index < 1 || index > kConfidenceLevels) throw std::out_of_range("confidence index 1..4");
    return kConfidenceZ[index - 1];
}

} // namespace quality
