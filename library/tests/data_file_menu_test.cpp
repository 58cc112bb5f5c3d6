// The data-file menu as a user meets it: keys in, the screen and the files out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data_file_menu.h"
#include "xrtesting/headless_session.h"
#include "xrtesting/snapshots.h"

namespace {

namespace fs = std::filesystem;
using xr::i16;
using xr::testing::HeadlessSession;

// The variables that tell the program which folder stands for each drive. A drive whose variable
// is not set counts as unavailable.
const char* const DriveSettings[] = {"XRVUD_DRIVE_A", "XRVUD_DRIVE_B", "XRVUD_DRIVE_C"};

// Row `row` of snapshot `snapshot`, both 1-based.
std::string snapshotRow(const std::string& snaps, int snapshot, int row) {
    // Both indexes are checked by at(), so a snapshot that was never taken ends the test with an
    // exception instead of an undefined read.
    return xr::testing::splitSnapshots(snaps)
        .at(static_cast<std::size_t>(snapshot - 1))
        .at(static_cast<std::size_t>(row - 1));
}

// Gives each test its own folder as drive a: and a known shared state. The tests open a session
// with the scripted keys, call prepare, build a Problem and then run the menu; any state a test
// wants different is set after prepare, which would overwrite many of the fields.
class DataFileMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders;
        // whatever an earlier process with the same id left behind is removed first.
        folder_ = fs::temp_directory_path() / ("xr_files_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "a");
        // All three drives are cleared before a: is set, so that settings from the user's
        // environment cannot make b: or c: available in tests that count on their absence.
        for (const char* d : DriveSettings) ::unsetenv(d);
        ::setenv("XRVUD_DRIVE_A", (folder_ / "a").c_str(), 1);
        // The last file name outlives a single menu call, so without this a name from one test
        // would be offered in the next.
        xr::datafiles::lastFileName().clear();
    }
    void TearDown() override {
        for (const char* d : DriveSettings) ::unsetenv(d);
        fs::remove_all(folder_);
        xr::datafiles::lastFileName().clear();
    }

    // The shared state as the forecasting module leaves it before it calls the menu.
    void prepare(const std::string& code = "FOR", i16 moduleId = 4) {
        // The current data file name is not touched here; tests that need one set it afterwards.
        auto& s = xr::state();
        s.screenLines = 25;
        s.colorMainText = 15;
        s.colorInstructions = 14;
        s.colorMenuBackground = 1;
        s.colorBoxes = 11;
        s.colorTitles = 10;
        s.colorFunctionKeyBar = 4;
        s.colorInputBackground = 7;
        s.colorLetterHighlight = 12;
        s.editionAndSound = 1;
        s.moduleCode = code;
        s.chosenModuleId = moduleId;
        s.moduleMenuPosition = 4;
        // The entry at the module's menu position is the name the menu puts into its messages, as
        // in "There are no Forecasting data files on this drive".
        s.menuItemText[4] = code == "FOR" ? "Forecasting" : "Linear Programming";
        s.programVersion = 3.31f;
        s.modelVariant = 1;
        s.falseConstant = 0;
        s.trueConstant = -1;
        // The drive put before a name typed without one: prob becomes a:prob.
        s.dataPath = "a:";
        s.cellPrompt[0] = "Press any key to continue";
    }

    // Binary mode keeps the CR LF pairs as they are given on every platform; the same goes for
    // reading.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / "a" / name, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty text, so a missing file shows up as a failed
    // comparison.
    std::string readFile(const std::string& name) const {
        std::ifstream in(folder_ / "a" / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The caller's problem: a forecasting table of 2 rows and 3 columns.
    struct Problem {
        xr::RealTable table{2, 3};
        xr::TextArray rowLabels{"", "Jan", "Feb"};
        xr::TextArray columnLabels{"Period", "Demand", "x", "y"};
        xr::TextTable cellTexts{2, 3};
        // The menu takes the counts, the title and the arrays by reference and changes them on a
        // load.
        i16 rowCount = 2, columnCount = 3;
        std::string title = "Untitled";
        // Only three cells are set; the others are expected to be zero, as the zeros in
        // ForecastFile show.
        Problem() {
            table(1, 1) = 12;
            table(2, 1) = 1.5f;
            table(2, 3) = -4;
        }
    };

    // Operation 1 saves, 2 loads and 3 deletes. The result is the module id after a save or a
    // load, and 0 when the user leaves, an error ends the attempt or files were deleted, so a 0
    // from a delete says nothing about its success.
    i16 run(i16 operation, Problem& p, bool withCellTexts = false) {
        // The start value 99 is no result the menu gives in these tests, so it shows up if the
        // menu returns without setting one.
        i16 loaded = 99;
        // Mode 0 makes the menu store and load the cell texts; -1 is passed where a test does
        // without them.
        i16 mode = withCellTexts ? 0 : -1;
        xr::DataFileMenu(operation, loaded, p.table, p.rowLabels, p.columnLabels, p.cellTexts,
                         p.rowCount, p.columnCount, mode, p.title);
        return loaded;
    }

    fs::path folder_;
};

// The file for Problem, used both as the expected result of a save and as input for a load. After
// the last column, 3, come three rows of four values: 12 is row 1, column 1, and the last row
// reads 0, 1.5, 0, -4.
const std::string ForecastFile = "3.31,4,1,0,\"Untitled\"\r\n2,3\r\n"
                                 "\"Period\"\r\n\"Demand\"\r\n\"x\"\r\n\"y\"\r\n"
                                 "\"\"\r\n\"Jan\"\r\n\"Feb\"\r\n3\r\n"
                                 "0\r\n0\r\n0\r\n0\r\n0\r\n12\r\n0\r\n0\r\n0\r\n1.5\r\n0\r\n-4\r\n"
                                 "-1,-1\r\n\"done\"\r\n";

// The typed name has neither drive nor extension: the extension comes from the module code, the
// drive from the data path. The state keeps the name with its drive, while the last file name is
// the bare one. No Esc is scripted, since a successful save ends the menu.
TEST_F(DataFileMenuTest, SaveWritesTheFileByteForByte) {
    HeadlessSession session("prob{Enter}");
    prepare();
    Problem p;
    EXPECT_EQ(run(1, p), 4);
    EXPECT_EQ(readFile("prob.FOR"), ForecastFile);
    EXPECT_EQ(xr::state().dataFileName, "a:prob");
    EXPECT_EQ(xr::datafiles::lastFileName(), "prob");
}

TEST_F(DataFileMenuTest, MenuScreenListsTheModulesFilesAndOffersTheNextOne) {
    // The files are created out of order, one with a small-letter extension and one of another
    // module: the list must be sorted, include beta and leave out other.
    for (const char* f : {"gamma.FOR", "alpha.FOR", "beta.for", "other.LIN"}) writeFile(f, "x");
    HeadlessSession session("{Snap}{Esc}");
    prepare();
    xr::state().dataFileName = "a:alpha";
    xr::datafiles::lastFileName() = "alpha";
    Problem p;
    EXPECT_EQ(run(2, p), 0);
    const std::string& snaps = session.snapshots();
    // The head line starts at column CINT(41 / 2) = 20.
    std::string frame;
    // The corner and 18 bars fill columns 1 to 19, the caption with its two blanks takes 39
    // columns from 20 to 58, and 21 bars and a corner end the row at 80. The bars are added one by
    // one because each is several bytes in UTF-8 and cannot be a repeated char.
    for (int i = 0; i < 18; ++i) frame += "═";
    std::string frameRight;
    for (int i = 0; i < 21; ++i) frameRight += "═";
    EXPECT_EQ(snapshotRow(snaps, 1, 1),
              "╔" + frame + " Menu option to load data file on disk " + frameRight + "╗");
    EXPECT_NE(snapshotRow(snaps, 1, 4).find("Current Data File: a:alpha"), std::string::npos);
    EXPECT_NE(snapshotRow(snaps, 1, 9).find("Enter the name of the data file: "),
              std::string::npos);
    EXPECT_NE(snapshotRow(snaps, 1, 13).find("Files on current drive/path  A:\\"),
              std::string::npos);
    // Each name takes nine columns, so alpha, beta and gamma begin nine apart; the blanks fill the
    // row up to the box's right side.
    EXPECT_EQ(snapshotRow(snaps, 1, 14),
              "║ ║ alpha    beta     gamma" + std::string(49, ' ') + "║  ║");
    // F2 offers the current file itself and F3 the one that follows it in the sorted list.
    EXPECT_EQ(snapshotRow(snaps, 1, 24), "F1=Change drive  F2=a:alpha  F3=beta     F4=XR:YW files");
    EXPECT_EQ(snapshotRow(snaps, 1, 25),
              "Press the RETURN/ENTER key when done or ESCAPE key to exit");
    // Esc leaves with the current file as it was, the screen cleared.
    EXPECT_EQ(xr::state().dataFileName, "a:alpha");
    // This reads the screen as it is now, after the menu has returned, not a snapshot.
    EXPECT_EQ(HeadlessSession::row(1), "");
}

// The question comes up with Y already in place, so a bare Enter agrees. It shows the name in
// capitals, but the file keeps the name it has on disk.
TEST_F(DataFileMenuTest, ReplaceQuestionAnsweredWithEnterReplaces) {
    writeFile("prob.FOR", "old");
    HeadlessSession session("prob{Enter}{Snap}{Enter}");
    prepare();
    Problem p;
    EXPECT_EQ(run(1, p), 4);
    EXPECT_NE(snapshotRow(session.snapshots(), 1, 10).find("Replace A:PROB? (Y,N) Y"),
              std::string::npos);
    EXPECT_EQ(readFile("prob.FOR"), ForecastFile);
}

TEST_F(DataFileMenuTest, ReplaceRefusedKeepsTheOldFile) {
    writeFile("prob.FOR", "old");
    // q is not an answer and only rings the bell; n refuses and brings the menu back, so Esc is
    // needed to leave it, which gives 0.
    HeadlessSession session("prob{Enter}qn{Esc}");
    prepare();
    Problem p;
    EXPECT_EQ(run(1, p), 0);
    EXPECT_EQ(readFile("prob.FOR"), "old");
    EXPECT_EQ(session.bells(), 1); // the q
}

TEST_F(DataFileMenuTest, LoadFillsTheProblemAndGivesTheModuleOfTheFile) {
    writeFile("prob.FOR", ForecastFile);
    HeadlessSession session("prob{Enter}");
    prepare();
    // The variant, the title and the table size all start out different from those in the file, so
    // each check below shows a value that the load put there.
    xr::state().modelVariant = 7;
    Problem p;
    p.title = "other";
    p.table = xr::RealTable(1, 1);
    EXPECT_EQ(run(2, p), 4);
    EXPECT_EQ(p.title, "Untitled");
    EXPECT_EQ(p.rowCount, 2);
    EXPECT_EQ(p.columnCount, 3);
    EXPECT_EQ(p.table.rowBound(), 110);
    // Ten spare columns beyond the problem's 3, while rows go up to 110.
    EXPECT_EQ(p.table.columnBound(), 13);
    EXPECT_EQ(p.table(2, 1), 1.5f);
    EXPECT_EQ(p.table(2, 3), -4);
    EXPECT_EQ(p.rowLabels[2], "Feb");
    EXPECT_EQ(p.columnLabels[0], "Period");
    EXPECT_EQ(xr::state().modelVariant, 1);
}

// The first session ends with its block before the second opens, so each has its own key script.
// The second problem starts with a single-cell table to show that the values come from the file;
// the comma in the text must not split it when it is read.
TEST_F(DataFileMenuTest, SavedAndLoadedBackWithCellTextsIsTheSameProblem) {
    {
        HeadlessSession session("keep{Enter}");
        prepare();
        Problem p;
        p.cellTexts(1, 2) = "A, B";
        EXPECT_EQ(run(1, p, true), 4);
    }
    HeadlessSession session("keep{Enter}");
    prepare();
    Problem q;
    q.table = xr::RealTable(0, 0);
    EXPECT_EQ(run(2, q, true), 4);
    EXPECT_EQ(q.table(1, 1), 12);
    // The text table has its own fixed upper row bound, lower than the 110 of the number table.
    EXPECT_EQ(q.cellTexts.rowBound(), 99);
    EXPECT_EQ(q.cellTexts(1, 2), "A, B");
}

// The size line promises four column labels and the file stops after one. The title T had been
// readable by then, yet the caller's title, table and labels must all stay: a load hands over the
// whole problem or nothing. The x closes the error box, Esc leaves the menu.
TEST_F(DataFileMenuTest, DamagedFileIsRefusedAndTheProblemIsKept) {
    writeFile("bad.FOR", "3.31,4,1,0,\"T\"\r\n2,3\r\n\"a\"\r\n");
    HeadlessSession session("bad{Enter}{Snap}x{Esc}");
    prepare();
    Problem p;
    EXPECT_EQ(run(2, p), 0);
    const std::string& snaps = session.snapshots();
    EXPECT_NE(snaps.find("ERROR CODE 1.2"), std::string::npos);
    EXPECT_NE(snaps.find("The data file is damaged or of another kind - nothing was loaded"),
              std::string::npos);
    EXPECT_NE(snaps.find("The file ends before its data is complete"), std::string::npos);
    EXPECT_EQ(p.table.rowBound(), 2);
    EXPECT_EQ(p.table(1, 1), 12);
    EXPECT_EQ(p.title, "Untitled");
    EXPECT_EQ(p.rowLabels[1], "Jan");
}

TEST_F(DataFileMenuTest, FileErrorsShowTheirMessageAndTheMenuComesBack) {
    // A folder with the very name a load will look for, so the name exists but cannot be read as a
    // file.
    fs::create_directories(folder_ / "a" / "dir.FOR");
    fs::create_directories(folder_ / "missing");
    ::setenv("XRVUD_DRIVE_C", (folder_ / "nothere").c_str(), 1);
    // The header is looked for in row 13 of the error box and the two message texts in rows 18 and
    // 20.
    struct Case {
        i16 operation;
        const char* name;
        const char* header;
        const char* first;
        const char* second;
    };
    // The two drive errors differ: b: has no setting at all and is unavailable, while c: is set to
    // a folder that does not exist and is reported as a drive not ready. In the same way an
    // unknown folder in the name gives 1.13 and an unknown file 1.15.
    const Case cases[] = {
        {2, "nofile", "ERROR CODE 1.15", "Something wrong with data file name",
         "The file does not exist"},
        {1, "b:prob", "ERROR CODE 1.18", "The specified disk drive,b: is unavailable",
         "Check your file name"},
        {2, "c:prob", "ERROR CODE 1.16", "Problem with drive ",
         "Either the door is open or there is no diskette"},
        {2, "dir", "ERROR CODE 1.14", "Something wrong with data file or path name",
         "The name is illegal or can not be accessed"},
        {1, "nodir\\prob", "ERROR CODE 1.13", "Something wrong with path name",
         "The name was not found"},
        {3, "nofile", "ERROR CODE 1.15", "Something wrong with data file name",
         "The file does not exist"},
    };
    for (const Case& c : cases) {
        // A delete asks for confirmation before it finds out that the file is not there, so it
        // needs one key more than the others.
        const std::string confirm = c.operation == 3 ? "y" : "";
        // The first snapshot catches the error box, x closes it, and the second shows the menu
        // asking for a name again.
        HeadlessSession session(std::string(c.name) + "{Enter}" + confirm + "{Snap}x{Snap}{Esc}");
        prepare();
        Problem p;
        EXPECT_EQ(run(c.operation, p), 0) << c.name;
        const std::string& snaps = session.snapshots();
        EXPECT_NE(snapshotRow(snaps, 1, 13).find(c.header), std::string::npos) << c.name;
        EXPECT_NE(snapshotRow(snaps, 1, 18).find(c.first), std::string::npos) << c.name;
        EXPECT_NE(snapshotRow(snaps, 1, 20).find(c.second), std::string::npos) << c.name;
        EXPECT_NE(snapshotRow(snaps, 2, 9).find("Enter the name of the data file: "),
                  std::string::npos)
            << c.name;
        // The two saves that fail use the name prob; neither may end up on drive a: instead.
        EXPECT_FALSE(fs::exists(folder_ / "a" / "prob.FOR"));
    }
}

TEST_F(DataFileMenuTest, NameOfNoFileOrWithAStrayColonIsRefused) {
    // A drive or a folder alone names no file, and a colon belongs only after a drive
    // letter: each gets the bad-name message, nothing is written, and the menu comes back.
    fs::create_directories(folder_ / "a" / "sub");
    // The first three name only a drive or a folder, the next two have a colon with no letter
    // before it, 1: is not a drive letter, and a:b:c has a second colon.
    for (const char* name : {"a:", "a:sub\\", "sub\\", ":", "::x", "1:x", "a:b:c"}) {
        HeadlessSession session(std::string(name) + "{Enter}{Snap}x{Snap}{Esc}");
        prepare();
        Problem p;
        EXPECT_EQ(run(1, p), 0) << name;
        const std::string& snaps = session.snapshots();
        EXPECT_NE(snapshotRow(snaps, 1, 13).find("ERROR CODE 1.14"), std::string::npos) << name;
        EXPECT_NE(snapshotRow(snaps, 1, 18).find("Something wrong with data file or path name"),
                  std::string::npos)
            << name;
        EXPECT_NE(snapshotRow(snaps, 2, 9).find("Enter the name of the data file: "),
                  std::string::npos)
            << name;
        EXPECT_TRUE(fs::is_empty(folder_ / "a" / "sub")) << name;
        // The one entry allowed is the folder sub created above.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "a"), fs::directory_iterator()), 1)
            << name;
        EXPECT_EQ(xr::state().dataFileName, "") << name;
    }
    // Relative paths, so this looks in the working directory, where such a file would land if the
    // typed name were handed to the file system unchanged.
    for (const char* stray : {":.FOR", "::x.FOR", "1:x.FOR"}) EXPECT_FALSE(fs::exists(stray));
}

// A name that brings its own drive gets no data path put before it, and it does not replace the
// last file name, which therefore stays at "before".
TEST_F(DataFileMenuTest, NameWithADriveIsUsedUnchanged) {
    fs::create_directories(folder_ / "b");
    ::setenv("XRVUD_DRIVE_B", (folder_ / "b").c_str(), 1);
    HeadlessSession session("b:prob{Enter}");
    prepare();
    xr::datafiles::lastFileName() = "before";
    Problem p;
    EXPECT_EQ(run(1, p), 4);
    EXPECT_TRUE(fs::exists(folder_ / "b" / "prob.FOR"));
    EXPECT_EQ(xr::state().dataFileName, "b:prob");
    EXPECT_EQ(xr::datafiles::lastFileName(), "before");
}

TEST_F(DataFileMenuTest, DriveSelectionChangesTheDataPath) {
    fs::create_directories(folder_ / "b");
    ::setenv("XRVUD_DRIVE_B", (folder_ / "b").c_str(), 1);
    // The first snapshot shows the drive selection, b chooses the drive, and the second shows the
    // menu listing that drive. The name typed next has no drive, so the save landing in folder b
    // proves that the new path is in use.
    HeadlessSession session("{F1}{Snap}b{Snap}prob{Enter}");
    prepare();
    Problem p;
    EXPECT_EQ(run(1, p), 4);
    EXPECT_EQ(xr::state().dataPath, "b:");
    EXPECT_TRUE(fs::exists(folder_ / "b" / "prob.FOR"));
    EXPECT_NE(session.snapshots().find("Drive selection"), std::string::npos);
    EXPECT_NE(snapshotRow(session.snapshots(), 2, 13).find("Files on current drive/path  B:\\"),
              std::string::npos);
}

TEST_F(DataFileMenuTest, UnreadableDriveCanBeLeftWithEsc) {
    // Drive b: is not set: choosing it shows the error; Esc then gives up the choice.
    HeadlessSession session("{F1}b{Snap}x{Esc}{Snap}{Esc}");
    prepare();
    Problem p;
    EXPECT_EQ(run(2, p), 0);
    EXPECT_NE(session.snapshots().find("The specified disk drive,b: is unavailable"),
              std::string::npos);
    EXPECT_EQ(xr::state().dataPath, "a:");
}

TEST_F(DataFileMenuTest, NoFilesGivesTheWarningOnLoad) {
    HeadlessSession session("{Snap}{Esc}");
    prepare();
    Problem p;
    run(2, p);
    // The warning takes 60 columns of the 73 inside the box, so 13 blanks are left before its
    // right side.
    EXPECT_EQ(snapshotRow(session.snapshots(), 1, 16),
              "║ ║   WARNING:There are no Forecasting data files on this drive" +
                  std::string(13, ' ') + "║  ║");
}

// Deleting does not make the deleted file the current one, unlike a save: the name in the state
// stays as it was.
TEST_F(DataFileMenuTest, DeleteRemovesTheFileAndKeepsTheCurrentName) {
    writeFile("old.FOR", ForecastFile);
    HeadlessSession session("old{Enter}{Snap}y");
    prepare();
    xr::state().dataFileName = "a:current";
    Problem p;
    EXPECT_EQ(run(3, p), 0);
    EXPECT_NE(snapshotRow(session.snapshots(), 1, 10).find("Delete A:OLD? (Y,N) Y"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(folder_ / "a" / "old.FOR"));
    EXPECT_EQ(xr::state().dataFileName, "a:current");
}

TEST_F(DataFileMenuTest, DeleteWithAPatternRemovesEveryMatch) {
    for (const char* f : {"t1.FOR", "t2.FOR", "u.FOR"}) writeFile(f, "x");
    // One y covers all files that match the pattern; there is no question for each file.
    HeadlessSession session("t*{Enter}y");
    prepare();
    Problem p;
    run(3, p);
    EXPECT_FALSE(fs::exists(folder_ / "a" / "t1.FOR"));
    EXPECT_FALSE(fs::exists(folder_ / "a" / "t2.FOR"));
    EXPECT_TRUE(fs::exists(folder_ / "a" / "u.FOR"));
}

// F4 switches the menu from the module's own files to those of the sibling program, with the
// extension lp. The problem has one constraint and two variables and becomes 1 row and 4 columns:
// the two coefficients, the relation and the right side.
TEST_F(DataFileMenuTest, ImportReadsTheSiblingsLinearProgram) {
    writeFile("lp1.lp", "0,0\n1\n0,0,0,0,0,0\n\"Imported\"\n2,0\n1,2\n"
                        "3,0,0,0,5,0,0,0,\"\",0,0,0,\"\",0,0,0\n"
                        "1,0,0,0,4,0,0,0,\">\",0,0,0,8,0,0,0\n");
    HeadlessSession session("{F4}{Snap}lp1{Enter}");
    prepare("LIN", 3);
    Problem p;
    // The result is 1 here, not the module id 3 given to prepare, so a caller can't expect its own
    // id back after an import.
    EXPECT_EQ(run(2, p), 1);
    EXPECT_NE(snapshotRow(session.snapshots(), 1, 14).find("lp1"), std::string::npos);
    // Once the import list is shown, only the change of drive is left in the key bar.
    EXPECT_EQ(snapshotRow(session.snapshots(), 1, 24), "F1=Change drive");
    // Whatever the menu used while it listed the other files, the module's own code has to be back
    // when it returns.
    EXPECT_EQ(xr::state().moduleCode, "LIN");
    EXPECT_EQ(p.title, "Imported");
    EXPECT_EQ(p.rowCount, 1);
    EXPECT_EQ(p.columnCount, 4);
    EXPECT_EQ(p.table(0, 0), 2);
    EXPECT_EQ(p.table(0, 2), 5);
    EXPECT_EQ(p.table(1, 2), 4);
    // The relation > arrives as the number 3, between the second coefficient 4 and the right side
    // 8.
    EXPECT_EQ(p.table(1, 3), 3);
    EXPECT_EQ(p.table(1, 4), 8);
    // The imported file names no rows, so this label is made up during the import.
    EXPECT_EQ(p.rowLabels[1], "const 1");
}

// One Esc leaves the whole menu from import mode, not just the import list, and the module code
// must be LIN on this way out as well.
TEST_F(DataFileMenuTest, ImportModeEndsWithTheModulesOwnCodeWhenLeft) {
    HeadlessSession session("{F4}{Snap}{Esc}");
    prepare("LIN", 3);
    Problem p;
    EXPECT_EQ(run(2, p), 0);
    EXPECT_EQ(xr::state().moduleCode, "LIN");
    // This warning is exactly 73 columns long and fills the box without a blank; a longer menu
    // name would have no room left.
    EXPECT_EQ(snapshotRow(session.snapshots(), 1, 16),
              "║ ║   WARNING:There are no XR:YW Linear Programming data files on this drive║  ║");
}

// The file list shows names whatever their case, and users type them in any case: the
// file on disk is the one meant, for each operation.
TEST_F(DataFileMenuTest, AFileIsFoundWhateverTheCaseOfItsName) {
    struct Case {
        i16 operation;
        const char* onDisk;
        const char* keys;
        i16 loaded;
    };
    const Case cases[] = {
        {2, "beta.for", "beta{Enter}", 4}, // listed as beta, its extension in small letters
        {2, "prob.FOR", "PROB{Enter}", 4}, // typed in capitals
        {2, "Mixed.For", "mIXED{Enter}", 4},
        {1, "prob.FOR", "Prob{Enter}y", 4}, // save asks to replace it and replaces it
        {3, "prob.for", "PROB{Enter}y", 0}, // delete removes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onDisk) + " " + c.keys);
        // Each case starts from an empty folder, since the number of files is checked at the end.
        fs::remove_all(folder_ / "a");
        fs::create_directories(folder_ / "a");
        writeFile(c.onDisk, ForecastFile);
        // The keys after the name are only reached if something goes wrong: they record the error
        // box, close it and leave the menu, so the check for "ERROR CODE" can fail cleanly instead
        // of the menu waiting for keys.
        HeadlessSession session(std::string(c.keys) + "{Snap}x{Esc}");
        prepare();
        Problem p;
        // A title unlike the one in the file tells the cases apart: a load replaces it with
        // Untitled, a save writes it to disk.
        p.title = "kept";
        EXPECT_EQ(run(c.operation, p), c.loaded);
        EXPECT_EQ(session.snapshots().find("ERROR CODE"), std::string::npos);
        if (c.operation == 2) {
            EXPECT_EQ(p.title, "Untitled");
        }
        // Never a second file beside the one meant.
        const auto files =
            std::distance(fs::directory_iterator(folder_ / "a"), fs::directory_iterator());
        EXPECT_EQ(files, c.operation == 3 ? 0 : 1);
        if (c.operation == 1) {
            // The first 22 characters are the 17 of the header line, its CR LF and the size 2,3.
            // Reading under the original spelling shows that the existing file was replaced.
            EXPECT_EQ(readFile(c.onDisk).substr(0, 22), "3.31,4,1,0,\"kept\"\r\n2,3");
        }
    }
}

// Calls the list directly, without the menu around it. The row passed in is the top row of the
// box, 13, and comes back as the number of names on the last page shown.
class FileListTest : public DataFileMenuTest {};

TEST_F(FileListTest, ExactlyFortyEightFilesAreOnePageNotNone) {
    // Numbers from 100 on all have three digits, so sorting by name gives the same order as
    // counting: f100 to f147.
    for (int i = 0; i < 48; ++i) writeFile("f" + std::to_string(100 + i) + ".FOR", "x");
    // No keys are scripted, because a list that fits on one page must not ask for any.
    HeadlessSession session("");
    prepare();
    std::string path = "A:\\", next, current = "F120";
    i16 row = 13;
    xr::ListDataFiles(path, row, next, current);
    EXPECT_EQ(row, 48);
    // The current name is given in capitals and still matched; the next name comes back as it is
    // spelled on disk.
    EXPECT_EQ(next, "f121");
    EXPECT_EQ(HeadlessSession::row(20).find("There are more files"), std::string::npos);
}

TEST_F(FileListTest, MoreThanAPageAsksForAKeyAndShowsTheRest) {
    for (int i = 0; i < 50; ++i) writeFile("f" + std::to_string(100 + i) + ".FOR", "x");
    HeadlessSession session("{Snap}x");
    prepare();
    std::string path = "A:\\", next, current = "";
    i16 row = 13;
    xr::ListDataFiles(path, row, next, current);
    // Of 50 files the first page takes 48, which leaves f148 and f149 for the second.
    EXPECT_EQ(row, 2);
    EXPECT_NE(snapshotRow(session.snapshots(), 1, 20)
                  .find("There are more files - press any key to see them"),
              std::string::npos);
    EXPECT_EQ(HeadlessSession::row(14), "  ║ f148     f149" + std::string(59, ' ') + "║");
}

TEST_F(FileListTest, LongPathAndNamesStayInsideTheBox) {
    writeFile("averyveryverylongname.FOR", "x");
    writeFile("b.FOR", "x");
    HeadlessSession session("");
    prepare();
    std::string path = std::string(100, 'p'), next, current = "averyveryverylongname";
    i16 row = 13;
    xr::ListDataFiles(path, row, next, current);
    EXPECT_EQ(HeadlessSession::text(13, 1, 3), "  ╔");
    // Columns 5 to 17, both ends included. The long name is cut to eight characters and a blank
    // follows, so b still begins nine columns further on.
    EXPECT_EQ(HeadlessSession::text(14, 5, 17), "averyver b   ");
    // The current file is looked up by its full name, not by the eight characters shown.
    EXPECT_EQ(next, "b");
}

TEST_F(FileListTest, AFileOfNoNameIsNotListedNorOffered) {
    // ".FOR" matches the pattern but has no name before its point: no gap in the list,
    // and no first name offered as following it when there is no current file.
    writeFile(".FOR", "x");
    writeFile("b.FOR", "x");
    HeadlessSession session("");
    prepare();
    std::string path = "A:\\", next, current;
    i16 row = 13;
    xr::ListDataFiles(path, row, next, current);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(HeadlessSession::text(14, 3, 10), "║ b     ");
    EXPECT_EQ(next, "");
}

} // namespace
