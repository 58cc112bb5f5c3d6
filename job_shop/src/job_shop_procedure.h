#pragma once
// The pieces of the job shop procedure: a new problem (title and size), the file menu's
// load and save, and the data screen's grid with its commands.
#include "job_shop_session.h"
#include "xrframe/model_procedure.h"

namespace job_shop::screens {

// Title and size of a new problem; false when the user left with Esc.
bool NewJobShopProblem(JobShopSession& session);
xr::frame::LoadOutcome LoadJobShopProblem(JobShopSession& session);
void SaveJobShopProblem(JobShopSession& session);

class JobShopGrid : public xr::frame::SessionGrid<JobShopSession> {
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

} // namespace job_shop::screens
