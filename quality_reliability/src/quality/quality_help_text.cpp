/*
 * Keeps the help pages of the quality-control models as constant arrays of text lines and hands
 * out the one that belongs to a model variant. The arrays have static storage, so the returned
 * span stays valid for the whole run and no text is copied. The span takes its length from the
 * array type, so a page can gain or lose lines without a count to update. The letter macros serve
 * the page literals and are undefined again after the last page.
 */
#include "quality/quality_help_text.h"

namespace quality {

namespace {

// Greek letters of the PC character set; a letter and a digit are written as two literals
// so that the digit does not join the escape.
#define QC_ALPHA "\xE0"
#define QC_BETA "\xE1"
#define QC_SIGMA "\xE5"
// A hex escape swallows the hex digits that follow it, so the letter written directly before the 0
// of the expected mean would read as \xE60, too large for a char. Separate literals have their
// escapes converted before they are joined, which keeps letter and digit apart.
#define QC_MU "\xE6"

// The comma ends a line of the page: without it two neighbouring literals merge into one long
// line, and the page silently becomes a line shorter.
const char* const kOverview[] = {
    "   This is the STATISTICAL QUALITY CONTROL module. The module",
    "can be used for acceptance sampling or for process control. For",
    "acceptance sampling it determines the sampling plan (attributes or",
    "variables) or it finds the errors and the OC curve of a given",
    "attributes sampling plan.",
    "",
    "   For process control the module creates p-bar charts (fraction",
    "defective) or mean and range charts (x-bar and R charts). In",
    "either case there can be up to 36 samples.",
    "",
    "   More help on each of these models is available by choosing HELP",
    "after choosing the model.",
    "",
};

// The acceptance rule in numbers: with c = 2, a lot whose sample holds 2 defective items is
// accepted and one with 3 is rejected.
const char* const kAttributesPlan[] = {
    "   This is the model for DETERMINING ATTRIBUTES SAMPLING PLANS.",
    "A sampling plan consists of a sample size, n, and a critical value",
    "(acceptance number), c: a lot is accepted when the sample holds c or",
    "fewer defective items. The inputs are",
    "      AQL  - the acceptable quality level, a fraction from 0 to .99",
    "      LTPD - the lot tolerance percent defective, from 0 to .99",
    "      " QC_ALPHA "    - the producer's risk, toggled between .05 and .01",
    "      " QC_BETA "    - the consumer's risk, toggled between .01, .05 and .10",
    "The space bar switches a toggled risk from one value to the next.",
    "",
    "   The plan is found from the Poisson table of single sampling plans:",
    "the smallest critical value whose plan keeps both risks, and its",
    "sample size. No plan is found when c would exceed 49; the program",
    "then asks you to check the ratio LTPD/AQL.",
    "",
};

// The critical value is a maximum when the alternative mean lies above the expected one and a
// minimum when it lies below.
const char* const kVariablesPlan[] = {
    "   This is the model for DETERMINING VARIABLES SAMPLING PLANS.",
    "A variables sampling plan consists of a sample size, n, and the",
    "maximum or minimum allowable sample average (the critical value).",
    "All tests in this model are one-tailed.",
    "",
    "   The inputs are",
    "      " QC_MU "0 - the expected mean",
    "      " QC_MU "1 - the alternative mean",
    "      " QC_SIGMA "  - the standard deviation",
    "      " QC_ALPHA "  - the producer's risk (.05 or .01)",
    "      " QC_BETA "  - the consumer's risk (.01, .05 or .10)",
    "",
    "   The output gives n and the critical value of the sample average.",
};

// Both errors come from the acceptance probability: if a lot at the AQL is accepted with
// probability .96 the producer's risk is .04, while the consumer's risk is the acceptance
// probability at the LTPD itself.
const char* const kPlanErrors[] = {
    "   This is the model for DETERMINING THE ERRORS WHEN GIVEN A",
    "SAMPLING PLAN. Given the sample size, n, the critical value, c, the",
    "AQL and the LTPD, the errors are found at the AQL (" QC_ALPHA ", the producer's",
    "risk = probability of a type I error) and at the LTPD (" QC_BETA ", the",
    "consumer's risk = probability of a type II error). The OC curve",
    "plots the probability of acceptance against the percentage of",
    "defects.",
    "",
    "   After the errors are shown, F1 plots the OC curve in graphics and",
    "from there F3 the average outgoing quality (AOQ) curve. A graph can",
    "be printed only when the DOS screen-print utility was loaded before",
    "the package was started.",
    "   F2 plots the OC curve in characters with asterisks; F1 then",
    "rescales it. This curve can be printed with F9 or P(rint).",
    "   The attributes sampling model shows the errors and the curves of",
    "the plan it finds in the same way.",
    "The sample size and the critical value are whole numbers up to 9999.",
    "",
};

// Three samples of 10 with 8, 9 and 7 defects give p-bar = 24/30 = .8 and a standard deviation of
// .1265. The 3-sigma limits are then .4205 and 1.1795, and the upper one is cut to 1.
const char* const kPChart[] = {
    "   This is the model for creating p-bar charts. The model can",
    "be used with one sample or with several samples. With one sample",
    "the program asks for the sample size and the center line (p-bar).",
    "With more samples it asks for the sample size (the same for each",
    "sample) and for the number of defects in each sample.",
    "   From these the program computes p-bar, the average fraction",
    "defective, its standard deviation, and the upper and lower control",
    "limits of four charts: at 95%, 98%, 99% and 99.7% (3" QC_SIGMA ").",
    "The limits are never below 0 or above 1.",
    "   After the solution F2 draws the chart; in the graph F3 toggles",
    "between the 95%, 98%, 99% and 99.7% charts.",
    "There can be up to 36 samples.",
    "",
};

// For samples of 5, A2 is .577: an overall mean of 10 and a mean range of 2 put the mean chart's
// limits at 8.846 and 11.154. The range chart's limits are D3 and D4 times the mean range.
const char* const kMeanRangeCharts[] = {
    "   This is the model for creating MEAN and RANGE charts. The model",
    "can be used with one sample or with several samples. With one sample",
    "the program asks for the sample size and the center line (and the",
    "average range). With more samples it asks for the sample size (the",
    "same for each sample, from 2 to 25) and for the mean and the range",
    "of each sample.",
    "   From these the program computes the overall mean, the mean range",
    "and the upper and lower control limits of the mean chart and of the",
    "range chart, with the standard control chart factors A2, D3 and D4.",
    "A lower limit of the mean chart below 0 is shown as 0.",
    "There can be up to 36 samples.",
    "",
};

#undef QC_ALPHA
#undef QC_BETA
#undef QC_SIGMA
#undef QC_MU

} // namespace

// The arrays differ in length, hence the return type with a run-time length; each return converts
// its array implicitly.
HelpPage QualityControlHelpPage(int modelVariant) {
    switch (modelVariant) {
    case 1: return kAttributesPlan;
    case 2: return kVariablesPlan;
    case 3: return kPlanErrors;
    case 4: return kPChart;
    case 5: return kMeanRangeCharts;
    // Variant 0 has no case of its own and lands here with negative and unknown numbers, so a
    // caller gets a page for whatever it passes.
    default: return kOverview;
    }
}

} // namespace quality
