#pragma once
// The data of one run as the form holds it, and the checks a run makes before any formula.
#include <string_view>

#include "queueing_model.h"
#include "queueing_problem_table.h"

namespace waiting_lines {

struct QueueingInputs {
    i16 modelNumber = 1;      // 1..18
    float arrivalRate = 0.0f; // lambda (per customer for models 8 and 9)
    float serviceRate = 0.0f; // mu, per server
    float servers = 1.0f;     // s as entered; 1 for the single-server models
    float extra = 0.0f;       // row 5: sigma, k, M or N as entered; 0 when the model has none
    float laborCost = 0.0f;   // per server and time unit (models with costs)
    float waitingCost = 0.0f; // per customer and time unit (models with costs)
    ChargeAgainst charge = ChargeAgainst::SystemTime;
};

// Reads the run's data from column 1. The single-server models take s = 1 whatever row 4
// holds (the form shows and keeps it as 1). The charge toggle is the last row rounded; 2 is
// "waiting time", anything else "system time".
QueueingInputs ReadQueueingInputs(const QueueingProblemTable& table, i16 modelNumber);

// Whole-number parameters as the run uses them: nearest whole number, halves to even, held
// within 0..32767 (values from a file may exceed the form's limits; a negative or not-a-number
// value counts as 0).
i16 RoundedCount(float value);
i16 ServerCount(const QueueingInputs& inputs); // S
i16 ExtraCount(const QueueingInputs& inputs);  // k, M or Nn

// Message box codes of the input checks, in the order the run makes them (0: all pass).
namespace queue_check {
inline constexpr i16 None = 0;
inline constexpr i16 ArrivalRateZero = -10;
inline constexpr i16 ServiceRateZero = -20;
inline constexpr i16 ServersZero = -40;
inline constexpr i16 ServiceNotAboveArrival = -30;
inline constexpr i16 ErlangKZero = -50;
inline constexpr i16 SystemSizeZero = -60;
inline constexpr i16 ServersAboveSystemSize = -70;
inline constexpr i16 PopulationZero = -80;
inline constexpr i16 ServersAbovePopulation = -90;
} // namespace queue_check

struct InputCheck {
    i16 code = queue_check::None;
    i16 cursorRow = 0; // the form row the cursor goes back to; 0 when the data pass
    bool passed() const { return code == queue_check::None; }
};

// The nine checks, first failure wins:
//   -10 lambda = 0 (row 2); -20 mu = 0 (row 3); -40 s = 0 (row 4);
//   -30 models 1 to 5 with mu * s <= lambda (row 3);
//   -50 model 4 with k = 0 (row 5); -60 models 6, 7 with M = 0 (row 5);
//   -70 models 6, 7 with s > M (row 4); -80 models 8, 9 with N = 0 (row 5);
//   -90 models 8, 9 with s > N (row 4; N as entered, so N = s passes).
// The form lets no negative number be typed; a value that is not above 0 (a negative one
// or not-a-number, which only a damaged file could bring) fails as 0 does. s, k and M are
// compared rounded, so an s of 0.4 from a file fails -40 rather than leave no server.
InputCheck CheckQueueingInputs(const QueueingInputs& inputs);

// The two lines of a check's message box ("" for a code that is none of the above).
struct CheckMessage {
    std::string_view firstLine;
    std::string_view secondLine;
};
CheckMessage CheckMessageOf(i16 code, QueueingModel model);

} // namespace waiting_lines
