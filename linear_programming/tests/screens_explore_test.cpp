/*
 * Runs the key script in LPKEYS and dumps its screens, else skips.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "lp_screen_support.h"
using namespace linear_programming::testing;
TEST(Explore, Dump) {
    const char* script = std::getenv("LPKEYS");
    if (!script) GTEST_SKIP();
    dump(runLp(script));
}
