/*
 * Builds the help pages as vectors of strings, one for each line of text, with an empty string for
 * a blank line. LocationHelpPage picks the builder by variant. The general and two-dimensional
 * builders also take the edition, because their wording depends on it. Each call builds a new page
 * that the caller owns.
 */
#include "location_help_text.h"

namespace location {

namespace {

using Page = std::vector<std::string>;

Page generalPage(std::int16_t editionIndex) {
    const bool first = editionIndex == 1;
    // Both wordings fill the same number of lines, so the page is equally long in each edition.
    // The std::string at the start is needed because + cannot join two plain character pointers.
    return {
        std::string("This is the LOCATION module. It contains ") + (first ? "two" : "three") +
            " different models.",
        "",
        "1. Qualitative (weighting) location is used to compare candidate",
        "   locations by giving each a score on a number of weighted factors.",
        "",
        first ? "2. The Center of Gravity method is used to find the 'center' of a set"
              : "2. One and Two dimensional location which are used to find the 'center'",
        first ? "   of locations given by their horizontal and vertical coordinates."
              : "   of a set of locations given by horizontal (and vertical) coordinates.",
        "   Each location may be weighted by the number of trips or the tons",
        "   carried between it and the center.",
        "   The weighted and unweighted centers are displayed.",
        "",
        "More help can be found by choosing one of the methods and",
        "then requesting help.",
    };
}

// Takes no edition: the model menu offers this method under the same name in each.
Page weightingPage() {
    return {
        "   This is the WEIGHTING METHOD. The initial input is the number of",
        "factors and the number of sites (locations) to be compared.",
        "The weight of a factor gives the importance of that factor, and each",
        "site is given a score on each factor.",
        "The weighted score of a site is the sum over the factors of the",
        "weight of the factor times the score of the site on it. The site with",
        "the highest weighted score is the best location.",
    };
}

// Shared by the two siting pages, so a change here shows on both.
const char* const kSignNote[] = {
    "NOTE: To distinguish North from South (or East from West) use negative",
    "numbers for South (or West) and positive numbers for North (or East),",
    "e,g. -2 = 2S while 2=2N",
};

// Takes no edition, as the menu of edition 1 has no item for this model; variant 2 still gives the
// page whatever the edition.
Page oneDimensionalPage() {
    Page page = {
        "   This is the 1 DIMENSIONAL LOCATION METHOD. The initial input is the",
        "number of sites. For each site enter its coordinate on the line and",
        "its weight (the number of trips or the tons carried to or from it).",
        "",
        "Both the weighted and unweighted mean and median are displayed.",
        "For the unweighted center set all weights equal to 1.",
        "",
    };
    // The range comes from the array itself, so lines can be added to the note without a count to
    // update. The empty last line above keeps it apart from the text.
    page.insert(page.end(), std::begin(kSignNote), std::end(kSignNote));
    return page;
}

Page twoDimensionalPage(std::int16_t editionIndex) {
    const bool first = editionIndex == 1;
    Page page = {
        std::string("   This is the ") + (first ? "CENTER OF GRAVITY" : "2 DIMENSIONAL LOCATION") +
            " METHOD. The initial input is the",
        "number of sites. For each site enter its x (horizontal) and y",
        "(vertical) coordinates and its weight (the number of trips or the",
        "tons carried to or from the site). For the unweighted center set",
        "all weights equal to 1.",
        "",
    };
    page.insert(page.end(), std::begin(kSignNote), std::end(kSignNote));
    // The page of edition 1 ends with the sign note; the distance tables are described only for
    // the others.
    if (first) return page;
    // Starts with an empty line to set the distances apart from the sign note already appended.
    const char* const distances[] = {
        "",
        "After the first answers are displayed, F1 shows in the two right-hand",
        "columns the distances from each location to the location of that row:",
        "the first column is the distance, the second the distance weighted by",
        "the number of trips of each location.",
        "The first table uses the straight-line (air) distance; F1 again",
        "switches to the taxi cab/city block distance (the x distance plus the",
        "y distance) and back. The weighted and unweighted centers stay as",
        "they are while the distances are shown.",
    };
    page.insert(page.end(), std::begin(distances), std::end(distances));
    return page;
}

} // namespace

std::vector<std::string> LocationHelpPage(std::int16_t variant, std::int16_t editionIndex) {
    // Variants 1 to 3 match the model numbers that LocationGrid passes; 0 comes from LocationFlow,
    // outside the data screen.
    switch (variant) {
    case 0: return generalPage(editionIndex);
    case 1: return weightingPage();
    case 2: return oneDimensionalPage();
    case 3: return twoDimensionalPage(editionIndex);
    // The empty page is the signal on which ShowLocationHelp returns without showing anything.
    default: return {};
    }
}

} // namespace location
