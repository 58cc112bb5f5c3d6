#pragma once
// The lot-sizing data screen as the kit's cell loop runs it: drawing and editing from the
// screens, the insertion and deletion of period rows, and the commands.
#include "lotsizing/lot_sizing_session.h"
#include "xrframe/model_procedure.h"

namespace lot_sizing::screens {

class LotSizingGrid : public xr::frame::SessionGrid<LotSizingSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override;
    void drawScreen() override;
    void drawColumnLabels() override;
    void drawRow(int windowRow) override;
    void cellDefaults() override;
    float editCell(int row, int column) override;
    // Period rows only; columns are fixed.
    void insertDelete(i16 op) override;

  protected:
    void help() override;
    void run() override;
    void load() override;
    void save() override;
    void print() override;
};

} // namespace lot_sizing::screens
