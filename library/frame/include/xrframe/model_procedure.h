#pragma once
// What every model procedure does around its own screens: the dispatch on the action
// code it is called with, a new problem or a loaded one, the cell loop of the data
// screen, and the commands of the data screen that are the same in every model (new,
// load, utilities, save, title, print of the data screen), each step under the main
// trap so that "continue" after an error goes on in the data screen with the problem
// kept.
#include <functional>
#include <string>

#include "xrframe/data_grid.h"
#include "xrrunlib/codes.h"

namespace xr::frame {

// A problem as a data file holds it: the table and its labels, the cell texts, and the
// counts the file menu writes (rows and columns of the table that are saved).
struct ProblemData {
    RealTable table;
    TextArray rowLabels;
    TextArray columnLabels;
    TextTable cellTexts;
    i16 rows = 0;
    i16 columns = 0;
    bool withCellTexts = false; // the file holds a block of cell texts
};

// Saves the problem with the problem title under the module (the file menu's save).
void saveProblem(ProblemData& problem, i16 moduleId);

enum class LoadOutcome {
    Loaded,        // the file's problem replaced the one on screen
    NothingLoaded, // the user left the file menu
    Refused,       // the file's problem does not fit the model (the model has said why)
};

// The file menu's load, into copies: `accept` sees the file's problem (and the module id
// the file belongs to) and returns false, after saying why, when it does not fit the
// model; only then is nothing changed, neither the problem, nor the title, nor the file
// name and model variant of the state block. A problem that is accepted replaces
// `problem` and the title. `problem` gives the sizes and arrays the menu starts with.
LoadOutcome loadProblem(ProblemData& problem,
                        const std::function<bool(ProblemData& loaded, i16 moduleId)>& accept);

// A table of at least the given bounds holding `source`'s cells (a file's table comes
// dimensioned by the file's own size).
RealTable widenedTable(const RealTable& source, int rowBound, int columnBound);
// The labels, grown to at least `count` entries.
void widenLabels(TextArray& labels, std::size_t count);

// The data screen of a model with a grid: the cell loop's model, with the common
// commands carried out here. A model fills in the grid (GridModel's drawing and
// editing) and the commands that are its own.
class ModelGrid : public GridModel {
  public:
    CommandOutcome command(int code) final;

  protected:
    // Help (F1): the model's help page for the problem on screen.
    virtual void help() = 0;
    // Run (F10): check, solve and show the answers.
    virtual void run() = 0;
    // Load (F3) and save (F7) of the problem.
    virtual void load() = 0;
    virtual void save() = 0;
    // Print (F9): the data screen; by default the screen as it stands.
    virtual void print();
    // The linear programming model's own command (code 15); nothing by default.
    virtual void modelCommand(int code) {}
    // After a command that covered the screen: by default the whole data screen.
    virtual void redraw() { drawScreen(); }
    // Called from a command: when it is done the model procedure is left with the setup
    // screen next (a loaded file the model cannot take, as some models' rules say).
    void leaveToSetupScreen() { leaving_ = true; }

  private:
    bool leaving_ = false;
};

// A ModelGrid over a model's session, the problem that every drawing and edit works on.
template <typename Session> class SessionGrid : public ModelGrid {
  public:
    explicit SessionGrid(Session& session) : s_(session) {}

  protected:
    Session& s_;
};

// The steps a model procedure supplies to the dispatch.
class ModelFlow {
  public:
    virtual ~ModelFlow() = default;
    // Help from the setup screen.
    virtual void help() = 0;
    // A new problem: options, title, size, tables dimensioned. False when the user left
    // (Esc at the title or the size, a menu's return item, or no memory for it).
    virtual bool newProblem() = 0;
    // Load from the setup screen: true when a problem was loaded.
    virtual bool loadFromSetup() = 0;
    // The data screen, until it is left or a new problem is asked for.
    virtual CommandOutcome dataScreen() = 0;
    // Utilities from the setup screen.
    virtual void utilities();
    // Any other action code but Main and Quit (which leave at once): true to go on to a
    // new problem (a model's own rule); false to go back to the setup screen.
    virtual bool otherAction(i16 actionCode) { return false; }
};

// Runs the procedure for the action code it was called with; leaves in `actionCode` what
// the frame does next (SetupScreen, MainMenu or Quit).
void runModelProcedure(ModelFlow& procedure, i16& actionCode);

// Runs one step under the main trap; true when it ran to its end. After an error that the
// user chose to continue from, false (the step was abandoned, nothing else).
bool step(const std::function<void()>& statement);

} // namespace xr::frame
