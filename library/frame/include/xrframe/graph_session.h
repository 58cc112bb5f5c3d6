#pragma once
// A graph on the graphics screen: entered under the graphics trap, the heading with the
// problem title, the model's drawing, the graph footer and its key, and the text screen
// given back in the user's screen mode.
#include <functional>
#include <string>

namespace xr::frame {

struct GraphSession {
    // What the box -199 says when the terminal cannot draw; `beepFirst` sounds the beep
    // and sets errorFlag before the box. With `quietFallback` there is no box: the caller
    // goes on with its character picture instead.
    std::string noGraphicsText;
    bool beepFirst = false;
    bool quietFallback = false;
    // The graph itself, drawn after the heading.
    std::function<void()> draw;
    // The footer line (row 24) with its hot keys.
    std::string footer;
};

// Shows the graph; false when the graphics screen could not be entered. `key` gets the
// key that ended the footer's wait.
bool showGraph(const GraphSession& graph, std::string* key = nullptr);

} // namespace xr::frame
