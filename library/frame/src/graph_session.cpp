// A graph session on the graphics screen.
#include "xrframe/graph_session.h"

#include "platform/graphics.h"
#include "platform/runtime_error.h"
#include "xrframe/calls.h"
#include "xrframe/program_frame.h"
#include "xrrunlib/codes.h"

namespace xr::frame {

bool showGraph(const GraphSession& graph, std::string* key) {
    ModuleSessionState& st = S();
    st.errorFlag = 0;
    if (graph.quietFallback) {
        try {
            plat::enterGraphics();
        } catch (const plat::RuntimeError&) {
            st.errorFlag = 1.0f;
            return false;
        }
    } else if (!underGraphicsTrap([] { plat::enterGraphics(); }, graph.noGraphicsText,
                                  graph.beepFirst)) {
        return false;
    }
    // The text screen comes back in the user's mode however the graph ends: a drawing that
    // fails (a point out of every range) reaches the error box on the text screen, and
    // "continue" goes on there.
    struct TextScreenBack {
        ~TextScreenBack() {
            try {
                if (plat::graphicsMode()) plat::leaveGraphics();
                lib().SetScreenMode(S().screenLinesMode);
            } catch (...) {
                // Nothing may leave a destructor; the next screen draws itself in full.
            }
        }
    } back;
    showScreen(screen::GraphHeading);
    if (graph.draw) graph.draw();
    i16 code = screen::GraphFooter;
    std::string footer = graph.footer, pressed;
    lib().ShowScreen(code, footer, pressed);
    if (key) *key = pressed;
    return true;
}

} // namespace xr::frame
