#pragma once
// The location data screen as the kit's cell loop runs it: drawing and editing from the data
// screen's functions, row and column editing, and the model's own commands.
#include "location_session.h"
#include "xrframe/model_procedure.h"

namespace location::screens {

class LocationGrid : public xr::frame::SessionGrid<LocationSession> {
  public:
    using SessionGrid::SessionGrid;

    void setLayout(bool keepCursor) override;
    void drawScreen() override;
    void drawColumnLabels() override;
    void drawRow(int windowRow) override;
    void cellDefaults() override;
    float editCell(int row, int column) override;
    void insertDelete(i16 op) override;

  protected:
    void help() override;
    void load() override;
    void save() override;
    void print() override;
    void run() override;
};

} // namespace location::screens
