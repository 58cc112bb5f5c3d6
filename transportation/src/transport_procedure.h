#pragma once
// The pieces of the transportation procedure its tests drive one by one: the setup of a new
// problem and the data screen's grid with its commands.
#include "transport_data_screen.h"
#include "transport_session.h"
#include "xrframe/model_procedure.h"

namespace transportation::screens {

// Title, sizes and sense, then the tables with their defaults. False when the user left.
bool NewTransportProblem(TransportSession& s);

class TransportGrid : public xr::frame::SessionGrid<TransportSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override { SetDataLayout(s_, keepCursor); }
    void drawScreen() override { DrawDataScreen(s_); }
    void drawColumnLabels() override { DrawColumnLabels(s_); }
    void drawRow(int windowRow) override { DrawDataRow(s_, windowRow); }
    void cellDefaults() override { ApplyCellDefaults(s_); }
    float editCell(int row, int column) override { return EditTransportCell(s_, row, column); }
    void insertDelete(i16 op) override;

  protected:
    void help() override;
    void load() override;
    void save() override;
    void print() override;
    void run() override;
};

} // namespace transportation::screens
