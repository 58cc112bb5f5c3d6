#pragma once
// What the screen shows while the simplex method runs: the progress line and Esc, and the
// tableaus when stepping, with the student's choice of the entering column.
#include "lp_session.h"
#include "simplex_solver.h"

namespace linear_programming::screens {

class ScreenHooks : public SimplexHooks {
  public:
    ScreenHooks(LpSession& session, double startSeconds);
    bool escapePressed() override;
    void progress(SimplexPhase phase, int iteration) override;
    StepReply showTableau(const TableauStep& step) override;

  private:
    void drawTableau(const TableauStep& step);
    StepReply studentChoice(const TableauStep& step);
    LpSession& s_;
    double start_;
};

} // namespace linear_programming::screens
