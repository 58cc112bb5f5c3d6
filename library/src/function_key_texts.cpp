// The two forms of the command bar and the instruction line that goes with each.
#include "model_screens.h"

namespace xr {

namespace {
const char* const FunctionKeyForm =
    "F1=Help F2=New  F3=Load F4=Main F5=Util F6=Quit F7=Save F9=Prnt F10=Run     Esc ";
const char* const FunctionKeyInstructions =
    "Use first letter or function key to select option - F2 key to start new problem";
const char* const LetterForm =
    "   Help    New     Load    Main    Util    Quit    Save    Prnt     Run     Esc ";
const char* const LetterInstructions =
    "Use first (highlighted) letter to select option - 'N' to start new problem";
} // namespace

void chooseFunctionKeyBarTexts() {
    ModuleSessionState& s = state();
    const bool functionKeys = s.functionKeyDisplay == 1;
    s.functionKeyBarText = functionKeys ? FunctionKeyForm : LetterForm;
    s.cellPrompt[1] = functionKeys ? FunctionKeyInstructions : LetterInstructions;
}

} // namespace xr
