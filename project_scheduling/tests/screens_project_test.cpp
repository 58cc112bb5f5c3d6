// The project scheduling screens in the test program, through the headless console: the
// model menu by edition, the default names, runs of both layouts with their result grids,
// the boxes that refuse a network and where they leave the cursor, row insertion with the
// predecessor cells, and the help pages.
#include <gtest/gtest.h>

#include <string>

#include "project_test_support.h"

namespace {

using project_scheduling::testing::rowWith;
using project_scheduling::testing::runProject;
using project_scheduling::testing::Screens;
using xr::testing::has;

// Edition 2's menu items, then the title kept and the number of activities.
std::string model(int item, int activities) {
    std::string keys;
    for (int k = 1; k < item; ++k) keys += "{Down}";
    return keys + "{Enter}{Enter}" + std::to_string(activities) + "{Enter}";
}

// The three-activity network A (1->2, 3), B (1->3, 2), C (2->3, 4), typed column by column.
const std::string kThreeArrows = model(1, 3) +
                                 "1{Down}1{Down}2{Up}{Up}{Right}2{Down}3{Down}3{Up}{Up}{Right}"
                                 "3{Down}2{Down}4{Enter}";

TEST(ProjectMenu, EditionOneOffersTheNodeModelsUnderTheirShortNames) {
    const Screens shots = runProject("{Snap}{Enter}{Enter}2{Enter}{Snap}", 2, 1);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(has(shots[0], "Project Time Specification"));
    EXPECT_TRUE(has(shots[0], "Single time estimate"));
    EXPECT_TRUE(has(shots[0], "Triple time estimate"));
    EXPECT_FALSE(has(shots[0], "PERT (AOA) network"));
    // The first item is the single-estimate activity-on-node model.
    EXPECT_TRUE(has(shots[1], "Task       Time          Immediate Predecessors"));
    EXPECT_EQ(rowWith(shots[1], "a    "),
              "║a             0      --       --       --       --       --       --       -- ║");
}

TEST(ProjectMenu, LaterEditionsOfferAllFourModels) {
    const Screens shots = runProject("{Snap}", 2, 3);
    ASSERT_GE(shots.size(), 1u);
    for (const char* item :
         {"Single time estimate PERT (AOA) network", "Triple time estimate PERT (AOA) network",
          "CPM (AON) network - 1 time estimate", "CPM (AON) network - 3 time estimate"})
        EXPECT_TRUE(has(shots[0], item)) << item;
}

TEST(ProjectMenu, EscAtTheMenuTheTitleOrTheCountGoesBackToTheSetupScreen) {
    for (const std::string keys : {"{Esc}", "{Enter}{Esc}", "{Enter}{Enter}{Esc}"})
        for (xr::i16 edition : {1, 2}) {
            // The procedure returns: it waits for no key after the last one, so the snapshot
            // asked for is never taken.
            const Screens shots = runProject(keys + "{Snap}", xr::action::New, edition);
            EXPECT_TRUE(shots.empty()) << keys << " " << edition;
        }
}

TEST(ProjectDataScreen, DefaultNamesByCountAndLayout) {
    struct Case {
        int item, activities;
        const char* first;
        const char* fourteenth;
    };
    const Case cases[] = {{1, 26, "║A ", "║N "},
                          {1, 27, "║tk1 ", "║tk14 "},
                          {3, 26, "║a ", "║n "},
                          {3, 27, "║1 ", "║14 "}};
    for (const Case& c : cases) {
        const Screens shots = runProject(model(c.item, c.activities) + "{Snap}");
        ASSERT_GE(shots.size(), 1u);
        EXPECT_FALSE(rowWith(shots[0], c.first).empty()) << c.item << " " << c.activities;
        EXPECT_FALSE(rowWith(shots[0], c.fourteenth).empty()) << c.item << " " << c.activities;
    }
}

TEST(ProjectDataScreen, AVisitedOrEditedNameLooksAsARedrawShowsIt) {
    // The cursor starts on a's time: Home visits a's name, Down leaves it; "go" is typed
    // into b's name. Both stay left-aligned at the name's column, as a redraw draws them.
    for (int item : {1, 3}) {
        const Screens shots = runProject(model(item, 3) + "{Home}{Down}go{Down}{Snap}");
        ASSERT_GE(shots.size(), 1u);
        const bool arrow = item == 1;
        EXPECT_FALSE(rowWith(shots[0], arrow ? "║A " : "║a ").empty()) << item;
        EXPECT_FALSE(rowWith(shots[0], "║go ").empty()) << item;
    }
}

TEST(ProjectRun, ArrowNetworkOfThreeActivitiesTakesSevenWithSlackFiveOnB) {
    const Screens shots = runProject(kThreeArrows + "{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Project completion time =       7"));
    EXPECT_TRUE(has(s, "║Name Node Node Time      ES     EF     LS     LF  slack"));
    EXPECT_EQ(rowWith(s, "║B "), "║B       1    3    2        0      2      5      7      5"
                                 "                      ║");
    EXPECT_EQ(rowWith(s, "║C "), "║C       2    3    4        3      7      3      7      0"
                                 "                      ║");
}

TEST(ProjectRun, NodeTripleEstimatesShowMeansDeviationsAndOnePathsDeviation) {
    // a: 2, 4, 6 (mean 4, sd .6667) and b: 1, 4, 7 (mean 4, sd 1), both free and critical:
    // the project deviation is the larger path's, 1 (not 1.2019).
    const Screens shots = runProject(
        model(4, 2) + "2{Enter}4{Enter}6{Down}{Left}{Left}1{Enter}4{Enter}7{Enter}{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Project completion time =      4      Project standard deviation =      1"))
        << rowWith(s, "Project");
    EXPECT_TRUE(has(s, "    Time      ES      EF      LS      LF   slack  \xCF\x83"));
    EXPECT_NE(rowWith(s, "║a ").find(".667"), std::string::npos) << rowWith(s, "║a ");
}

TEST(ProjectRun, TripleArrowResultsStayOnTheScreen) {
    const Screens shots = runProject(model(2, 1) + "0{Enter}1{Enter}2{Enter}4{Enter}6{F10}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    // Every row of the data box keeps its borders: nothing ran past column 80.
    const std::string border = "\xE2\x95\x91"; // ║
    for (int r = 4; r <= 21; ++r) {
        const std::string& row = shots[0][r];
        EXPECT_EQ(row.substr(0, 3), border) << row;
        EXPECT_EQ(row.substr(row.size() - 3), border) << row;
    }
    EXPECT_TRUE(has(shots[0], "Project standard deviation = .66667"));
    EXPECT_NE(rowWith(shots[0], "║A ").find(" 4      0      4      0      4      0 .667"),
              std::string::npos)
        << rowWith(shots[0], "║A ");
}

TEST(ProjectRun, BoxesNameTheActivityAndLeaveTheCursorOnIt) {
    struct Case {
        const char* what;
        std::string keys;
        const char* code;
        const char* second;
        float cursorRow;
    };
    const Case cases[] = {
        {"equal nodes", model(1, 3) + "{Down}{Down}5{Right}5{Enter}", "ERROR CODE 14.1",
         "See activity 1", 1},
        {"same nodes", model(1, 3) + "1{Down}2{Down}1{Up}{Up}{Right}2{Down}3{Down}2{Enter}",
         "ERROR CODE 14.3", "See tasks  1 and  3", 1},
        {"unknown predecessor", model(3, 2) + "{Down}{Right}zed{Enter}", "ERROR CODE 14.4",
         "b requires zed but there is no task named zed", 2},
        {"cycle", model(3, 2) + "{Right}b{Down}a{Enter}", "ERROR CODE 14.5", "There is cyclicality",
         2},
        {"times out of order", model(4, 2) + "{Down}3{Enter}2{Enter}1{Enter}", "ERROR CODE 14.6",
         "For task 2", 2},
    };
    for (const Case& c : cases) {
        xr::ModuleSessionState after;
        const Screens shots = runProject(c.keys + "{F10}{Snap}{Enter}", 2, 2, 25, &after);
        ASSERT_GE(shots.size(), 1u) << c.what;
        EXPECT_TRUE(has(shots[0], c.code)) << c.what;
        EXPECT_TRUE(has(shots[0], c.second)) << c.what;
        EXPECT_EQ(after.currentRow, c.cursorRow) << c.what;
    }
}

TEST(ProjectDataScreen, InsertedRowCarriesThePredecessorCellsDown) {
    // a, b (after a), c (after b); a row inserted below a: b and c keep their entries, the
    // new row shows "--" in every predecessor cell, the last column included.
    const std::string keys = model(3, 3) + "{Down}{Right}a{Down}b{Right}{Right}{Right}{Right}"
                                           "{Right}{Right}x{Up}{Up}{Esc}{Ins}{Snap}";
    const Screens shots = runProject(keys);
    ASSERT_GE(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_TRUE(has(s, "Number of activities (1-99) 4"));
    EXPECT_EQ(rowWith(s, "║b "),
              "║b             0       a       --       --       --       --       --       -- ║");
    EXPECT_EQ(rowWith(s, "║c "),
              "║c             0       b       --       --       --       --       --        x ║");
    const std::string inserted = s[10];
    EXPECT_NE(inserted.find("0      --       --       --       --       --       --       -- "),
              std::string::npos)
        << inserted;
}

TEST(ProjectDataScreen, NodeNumbersTakeNoDecimalPoint) {
    // "." is refused in a node cell: 1.6 can not silently become event 2.
    const Screens shots = runProject(model(1, 1) + "1.6{Enter}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "\xE2\x95\x91"
                              "A      16    0    0"))
        << rowWith(shots[0], "A ");
}

TEST(ProjectRun, ResultsFitATallScreenWithTheFooter) {
    // Twenty tasks: scrolled on 25 lines, all in the window on 43.
    const Screens shots = runProject(model(3, 20) + "{F10}{Snap}", xr::action::New, 2, 43);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_FALSE(has(shots[0], "Use direction keys to scroll through the answers"));
    EXPECT_TRUE(has(shots[0], "Press <Esc> key to edit data"));
    EXPECT_FALSE(rowWith(shots[0], "\xE2\x95\x91"
                                   "t ")
                     .empty());
}

TEST(ProjectDataScreen, ThirtyTasksScrollRowByRow) {
    // Thirty tasks stand one line apart, fourteen at a time. End shows 17..30; fifteen rows
    // up the window has scrolled two rows back one at a time: 15..28.
    std::string up;
    for (int k = 0; k < 15; ++k) up += "{Up}";
    const Screens shots = runProject(model(3, 30) + "{End}{Snap}" + up + "{Snap}");
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(shots[0][7].substr(0, 6), "\xE2\x95\x91"
                                        "17 ");
    EXPECT_EQ(shots[0][20].substr(0, 6), "\xE2\x95\x91"
                                         "30 ");
    EXPECT_EQ(shots[1][7].substr(0, 6), "\xE2\x95\x91"
                                        "15 ");
    EXPECT_EQ(shots[1][20].substr(0, 6), "\xE2\x95\x91"
                                         "28 ");
    EXPECT_EQ(shots[1][20], "\xE2\x95\x91"
                            "28            0      --       --       --       --       --"
                            "       --       -- \xE2\x95\x91");
}

TEST(ProjectHelp, SetupScreenHelpIsTheGeneralPageOfFourteenLines) {
    const Screens shots = runProject("{Snap}", 1);
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "CPM and PERT estimate how long a project will take"));
    EXPECT_TRUE(has(shots[0], "Further help on the data and on the results is available AFTER"));
    // Fourteen lines on a 25-line screen: the box spans rows 8 to 23.
    EXPECT_NE(shots[0][7].find("HELP"), std::string::npos) << shots[0][7];
}

TEST(ProjectHelp, TripleNodeHelpEndsWithTheDeviationSentences) {
    const Screens shots = runProject(model(4, 2) + "{F1}{Snap}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "This is the triple time estimate CPM model."));
    EXPECT_TRUE(has(shots[0], "deviation for each task and the project variance are computed."));
    EXPECT_TRUE(
        has(shots[0], "The project variance is that of the critical path of largest variance."));
    // Eighteen lines: the box's top border is on row 4.
    EXPECT_NE(shots[0][3].find("HELP"), std::string::npos) << shots[0][3];
}

TEST(ProjectRun, ManyActivitiesScrollThroughTheAnswers) {
    // 20 free tasks of time 0: more rows than the window holds.
    const Screens shots = runProject(model(3, 20) + "{F10}{Snap}{Esc}");
    ASSERT_GE(shots.size(), 1u);
    EXPECT_TRUE(has(shots[0], "Use direction keys to scroll through the answers"));
    EXPECT_TRUE(has(shots[0], "Project completion time =        0"));
    EXPECT_TRUE(has(shots[0], "F9=Print"));
    // The cursor's cell (task a's name) looks as the other names do.
    EXPECT_FALSE(rowWith(shots[0], "║a       ").empty());
}

TEST(ProjectRun, TheScrolledCursorCellOfAnArrowLeavesItsStartNodeAlone) {
    // A chain of 30 arrows r -> r + 1 of time 1: the cursor walks the names "tk1" ... and
    // every row shows its four-wide name and then its start node r in its own field.
    std::string keys = model(1, 30);
    for (int r = 1; r <= 30; ++r)
        keys += std::to_string(r) + "{Enter}" + std::to_string(r + 1) + "{Enter}1{Enter}";
    const Screens shots = runProject(keys + "{F10}{Snap}{Down}{Snap}{PgDn}{Snap}{Esc}");
    ASSERT_GE(shots.size(), 3u);
    EXPECT_TRUE(has(shots[0], "Use direction keys to scroll through the answers"));
    for (std::size_t k = 0; k < shots.size(); ++k) {
        int rows = 0;
        for (const std::string& row : shots[k]) {
            const std::string head = "║tk";
            if (row.rfind(head, 0) != 0) continue;
            const int r = std::stoi(row.substr(head.size()));
            std::string name = "tk" + std::to_string(r), node = std::to_string(r);
            name.resize(4, ' ');
            node.insert(0, 4 - node.size(), ' ');
            EXPECT_EQ(row.substr(0, head.size() - 2 + 9), "║" + name + " " + node) << "shot " << k;
            ++rows;
        }
        EXPECT_EQ(rows, 14) << "shot " << k;
    }
}

} // namespace
