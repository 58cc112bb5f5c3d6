// A small program on the text screen for driving the terminal console from outside (a
// terminal multiplexer in the tests): it draws lines and colours, shows every key it
// reads as its codes, and ends on "q".
//   terminal_probe [PID-FILE]   the process id is written to PID-FILE when given
// Keys with a job: "q" ends (status 0), "!" aborts (a fatal signal), "s" starts a shell,
// "h" asks for 43 rows and "n" for 25 again. Ctrl-C shows as "break".
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <unistd.h>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace {

std::string describe(const std::string& key) {
    std::string text = "key";
    for (std::size_t i = 0; i < key.size(); ++i) {
        text += i == 0 ? " " : ";";
        text += std::to_string(static_cast<unsigned char>(key[i]));
    }
    return text;
}

void drawFrame() {
    plat::color(7, 0);
    plat::cls();
    plat::color(15, 1);
    plat::locate(1, 1);
    plat::print(std::string("\xDA") + std::string(30, '\xC4') + "\xBF");
    plat::locate(2, 1);
    plat::print("\xB3 Terminal probe               \xB3");
    plat::locate(3, 1);
    plat::print(std::string("\xC0") + std::string(30, '\xC4') + "\xD9");
    plat::color(14 + 16, 4);
    plat::locate(1, 40);
    plat::print("\xC9\xCD\xCD\xBB blink");
    plat::color(10, 0);
    plat::locate(2, 40);
    plat::print("\xC8\xCD\xCD\xBC \xB1\xB2\xDB \xE0\xE1\xE6");
    plat::color(7, 0);
    plat::locate(4, 1);
    plat::print("max rows " + std::to_string(plat::maxTextRows()) + ", rows " +
                std::to_string(plat::textRows()));
}

void drawKeys(const std::deque<std::string>& keys, int count) {
    plat::color(7, 0);
    plat::scrollRectangle(true, 0, 6, 1, plat::textRows() - 1, 80, 0);
    int row = 6;
    for (const auto& k : keys) {
        plat::locate(row++, 1);
        plat::print(k);
    }
    if (!keys.empty()) {
        plat::locate(plat::textRows() - 1, 1);
        plat::print("last #" + std::to_string(count) + " " + keys.back());
    }
    // The bottom right cell too, which a terminal must write without scrolling.
    plat::locate(plat::textRows(), 73);
    plat::print("last row");
    plat::locate(5, 7);
    plat::setCursorVisible(true);
}

} // namespace

int main(int argc, char** argv) {
    plat::setCommandLine(argc, argv);
    if (argc > 1) {
        if (FILE* f = std::fopen(argv[1], "w")) {
            std::fprintf(f, "%d\n", static_cast<int>(::getpid()));
            std::fclose(f);
        }
    }
    std::string problem;
    if (!plat::startConsole(problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    std::deque<std::string> keys;
    int count = 0;
    drawFrame();
    drawKeys(keys, count);
    for (;;) {
        std::string key;
        try {
            key = plat::waitKey();
        } catch (const plat::BreakRequested&) {
            key = "break";
        }
        if (key == "q") plat::endProgram(0);
        if (key == "!") std::abort();
        if (key == "s") plat::runShell();
        if (key == "h" || key == "n") plat::setTextRows(key == "h" ? 43 : 25);
        keys.push_back(key == "break" ? key : describe(key));
        ++count;
        while (keys.size() > 12) keys.pop_front();
        drawFrame();
        drawKeys(keys, count);
    }
}
