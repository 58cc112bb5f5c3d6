// Keys from the console backend, with the function keys that type a given text.
#include "platform/keyboard.h"

#include <array>
#include <deque>
#include <utility>

#include "platform/console.h"
#include "platform/screen.h"

namespace plat {

namespace {
std::array<std::string, 11> functionKeyText;
std::deque<std::string> typedAhead;

// A function key with a text of its own types that text, one key per character.
std::string translate(std::string key) {
    if (key.size() == 2 && key[0] == '\0') {
        const int scanCode = static_cast<unsigned char>(key[1]);
        if (scanCode >= scan::F1 && scanCode <= scan::F10) {
            const std::string& text = functionKeyText[scanCode - scan::F1 + 1];
            if (!text.empty()) {
                for (std::size_t i = 1; i < text.size(); ++i) typedAhead.emplace_back(1, text[i]);
                return std::string(1, text[0]);
            }
        }
    }
    return key;
}

// The next key a function key's text typed ahead, if any is left.
bool takeTypedAhead(std::string& key) {
    if (typedAhead.empty()) return false;
    key = std::move(typedAhead.front());
    typedAhead.pop_front();
    return true;
}
} // namespace

std::string extendedKey(int scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}

std::string waitKey() {
    if (std::string k; takeTypedAhead(k)) return k;
    present();
    return translate(console().waitKey(screenState()));
}

std::string pollKey() {
    if (std::string k; takeTypedAhead(k)) return k;
    std::string k = console().pollKey();
    return k.empty() ? k : translate(std::move(k));
}

void setFunctionKeyText(int n, std::string text) {
    if (n >= 1 && n <= 10) functionKeyText[n] = std::move(text);
}

void discardTypedAheadKeys() {
    typedAhead.clear();
}

void clearFunctionKeyTexts() {
    for (auto& t : functionKeyText) t.clear();
}

} // namespace plat
