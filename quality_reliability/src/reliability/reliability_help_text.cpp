/*
 * Supplies the reliability module's single help page as a span over a constant array, which stays
 * valid for the whole run. In the diagram, literals with no comma between them form one screen
 * line. An escape there is followed by another escape or by a character that is no hex digit, such
 * as > or x; a digit or a letter from a to f would be taken into the escape.
 */
#include "reliability/reliability_help_text.h"

namespace reliability {

namespace {

// The diagram: four stages in series with 1, 3, 2 and 1 components in parallel.
const char* const kPage[] = {
    "   This is the RELIABILITY module. It is used to compute the reliability",
    "of a system of components in series, each of which may have backup",
    "components in parallel. The input is the number of components in",
    "series and the largest number of components in parallel. The system",
    "                   \xDA\xC4\xBF",
    "                \xDA\xC4>\xB3x\xB3\xC4\xBF",
    "                \xB3  \xC0\xC4\xD9 \xB3       \xDA\xC4\xBF",
    "      \xDA\xC4\xBF       \xB3  \xDA\xC4\xBF \xB3    \xDA\xC4>\xB3x\xB3\xC4\xBF     "
    "\xDA\xC4\xBF",
    "  "
    "\xC4\xC4\xC4>\xB3x\xB3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4>"
    "\xB3x\xB3\xC4\xC5\xC4\xC4\xC4\xC4\xB4  \xC0\xC4\xD9 "
    "\xC3\xC4\xC4\xC4\xC4>\xB3x\xB3\xC4\xC4\xC4>",
    "      \xC0\xC4\xD9       \xB3  \xC0\xC4\xD9 \xB3    \xB3  \xDA\xC4\xBF \xB3     \xC0\xC4\xD9",
    "                \xB3  \xDA\xC4\xBF \xB3    \xC0\xC4>\xB3x\xB3\xC4\xD9",
    "                \xC0\xC4>\xB3x\xB3\xC4\xD9       \xC0\xC4\xD9",
    "                   \xC0\xC4\xD9",
    "is entered as 4 components in series and 3 in parallel (the largest",
    "number of parallel components, here at the second stage).",
    "The only other input are the probabilities that each component works.",
    "Probabilities which are listed as .000 are ignored.",
    "",
    "   The output gives the reliability of each stage and of the system.",
    "",
};

} // namespace

// The length follows from the array, so edited lines need no change here.
std::span<const char* const> ReliabilityHelpPage() {
    return kPage;
}

} // namespace reliability
