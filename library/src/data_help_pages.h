#pragma once
// The help pager's own pages about the data screen: the submenu options and function
// keys, the cursor movement keys, and the kinds of data entry.
#include <string>
#include <vector>

namespace xr {

struct HelpPage {
    std::string header;
    std::vector<std::string> lines; // line 1 first
    // The lines whose seventh character is the command's letter, written highlighted.
    int firstHighlightedLine = 0, lastHighlightedLine = 0;
};

// The page for s, m or d (small letters); an empty page for any other key.
HelpPage dataHelpPage(char key);

} // namespace xr
