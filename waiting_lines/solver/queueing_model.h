#pragma once
// The queueing models by number and the facts about each that both the arithmetic and the
// data form need: which model a number names, whether it carries costs, whether it has one
// server, what its fifth form row holds and how many rows its form has.
#include <cstdint>

namespace waiting_lines {

using i16 = std::int16_t;

// QueueingModel: the model proper. A model number 1..9 is the model without costs; 10..18
// is the same model with costs (number - 9).
enum class QueueingModel : i16 {
    MM1 = 1,                 // M/M/1
    MD1 = 2,                 // M/D/1
    MG1 = 3,                 // M/G/1
    MEk1 = 4,                // M/Ek/1
    MMs = 5,                 // M/M/s
    MM1FiniteQueue = 6,      // M/M/1 with a finite queue
    MMsFiniteQueue = 7,      // M/M/s with a finite queue
    MM1FinitePopulation = 8, // M/M/1 with a finite population
    MMsFinitePopulation = 9, // M/M/s with a finite population
};

inline constexpr i16 kModelCount = 9;
inline constexpr i16 kCostsOffset = 9; // model number with costs = model + 9
inline constexpr i16 kLastModelNumber = 18;

// The model of a number: the number MOD 9, 0 taken as 9 (so 9 and 18 are model 9).
// Meaningful for 1..18 only; see IsModelNumber.
QueueingModel ModelOf(i16 modelNumber);
bool IsModelNumber(i16 modelNumber);
bool HasCosts(i16 modelNumber);
i16 ModelNumberOf(QueueingModel model, bool withCosts);

// Models 1, 2, 3, 4, 6 and 8 have one server; the form shows their servers row as 1.
bool IsSingleServer(QueueingModel model);
bool IsFiniteQueue(QueueingModel model);
bool IsFinitePopulation(QueueingModel model);
// Models 1, 5 and 6 to 9 give the probabilities of n in the system (F2 of the results).
bool HasProbabilities(QueueingModel model);

// What form row 5 holds.
enum class ExtraRow : i16 {
    None,              // models 1, 2, 5
    StandardDeviation, // model 3: sigma of the service time
    ErlangK,           // model 4: k of the Erlang-k distribution
    MaximumSystemSize, // models 6, 7: M
    PopulationSize,    // models 8, 9: N
};
ExtraRow ExtraRowOf(QueueingModel model);

// Data form rows (column 1 of the problem table).
namespace form_row {
inline constexpr i16 Model = 1;
inline constexpr i16 ArrivalRate = 2;
inline constexpr i16 ServiceRate = 3;
inline constexpr i16 Servers = 4;
inline constexpr i16 Extra = 5;
} // namespace form_row

// The charge toggle of the cost models: what the waiting cost is charged against.
enum class ChargeAgainst : i16 {
    SystemTime = 1,  // waiting cost x L
    WaitingTime = 2, // waiting cost x Lq
};

// The form's limits on what can be typed.
inline constexpr float kMaxRealEntry = 9999999.0f; // rates, sigma and the two costs
inline constexpr i16 kMaxServers = 15;
inline constexpr i16 kMaxErlangK = 20;
inline constexpr i16 kMaxSystemSize = 15; // M
inline constexpr i16 kMaxPopulation = 15; // N

// base: 4 for models 1, 2 and 5 (no fifth row), 5 for the others.
i16 FormBase(QueueingModel model);
// The form's rows: base without costs, base + 3 with costs.
i16 FormRowCount(i16 modelNumber);
// The cost rows of a model with costs: base + 1, base + 2, base + 3.
i16 LaborCostRow(i16 modelNumber);
i16 WaitingCostRow(i16 modelNumber);
i16 ChargeRow(i16 modelNumber);
// The last row the cursor reaches: the form's rows, but for models 1 and 2 without costs one
// less, so the cursor stops above the servers row, which they cannot edit.
i16 LastCursorRow(i16 modelNumber);

} // namespace waiting_lines
