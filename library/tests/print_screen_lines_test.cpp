// Printing: screen rows copied to the print file or the printer as plain text, the
// four empty lines around a job, progress, halting with Esc, and the printer off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/printer.h"
#include "print_job.h"
#include "xrtesting/headless_session.h"

namespace {

namespace fs = std::filesystem;
using xr::i16;
using xr::testing::HeadlessSession;

// Two bytes, which the size checks below count through E.size().
const std::string E = "\r\n";

// Each test starts with an empty folder and no print file. That matters because jobs append to the
// file, so text from an earlier run would end up in the comparison.
class PrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("xr_print_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        printFile_ = (folder_ / "print.txt").string();
    }
    void TearDown() override {
        // A test that stops halfway can leave its job open, so the channel is closed before the
        // folder is removed.
        plat::closePrintChannel();
        ::unsetenv("XRVUD_PRINTER");
        fs::remove_all(folder_);
    }
    void prepare() {
        auto& s = xr::state();
        s.screenLines = 25;
        s.colorInstructions = 14;
        s.colorMenuBackground = 1;
        s.printFileName = printFile_;
    }
    std::string printed() const {
        // Binary mode keeps the carriage returns, which the expected texts contain.
        std::ifstream in(printFile_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The request goes in by reference and comes back as the result: 0 when the job went through,
    // 1 when it was halted or failed. Zero for first and last leaves the rows to their defaults.
    static i16 print(i16 request, std::string text = "", i16 first = 0, i16 last = 0) {
        xr::PrintScreenLines(text, request, first, last);
        return request;
    }
    static void put(int row, int column, const std::string& text) {
        plat::locate(row, column);
        plat::print(text);
    }
    static std::string padded(std::string text, std::size_t width = 79) {
        // A full printed row is 79 characters, one blank and columns 2 to 79. resize also cuts a
        // text longer than the width.
        text.resize(width, ' ');
        return text;
    }
    fs::path folder_;
    std::string printFile_;
};

TEST(PrintedCharacter, BoxAndArrowCharactersMapToPlainText) {
    struct Case {
        int code;
        char printed;
    };
    // The codes 224 and 230 are kept as they are while 231 becomes a blank. Control codes such as
    // 12 also become blanks, so they do not reach the printer as commands.
    const Case cases[] = {{243, '<'}, {242, '>'},    {196, '-'},    {179, '|'}, {195, '|'},
                          {194, '-'}, {201, ' '},    {205, ' '},    {186, ' '}, {128, ' '},
                          {223, ' '}, {224, '\xE0'}, {230, '\xE6'}, {231, ' '}, {255, ' '},
                          {'A', 'A'}, {'~', '~'},    {127, 127},    {7, ' '},   {12, ' '}};
    for (const Case& c : cases) EXPECT_EQ(xr::print::printedCharacter(c.code), c.printed) << c.code;
}

TEST_F(PrintTest, WholeScreenJobsAppendEachFramedByFourEmptyLines) {
    HeadlessSession session("");
    prepare();
    // The literal is split after each escape because a hex escape takes in every hex digit that
    // follows: "\xBA" directly before an A would be read as one longer number.
    put(1, 1,
        "\xBA"
        "A\xC4"
        "B\xB3"
        "C\xC3"
        "D\xC2"
        "E\xF3"
        "F\xF2"
        "G\xE0"
        "H\xE7"
        "I\xCD"
        "J");
    put(3, 2, "Total cost");
    put(22, 79, "Z");
    // By default rows 1 to 22 are printed on a 25-line screen, so this row must not show up.
    put(23, 2, "not printed");
    EXPECT_EQ(print(0, "Untitled"), 0);
    EXPECT_EQ(print(0, "Untitled"), 0);

    std::string job = E + E + E + E;
    // Column 1 is not printed; a blank stands in its place and the text starts with column 2.
    job += padded(" A-B|C|D-E<F>G\xE0H I J") + E;
    job += E; // row 2, blank from column 2 to 79
    job += padded(" Total cost") + E;
    for (int row = 4; row <= 21; ++row) job += E;
    // Z in column 79 is the last character of the row: one blank and columns 2 to 78 come before
    // it.
    job += padded("", 78) + "Z" + E;
    job += E + E + E + E;
    EXPECT_EQ(printed(), job + job);
    EXPECT_EQ(session.row(25), padded("Printing line  22", 40) + "  press <ESC> key to halt");
}

TEST_F(PrintTest, TallerScreensPrintMoreRowsByDefault) {
    HeadlessSession session("");
    prepare();
    plat::setTextRows(43);
    xr::state().screenLines = 43;
    // With the offset the last default row is 22 + 18 = 40, the row that gets the text below.
    xr::state().boxRowOffset = 18;
    put(40, 2, "last");
    EXPECT_EQ(print(0), 0);
    const std::string text = printed();
    // Eight empty lines around the job, 39 blank rows as bare line ends and one full row of 79
    // characters.
    EXPECT_EQ(text.size(), 8 * E.size() + 39 * E.size() + 79 + E.size());
    EXPECT_NE(text.find(padded(" last") + E + E + E + E + E), std::string::npos);
}

TEST_F(PrintTest, IterationScreenHasItsHeadingAndLeavesOutBlankRows) {
    HeadlessSession session("");
    prepare();
    put(8, 2, "x1 x2");
    put(10, 2, "2  3");
    i16 request = xr::print::IterationScreen;
    std::string heading = "Iteration 3";
    i16 first = 8, last = 10;
    xr::PrintScreenLines(heading, request, first, last);
    // Row 9 is blank and leaves no line at all here, while the other jobs print an empty line for
    // such a row. The heading comes before the four empty lines.
    EXPECT_EQ(request, 0);
    EXPECT_EQ(printed(), "Iteration 3" + E + E + E + E + E + padded(" x1 x2") + E +
                             padded(" 2  3") + E + E + E + E + E);
}

TEST_F(PrintTest, TitleHoldingIterIsNotAHeading) {
    HeadlessSession session("");
    prepare();
    // Only the request makes a heading, not the text. The result is ten line ends: four, two blank
    // rows, four.
    EXPECT_EQ(print(0, "Iteration study", 1, 2), 0);
    EXPECT_EQ(printed(), E + E + E + E + E + E + E + E + E + E);
}

TEST_F(PrintTest, RectangleRequestPrintsItsColumnsAndKeepsBlankLines) {
    HeadlessSession session("");
    prepare();
    put(3, 2, "top left");
    put(3, 41, "outside");
    // The numbers are top row, left column, bottom row and right column. Each line has 40
    // characters, a blank and columns 2 to 40, so the text at column 41 stays out.
    EXPECT_EQ(print(xr::print::Rectangle, "3/2/10/40"), 0);
    std::string expected = E + E + E + E + padded(" top left", 40) + E;
    for (int row = 4; row <= 10; ++row) expected += std::string(40, ' ') + E;
    expected += E + E + E + E;
    EXPECT_EQ(printed(), expected);
}

TEST_F(PrintTest, RectangleOffTheScreenIsCutToIt) {
    HeadlessSession session("");
    prepare();
    put(25, 80, "Q");
    EXPECT_EQ(print(xr::print::Rectangle, "24/79/90/200"), 0);
    // Rows 24 and 25, columns 79 and 80; row 25 shows the progress line by then.
    const std::string text = printed();
    EXPECT_EQ(text.substr(0, 8), E + E + E + E);
    // After the cut two rows are left, each with a blank, two columns and a line end.
    EXPECT_EQ(text.size(), 8 * E.size() + 2 * (3 + E.size()));
    EXPECT_EQ(print(xr::print::Rectangle, "garbage"), 0); // the defaults stand
}

TEST_F(PrintTest, CallersReportBetweenOpenAndFinish) {
    HeadlessSession session("");
    prepare();
    EXPECT_EQ(print(xr::print::OpenJob), 0);
    ASSERT_TRUE(plat::printChannelIsOpen());
    plat::printChannelWrite("line one" + E);
    // For a progress request the first row number carries the line count to show.
    EXPECT_EQ(print(xr::print::Progress, "", 7), 0);
    EXPECT_EQ(session.row(25), padded("Printing line  7", 40) + "  press <ESC> key to halt");
    plat::printChannelWrite("line two" + E);
    EXPECT_EQ(print(xr::print::FinishJob), 0);
    EXPECT_FALSE(plat::printChannelIsOpen());
    // Opening without rows writes no empty lines in front; only finishing adds its four.
    EXPECT_EQ(printed(), "line one" + E + "line two" + E + E + E + E + E);
}

TEST_F(PrintTest, OpenWithRowsPrintsThemAndStaysOpen) {
    HeadlessSession session("");
    prepare();
    put(1, 2, "Heading");
    EXPECT_EQ(print(xr::print::OpenJob, "", 1, 2), 0);
    EXPECT_TRUE(plat::printChannelIsOpen());
    EXPECT_EQ(print(xr::print::FinishJob), 0);
    // Given rows, the opening does write the four lines in front. The six line ends after the
    // heading are its own, the blank row 2 and the closing four.
    EXPECT_EQ(printed(), E + E + E + E + padded(" Heading") + E + E + E + E + E + E);
}

TEST_F(PrintTest, EscHaltsAReportAtItsProgressCheck) {
    HeadlessSession session("{Poll}{Esc}");
    prepare();
    EXPECT_EQ(print(xr::print::OpenJob), 0);
    // The halt closes the channel as well, so after a 1 the caller has no open job left to write
    // to.
    EXPECT_EQ(print(xr::print::Progress, "", 3), 1);
    EXPECT_FALSE(plat::printChannelIsOpen());
}

TEST_F(PrintTest, EscHaltsTheCopyOfTheScreen) {
    HeadlessSession session("{Poll}{Esc}");
    prepare();
    EXPECT_EQ(print(0), 1);
    EXPECT_FALSE(plat::printChannelIsOpen());
    // The four lines in front are already written when Esc is noticed; neither a row nor the
    // closing lines follow.
    EXPECT_EQ(printed(), E + E + E + E);
}

TEST_F(PrintTest, OtherWaitingKeysDoNotHalt) {
    HeadlessSession session("{Poll}x");
    prepare();
    EXPECT_EQ(print(0, "", 1, 2), 0);
    EXPECT_EQ(printed().size(), 10 * E.size());
}

TEST_F(PrintTest, PrinterTakesTheJobWhenNoPrintFileIsNamed) {
    HeadlessSession session("");
    prepare();
    // With an empty file name the job goes to the printer, which the environment variable set
    // below points at a file the test can read.
    xr::state().printFileName.clear();
    ::setenv("XRVUD_PRINTER", printFile_.c_str(), 1);
    put(1, 2, "to the printer");
    EXPECT_EQ(print(0, "", 1, 1), 0);
    EXPECT_EQ(printed(), E + E + E + E + padded(" to the printer") + E + E + E + E + E);
}

TEST_F(PrintTest, PrinterOffShowsThePrinterBoxAndPrintsNothing) {
    HeadlessSession session("{Snap}x");
    prepare();
    xr::state().printFileName.clear();
    ::unsetenv("XRVUD_PRINTER");
    // Copied into a string because the next setenv may overwrite the text getenv points to. A
    // missing PATH gives null, which a string must not be built from.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", folder_.c_str(), 1); // no spooler there
    // The result is kept until PATH is restored, so no check runs while the changed PATH is in
    // force.
    const i16 result = print(0);
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(plat::printChannelIsOpen());
    const std::string& snap = session.snapshots();
    EXPECT_NE(snap.find("ERROR CODE 1.19"), std::string::npos);
    EXPECT_NE(snap.find("Printer problem"), std::string::npos);
    EXPECT_NE(snap.find("It is off or disconnected"), std::string::npos);
}

TEST_F(PrintTest, PrintFileThatCannotBeOpenedShowsTheDiskMessage) {
    HeadlessSession session("{Snap}x");
    prepare();
    xr::state().printFileName = (folder_ / "missing" / "p.txt").string();
    EXPECT_EQ(print(0), 1);
    EXPECT_FALSE(plat::printChannelIsOpen());
    EXPECT_NE(session.snapshots().find("Something wrong with path name"), std::string::npos);
    EXPECT_EQ(xr::state().errorFlag, 1.0f);
}

TEST_F(PrintTest, WriteErrorOnThePrintFileEndsTheJobWithTheDiskMessage) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    HeadlessSession session("{Snap}x");
    prepare();
    // On Linux this device opens normally but every write to it fails as if the disk were full, so
    // the error comes during the job and not at its opening.
    xr::state().printFileName = "/dev/full";
    EXPECT_EQ(print(0), 1);
    EXPECT_FALSE(plat::printChannelIsOpen());
    EXPECT_NE(session.snapshots().find("Problem writing to file -diskette is full"),
              std::string::npos);
    EXPECT_EQ(session.snapshots().find("can not fix"), std::string::npos);
}

TEST_F(PrintTest, OpeningEndsAJobLeftOpen) {
    HeadlessSession session("");
    prepare();
    EXPECT_EQ(print(xr::print::OpenJob), 0);
    plat::printChannelWrite("left open" + E);
    EXPECT_EQ(print(0, "", 1, 1), 0);
    // The job left open gets no closing lines. Its text is followed by the whole second job: four
    // empty lines, the blank row 1 and four more.
    EXPECT_EQ(printed(), "left open" + E + E + E + E + E + std::string(0, ' ') + E + E + E + E + E);
}

} // namespace
