/*
 * Turns column 1 of the problem table into the inputs of a run and tests them before the formulas
 * use them. Reading keeps the numbers as entered; servers and the fifth-row value are rounded
 * later, in ServerCount and ExtraCount, so whoever calls these works with the same whole number.
 * The checks stop at the first failure and give a code with its form row, and CheckMessageOf turns
 * that code into text.
 */
#include "queueing_inputs.h"

#include <cmath>

namespace waiting_lines {

QueueingInputs ReadQueueingInputs(const QueueingProblemTable& table, i16 modelNumber) {
    QueueingInputs in;
    in.modelNumber = modelNumber;
    const QueueingModel model = ModelOf(modelNumber);
    in.arrivalRate = table(form_row::ArrivalRate, kProblemColumn);
    in.serviceRate = table(form_row::ServiceRate, kProblemColumn);
    in.servers = IsSingleServer(model) ? 1.0f : table(form_row::Servers, kProblemColumn);
    // Without a fifth parameter, row 5 is the labor cost row of a model with costs (model 10, for
    // example), so it must not be read as extra.
    if (ExtraRowOf(model) != ExtraRow::None) in.extra = table(form_row::Extra, kProblemColumn);
    if (HasCosts(modelNumber)) {
        in.laborCost = table(LaborCostRow(modelNumber), kProblemColumn);
        in.waitingCost = table(WaitingCostRow(modelNumber), kProblemColumn);
        const i16 toggle = RoundedCount(table(ChargeRow(modelNumber), kProblemColumn));
        in.charge = toggle == static_cast<i16>(ChargeAgainst::WaitingTime)
                        ? ChargeAgainst::WaitingTime
                        : ChargeAgainst::SystemTime;
    }
    return in;
}

i16 RoundedCount(float value) {
    // The negated test also catches not-a-number, which fails every comparison.
    if (!(value > 0.0f)) return 0;
    // Capped before the cast, because converting a float outside the 16-bit range is undefined.
    if (!(value < 32767.0f)) return 32767;
    // Thus 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0.
    return static_cast<i16>(std::nearbyint(value)); // the default rounding: halves to even
}

i16 ServerCount(const QueueingInputs& inputs) {
    return RoundedCount(inputs.servers);
}
i16 ExtraCount(const QueueingInputs& inputs) {
    return RoundedCount(inputs.extra);
}

namespace {

bool notPositive(float value) {
    return !(value > 0.0f);
}

} // namespace

InputCheck CheckQueueingInputs(const QueueingInputs& in) {
    using namespace queue_check;
    const QueueingModel model = ModelOf(in.modelNumber);
    const i16 servers = ServerCount(in);
    if (notPositive(in.arrivalRate)) return {ArrivalRateZero, form_row::ArrivalRate};
    if (notPositive(in.serviceRate)) return {ServiceRateZero, form_row::ServiceRate};
    // Tested before the capacity check below: with no servers mu * s would be 0, and the user
    // would be told about the service rate instead.
    if (servers < 1) return {ServersZero, form_row::Servers};
    // Relies on the numbering of QueueingModel, where 1 to 5 have no bound on the number in the
    // system. Their queue settles only while lambda is below mu * s; the finite models cannot grow
    // without limit and skip this test.
    const bool infiniteSource = static_cast<i16>(model) <= static_cast<i16>(QueueingModel::MMs);
    // mu * s is exact in double (a float times a 16-bit count), so "equal" means equal.
    if (infiniteSource &&
        static_cast<double>(in.serviceRate) * servers <= static_cast<double>(in.arrivalRate))
        return {ServiceNotAboveArrival, form_row::ServiceRate};
    if (model == QueueingModel::MEk1 && ExtraCount(in) < 1) return {ErlangKZero, form_row::Extra};
    if (IsFiniteQueue(model)) {
        const i16 size = ExtraCount(in);
        if (size < 1) return {SystemSizeZero, form_row::Extra};
        if (servers > size) return {ServersAboveSystemSize, form_row::Servers};
    }
    if (IsFinitePopulation(model)) {
        if (notPositive(in.extra)) return {PopulationZero, form_row::Extra};
        // N is compared unrounded, unlike M above: 3 servers with N = 2.6 fail, although N would
        // round to 3. An N of 0.3 passes the previous test but fails here, since s is at least 1.
        if (static_cast<float>(servers) > in.extra)
            return {ServersAbovePopulation, form_row::Servers};
    }
    return {};
}

// The views point at string literals, so they stay valid for the whole program.
CheckMessage CheckMessageOf(i16 code, QueueingModel model) {
    using namespace queue_check;
    switch (code) {
    case ArrivalRateZero: return {"arrival rate must be greater than 0", ""};
    case ServiceRateZero: return {"service rate must be greater than 0", ""};
    case ServersZero: return {"The number of servers must be greater than 0", ""};
    case ServiceNotAboveArrival:
        // With several servers mu alone may lie below lambda: mu = 3 and s = 2 pass for lambda =
        // 5. The text therefore names the product.
        if (model == QueueingModel::MMs)
            return {"system service rate must be greater than arrival rate",
                    "where system service rate = service rate * # servers"};
        return {"service rate must be greater than arrival rate", ""};
    case ErlangKZero: return {"k for Erlang must be greater than 0", ""};
    case SystemSizeZero: return {"Maximum system size must be greater than 0", ""};
    case ServersAboveSystemSize: return {"We require that # servers <= system size", ""};
    case PopulationZero: return {"Population size must be greater than 0", ""};
    case ServersAbovePopulation: return {"We require that # servers < population size", ""};
    default: return {"", ""};
    }
}

} // namespace waiting_lines
