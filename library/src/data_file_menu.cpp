// DataFileMenu: the file menu screen that saves, loads and deletes the problem data
// files of the current module, and imports the sibling product's files.
#include "data_file_menu.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data_file_format.h"
#include "import_sibling_file.h"
#include "library_traps.h"
#include "module_tables.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "start_data.h"
#include "xrrunlib/codes.h"
#include "xrrunlib/entries.h"
#include "xrrunlib/screen_text.h"

namespace fs = std::filesystem;

namespace xr {

namespace datafiles {
std::string& lastFileName() {
    static std::string name;
    return name;
}
} // namespace datafiles

namespace {

using fileop::Delete;
using fileop::Load;
using fileop::Save;
// The library's message box for a file that is not a readable data file.
constexpr i16 DamagedFileBox = box::DamagedFile;
constexpr float CurrentVersion = 3.31f;

bool hasDrive(const std::string& name) {
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

// A name the menu can store: a colon only right after a drive letter, and a file name
// after the drive and the folders. A drive or a folder alone would make a file of no
// name (".FOR"); "1:x" or "::x" a file whose name holds a colon.
void requireUsableName(const std::string& name) {
    const std::size_t colon = name.find(':');
    const bool onlyDriveColon =
        colon == std::string::npos ||
        (colon == 1 && hasDrive(name) && name.find(':', 2) == std::string::npos);
    const std::size_t cut = name.find_last_of(":\\");
    if (!onlyDriveColon || (cut != std::string::npos && cut + 1 == name.size()))
        plat::raise(plat::err::BadFileName, name);
}

bool importsSiblingFiles(const std::string& code) {
    return !sibling::extensionFor(code).empty();
}

// A drive whose folder is missing is a drive without its diskette.
void requireDriveReady(const std::string& name) {
    if (!hasDrive(name)) return;
    const std::string folder = plat::driveFolder(name[0]);
    if (folder.empty()) plat::raise(plat::err::DeviceUnavailable, name.substr(0, 2));
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) plat::raise(plat::err::DiskNotReady, name.substr(0, 2));
}

// The open-for-input test: raises 53 for a file that is not there, 76 for a folder
// that is not there, 75 for a name that is a folder.
void requireExistingFile(const std::string& name) {
    requireDriveReady(name);
    const fs::path path = plat::resolveUserPath(name);
    std::error_code ec;
    const fs::path parent = path.parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec))
        plat::raise(plat::err::PathNotFound, name);
    if (fs::is_directory(path, ec)) plat::raise(plat::err::PathFileAccessError, name);
    if (!fs::exists(path, ec)) plat::raise(plat::err::FileNotFound, name);
}

// File names were the same whatever their case, and the file list shows them so: a
// file whose name differs from the one typed only in case is the file meant. Its own
// spelling is used, so a load finds it and a save replaces it rather than writing a
// second file beside it. A name of no such file (or a folder that cannot be read) is
// left as typed, for the open to report.
std::string spellingOnDisk(const std::string& fullName) {
    const std::size_t cut = fullName.find_last_of("\\/:");
    const std::string folder = cut == std::string::npos ? "" : fullName.substr(0, cut + 1);
    const std::string file = cut == std::string::npos ? fullName : fullName.substr(cut + 1);
    if (file.empty() || file.find_first_of("*?") != std::string::npos) return fullName;
    std::vector<std::string> names;
    try {
        names = plat::findFiles(fullName);
    } catch (const plat::RuntimeError&) {
        return fullName;
    }
    if (names.empty() || std::find(names.begin(), names.end(), file) != names.end())
        return fullName;
    return folder + names.front();
}

// The file's lines; a file too large to be a data file is not read at all.
std::vector<std::string> readFileLines(const std::string& name, bool& tooLarge) {
    requireExistingFile(name);
    return plat::readTextLines(name, datafile::MaxFileBytes, &tooLarge);
}

// The path text of the menu: the drive of dataPath as users name it, or the current
// folder. Raises when the drive cannot be read.
std::string pathText(const std::string& dataPath) {
    if (!hasDrive(dataPath)) return dataPath.empty() ? plat::currentDriveAndDirectory() : dataPath;
    requireDriveReady(dataPath);
    std::string rest = dataPath.substr(2);
    std::replace(rest.begin(), rest.end(), '/', '\\');
    if (rest.empty() || rest.front() != '\\') rest.insert(rest.begin(), '\\');
    return upperCase(dataPath.substr(0, 2)) + rest;
}

bool driveReadable(const std::string& dataPath) {
    try {
        requireDriveReady(dataPath);
        plat::findFiles(dataPath + "*.*");
        return true;
    } catch (const plat::RuntimeError&) {
        return false;
    }
}

std::vector<int> moduleIdsOf(const std::string& code) {
    std::vector<int> ids;
    for (const ModuleTitleEntry& entry : moduleTitleData)
        if (modules::codeOf(entry.title) == code) ids.push_back(entry.id);
    return ids;
}

void showDamage(const delimited::Damage& damage) {
    i16 code = DamagedFileBox;
    std::string first = box::DamagedFileText;
    std::string second = damage.reason;
    ShowScreen(code, first, second);
}

void clearScreenForCaller() {
    plat::color(state().colorMainText, state().colorBackground);
    plat::cls();
}

class FileMenu {
  public:
    FileMenu(i16 operation, i16& loadedModuleId, RealTable& table, TextArray& rowLabels,
             TextArray& columnLabels, TextTable& cellTexts, i16& rowCount, i16& columnCount,
             bool withCellTexts, std::string& title)
        : s_(state()), operation_(operation), loadedModuleId_(loadedModuleId), table_(table),
          rowLabels_(rowLabels), columnLabels_(columnLabels), cellTexts_(cellTexts),
          rowCount_(rowCount), columnCount_(columnCount), withCellTexts_(withCellTexts),
          title_(title), entryFileName_(s_.dataFileName), ownCode_(s_.moduleCode) {}

    // Whatever way the menu is left, an error's way to the main menu included, the
    // module code and the function keys are the module's own again.
    ~FileMenu() {
        s_.moduleCode = ownCode_;
        s_.fileNameEntryFlag = 0;
        plat::setFunctionKeyText(2, "");
        plat::setFunctionKeyText(3, "");
    }

    void run() {
        bool chooseDrive = false;
        for (;;) {
            if (chooseDrive) {
                chooseDrive = false;
                driveSelection();
                continue;
            }
            if (!drawMenu()) {
                driveSelection(1);
                continue;
            }
            std::string name;
            const float key = readName(name);
            if (key == 1) {
                chooseDrive = true;
                continue;
            }
            if (key == 4 && operation_ == Load && importsSiblingFiles(ownCode_) && !importMode_) {
                importMode_ = true;
                s_.moduleCode = sibling::extensionFor(ownCode_);
                continue;
            }
            if (name.empty()) {
                s_.dataFileName = entryFileName_;
                s_.moduleCode = ownCode_;
                clearScreenForCaller();
                return;
            }
            if (!traps::underDataFileTrap([&] { requireUsableName(name); }, false)) continue;
            std::string fullName = name + "." + s_.moduleCode;
            s_.dataFileName = name;
            if (name.find(':') == std::string::npos) {
                fullName = s_.dataPath + fullName;
                datafiles::lastFileName() = name;
                s_.dataFileName = s_.dataPath + name;
            }
            fullName = spellingOnDisk(fullName);
            bool done = false;
            if (operation_ == Save) done = save(fullName);
            if (operation_ == Load) done = importMode_ ? importFile(fullName) : load(fullName);
            if (operation_ == Delete) done = remove(fullName);
            if (done) return;
        }
    }

  private:
    // The menu screen; false when the drive of dataPath cannot be read.
    bool drawMenu() {
        loadedModuleId_ = 0;
        const int lines = s_.screenLines > 0 ? s_.screenLines : plat::textRows();
        plat::color(s_.colorMainText, s_.colorMenuBackground);
        plat::cls();
        frame(0, 1, 1, static_cast<i16>(lines - 2), 80);
        frame(1, 7, 3, 11, 77);
        const char* verb = operation_ == Save ? "save" : operation_ == Load ? "load" : "delete";
        const std::string head = std::string(" Menu option to ") + verb + " data file on disk ";
        plat::color(s_.colorTitles, s_.colorMenuBackground);
        printCutAtEdge(1, cint((80.0 - head.size()) / 2.0), head);

        std::string path;
        const std::string dataPath = s_.dataPath;
        if (!traps::underDiskTrap([&] { path = pathText(dataPath); })) return false;

        i16 row = 13;
        std::string next;
        ListDataFiles(path, row, next, datafiles::lastFileName());
        if (row == 0 && operation_ != Save) {
            const int position = std::clamp<int>(s_.moduleMenuPosition, 0, 20);
            plat::color(s_.colorInstructions, s_.colorMenuBackground);
            printCutAtEdge(16, 7,
                           std::string("WARNING:There are no ") + (importMode_ ? "XR:YW " : "") +
                               s_.menuItemText[static_cast<std::size_t>(position)] +
                               " data files on this drive");
        }

        std::string keys = "F1=Change drive";
        keys += s_.dataFileName.empty() ? std::string(8, ' ') : "  F2=" + s_.dataFileName;
        if (operation_ == Load && !next.empty()) keys += "  F3=" + next;
        if (operation_ == Load && importsSiblingFiles(ownCode_) && !importMode_)
            keys += std::string(5, ' ') + "F4=XR:YW files";
        plat::color(15, s_.colorFunctionKeyBar);
        printCutAtEdge(lines - 1, 1, padded(keys, 80));
        plat::setFunctionKeyText(2, s_.dataFileName);
        if (operation_ == Load) plat::setFunctionKeyText(3, next);

        plat::color(s_.colorInstructions, 0);
        printCutAtEdge(lines, 1,
                       padded("Press the RETURN/ENTER key when done or ESCAPE key to exit", 80));

        if (!entryFileName_.empty()) {
            frame(1, 3, 3, 5, 77);
            plat::color(s_.colorMainText, s_.colorMenuBackground);
            std::string shown = entryFileName_;
            if (shown.size() < 8) shown.resize(8, ' ');
            printCutAtEdge(4, 4, ("Current Data File: " + shown).substr(0, 73));
        }
        return true;
    }

    void frame(i16 shadow, i16 top, i16 left, i16 bottom, i16 right) {
        i16 fg = s_.colorBoxes, bg = s_.colorMenuBackground;
        DrawFrame(shadow, top, left, bottom, right, fg, bg);
    }

    // The name field; returns the key result of the field editor.
    float readName(std::string& name) {
        plat::color(s_.colorInstructions, s_.colorMenuBackground);
        printCutAtEdge(9, 10, "Enter the name of the data file: ");
        s_.cellScreenRow = 9;
        s_.cellScreenColumn = 43;
        std::string picture = "\\" + std::string(28, ' ') + "\\";
        plat::color(0, s_.colorInputBackground);
        printCutAtEdge(9, 43, std::string(picture.size(), ' '));
        s_.legalKeys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz:\\"
                       "$#&@!%()-_{'`~^";
        if (operation_ == Delete) s_.legalKeys += "*";

        const i16 sound = s_.editionAndSound;
        s_.fileNameEntryFlag = 1;
        float key = -99;
        i16 numeric = 0, mode = 0;
        s_.inputText.clear();
        ReadFieldInput(s_.inputText, s_.legalKeys, numeric, key, mode, picture);
        s_.fileNameEntryFlag = 0;
        s_.editionAndSound = sound;

        name.clear();
        if (key != -1 && mode == 0) name = s_.inputText.substr(0, picture.size());
        plat::color(s_.colorMainText, s_.colorMenuBackground);
        // The blanks after the field stop at the prompt box's frame.
        printCutAtEdge(9, 43, padded(name, picture.size()) + std::string(3, ' '));
        plat::setFunctionKeyText(2, "");
        plat::setFunctionKeyText(3, "");
        return key;
    }

    // The boxed menu of the drives a: to z:. A drive that cannot be read shows the
    // error and the choice comes again; choosing the preselected drive once more (as
    // Esc does) gives up, back on the current folder when the old drive is unusable.
    void driveSelection(int preselected = 0) {
        TextArray items(27);
        for (int i = 1; i <= 26; ++i)
            items[static_cast<std::size_t>(i)] =
                std::string(1, static_cast<char>('a' + i - 1)) + ":";
        if (preselected == 0)
            preselected = hasDrive(s_.dataPath)
                              ? std::toupper(static_cast<unsigned char>(s_.dataPath[0])) - 64
                              : 1;
        const std::string previous = s_.dataPath;
        for (;;) {
            std::string title = "Drive selection";
            i16 choice = static_cast<i16>(preselected);
            i16 top = static_cast<i16>(cint(s_.boxRowOffset / 2.0 + 4)),
                bottom = static_cast<i16>(cint(s_.boxRowOffset / 2.0 + 21)), left = 40, right = 60,
                columns = 2;
            ShowBoxMenu(items, title, choice, top, left, bottom, right, columns);
            const std::string drive =
                items[static_cast<std::size_t>(std::clamp<int>(choice, 1, 26))];
            s_.dataPath = drive;
            const bool ready = traps::underDiskTrap([&] {
                requireDriveReady(drive);
                plat::findFiles(drive + "*.*");
            });
            if (ready) {
                datafiles::lastFileName().clear();
                return;
            }
            if (choice == preselected) {
                s_.dataPath = driveReadable(previous) ? previous : "";
                return;
            }
            s_.dataPath = previous;
        }
    }

    // The replace and delete question: true for Y, y or Enter, false for N or n.
    bool confirm(const std::string& verb) {
        std::string question = (verb + upperCase(s_.dataFileName) + "? (Y,N)").substr(0, 65);
        const int row = cint(s_.cellScreenRow + 1);
        for (;;) {
            plat::color(s_.colorInstructions, s_.colorMenuBackground);
            printCutAtEdge(row, 12, padded(question, 65));
            printCutAtEdge(row, static_cast<int>(question.size()) + 13, "Y");
            plat::locate(row, static_cast<int>(question.size()) + 13);
            plat::setCursorVisible(true);
            std::string key;
            WaitForKey(key);
            plat::setCursorVisible(false);
            if (key == "Y" || key == "y" || key == plat::KeyEnter) return true;
            if (key == "N" || key == "n") return false;
            PlayAlertSound();
        }
    }

    void showAction(int column, const std::string& text) {
        plat::setCursorVisible(false);
        plat::color(s_.colorInstructions, s_.colorMenuBackground);
        printCutAtEdge(cint(s_.cellScreenRow + 1), column, text);
    }

    bool save(const std::string& fullName) {
        s_.errorFlag = 0;
        traps::underDataFileTrap([&] { requireExistingFile(fullName); });
        if (s_.errorFlag == 1.0f) return false;
        const bool exists = s_.errorFlag != 2.0f;
        if (exists && !confirm("Replace ")) return false;
        showAction(42, "saving data on " + fullName);

        std::vector<std::string> lines;
        datafile::SaveHeader header;
        header.version = s_.programVersion > 0 ? s_.programVersion : CurrentVersion;
        header.moduleId = s_.chosenModuleId;
        header.modelVariant = s_.modelVariant;
        header.moduleCode = ownCode_;
        // The whole file is made in memory first, and written beside the old one, so a
        // failure at any point leaves the old file as it was.
        if (!traps::underSecondGroupTrap([&] {
                lines = datafile::problemFileLines(
                    header, title_, table_, rowLabels_, columnLabels_,
                    withCellTexts_ ? &cellTexts_ : nullptr, rowCount_, columnCount_);
            }))
            return false;
        const bool written = traps::underDataFileTrap(
            [&] {
                requireDriveReady(fullName);
                plat::writeTextFileSafely(fullName, lines);
            },
            false);
        if (!written) {
            s_.dataFileName.clear();
            return false;
        }
        loadedModuleId_ = s_.chosenModuleId;
        clearScreenForCaller();
        return true;
    }

    // Reads the file's lines; false when it could not be opened or is too large.
    bool readLines(const std::string& fullName, std::vector<std::string>& lines) {
        bool tooLarge = false;
        if (!traps::underDataFileTrap([&] { lines = readFileLines(fullName, tooLarge); }, false))
            return false;
        if (tooLarge) {
            showDamage({"The file is too large to be a data file"});
            return false;
        }
        return true;
    }

    bool load(const std::string& fullName) {
        std::vector<std::string> lines;
        if (!readLines(fullName, lines)) return false;
        showAction(12, "getting data from " + fullName);
        datafile::ReadRules rules;
        rules.moduleCode = ownCode_;
        rules.withCellTexts = withCellTexts_;
        rules.runningVersion = s_.programVersion > 0 ? s_.programVersion : CurrentVersion;
        rules.moduleIds = moduleIdsOf(ownCode_);
        datafile::ReadResult result = datafile::readProblemFile(lines, rules);
        if (!result.problem) {
            showDamage(result.damage);
            return false;
        }
        // Only a file read whole reaches the caller's problem.
        datafile::LoadedProblem& p = *result.problem;
        s_.modelVariant = p.modelVariant;
        title_ = p.title;
        rowCount_ = p.rowCount;
        columnCount_ = p.columnCount;
        table_ = std::move(p.table);
        if (p.rowLabels) rowLabels_ = std::move(*p.rowLabels);
        if (p.columnLabels) columnLabels_ = std::move(*p.columnLabels);
        if (p.cellTexts) cellTexts_ = std::move(*p.cellTexts);
        loadedModuleId_ = p.moduleId;
        clearScreenForCaller();
        return true;
    }

    bool importFile(const std::string& fullName) {
        std::vector<std::string> lines;
        if (!readLines(fullName, lines)) return false;
        showAction(12, "getting data from " + fullName);
        sibling::ImportResult result = sibling::importSiblingFile(lines, ownCode_);
        s_.moduleCode = ownCode_;
        if (!result.problem) {
            s_.moduleCode = sibling::extensionFor(ownCode_);
            showDamage(result.damage);
            return false;
        }
        sibling::ImportedProblem& p = *result.problem;
        title_ = p.title;
        rowCount_ = p.rowCount;
        columnCount_ = p.columnCount;
        table_ = std::move(p.table);
        rowLabels_ = std::move(p.rowLabels);
        columnLabels_ = std::move(p.columnLabels);
        if (p.modelVariant) s_.modelVariant = *p.modelVariant;
        loadedModuleId_ = 1;
        return true;
    }

    bool remove(const std::string& fullName) {
        if (!confirm("Delete ")) return false;
        const bool deleted = traps::underDataFileTrap(
            [&] {
                requireDriveReady(fullName);
                if (fullName.find('*') == std::string::npos) {
                    plat::deleteFile(fullName);
                    return;
                }
                // A pattern deletes every file it matches, as the old KILL did.
                const auto cut = fullName.find_last_of("\\/:");
                const std::string folder =
                    cut == std::string::npos ? "" : fullName.substr(0, cut + 1);
                const auto names = plat::findFiles(fullName);
                if (names.empty()) plat::raise(plat::err::FileNotFound, fullName);
                for (const std::string& file : names) plat::deleteFile(folder + file);
            },
            false);
        if (!deleted) return false;
        s_.dataFileName = entryFileName_;
        clearScreenForCaller();
        return true;
    }

    ModuleSessionState& s_;
    i16 operation_;
    i16& loadedModuleId_;
    RealTable& table_;
    TextArray& rowLabels_;
    TextArray& columnLabels_;
    TextTable& cellTexts_;
    i16& rowCount_;
    i16& columnCount_;
    bool withCellTexts_;
    std::string& title_;
    const std::string entryFileName_;
    const std::string ownCode_;
    bool importMode_ = false;
};

} // namespace

void DataFileMenu(i16& operation, i16& loadedModuleId, RealTable& table, TextArray& rowLabels,
                  TextArray& columnLabels, TextTable& cellTexts, i16& rowCount, i16& columnCount,
                  i16& cellTextMode, std::string& title) {
    loadedModuleId = 0;
    if (operation < Save || operation > Delete) return;
    FileMenu menu(operation, loadedModuleId, table, rowLabels, columnLabels, cellTexts, rowCount,
                  columnCount, cellTextMode == state().falseConstant, title);
    menu.run();
}

} // namespace xr
