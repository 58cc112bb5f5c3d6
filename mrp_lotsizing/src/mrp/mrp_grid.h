#pragma once
// The materials-planning data screen as the kit's cell loop runs it: drawing and editing from
// the screens, the row and column edits that keep the periods in step, and the commands.
#include "mrp/mrp_session.h"
#include "xrframe/model_procedure.h"

namespace mrp::screens {

class MrpGrid : public xr::frame::SessionGrid<MrpSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override;
    void drawScreen() override;
    void drawColumnLabels() override;
    void drawRow(int windowRow) override;
    void cellDefaults() override;
    float editCell(int row, int column) override;
    // Rows anywhere; columns only from the lot sizes on (insertion) or on a period
    // (deletion); the periods follow the column count.
    void insertDelete(i16 op) override;

  protected:
    void help() override;
    void run() override;
    void load() override;
    void save() override;
    void print() override;
};

} // namespace mrp::screens
