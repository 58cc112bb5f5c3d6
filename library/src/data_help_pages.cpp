// The three built-in pages of the data-screen help.
#include "data_help_pages.h"

namespace xr {

namespace {

HelpPage submenuPage() {
    return {"Submenu Options",
            {
                "The submenu options appear on the next to last line of the data screen.",
                "An option is chosen by pressing its highlighted letter.",
                "While data is being edited only the Esc option is available;",
                "pressing Esc makes the other options available.",
                "The function keys listed below give the options at any time,",
                "also while data is being edited.",
                " F1 - Help - Displays the module or submodule help screen",
                " F2 - New  - Use this to start a new problem",
                " F3 - Load - Use this to load a file from disk",
                " F4 - Main - This returns to the module menu",
                " F5 - Util - Customize colors, toggle sound, print to file,etc.",
                " F6 - Quit - Exit XR:VUD and go to DOS",
                " F7 - Save - Save a problem/file on a diskette",
                "*F8 - Titl - Change the problem title",
                " F9 - Prnt - Print the data or solution to a printer (or file)",
                "F10 - Run  - Start the solution procedure",
                "For most modules, ESC followed by the INSert key can be used to insert",
                "a row (or column) or ESC followed by the DELete key to delete a row.",
                "",
                "* not listed at bottom of data screen but always available",
            },
            7,
            16};
}

HelpPage movementPage() {
    return {"Cursor/Cell Movement Keys",
            {
                "\x18 - move one cell up",
                "\x19 - move one cell down",
                "\x1a - move one cell right",
                "\x1b - move one cell left",
                "",
                "TAB - move to far right column or move one screen to the right ",
                "SHIFT-TAB - move to far left column or move one screen to the left",
                "PAGEUP - move to top row or move up one screen",
                "PAGEDOWN - move to bottom row or move down one screen",
                "HOME - move to beginning(upper left) of data",
                "END - move to end (lower right) of data",
                "ENTER - enter data and move to next cell",
                "ESCAPE turns on menu options or returns to previous screen",
            }};
}

HelpPage dataEntryPage() {
    return {"Data Entry/editing",
            {
                "There are three types of data. Each type needs slightly different",
                "input. If you press a key that is wrong for the type of data, a",
                "message appears near the bottom of the screen.",
                "",
                "NUMERICAL DATA",
                "This is the most common type of data. Some entries are restricted",
                "to positive numbers and some entries are restricted to integers",
                "(whole numbers).",
                "",
                "CHARACTER DATA",
                "These are the names of some of the variables. Almost any character",
                "is allowed.",
                "",
                "TOGGLED DATA",
                "These entries have preset responses. The space bar is used to",
                "switch from one response to another. Pressing ENTER shows all of",
                "the allowable possibilities in a menu, from which one response",
                "may be chosen.",
                "On most modules, moving up to the title line allows you to change",
                "the title. The F8 key also allows you to change the title.",
            }};
}

} // namespace

HelpPage dataHelpPage(char key) {
    switch (key) {
    case 's': return submenuPage();
    case 'm': return movementPage();
    case 'd': return dataEntryPage();
    default: return {};
    }
}

} // namespace xr
