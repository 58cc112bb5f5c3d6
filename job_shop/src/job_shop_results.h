#pragma once
// The Run command: the arithmetic, the box of a job with no operations (the cursor then on
// its operations cell), and the answers in the solution view.
#include "job_shop_session.h"

namespace job_shop::screens {

void runJobShopProblem(JobShopSession& session);

} // namespace job_shop::screens
