#include "delimited_items.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace xr::delimited {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number syntax of the delimited write, checked before conversion so that
// strtod's wider syntax (hex, "inf", "nan") never slips through.
bool looksLikeNumber(std::string_view t) {
    std::size_t i = 0, digits = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

} // namespace

std::vector<std::string> splitLines(std::string_view bytes) {
    if (const auto eof = bytes.find('\x1a'); eof != std::string_view::npos)
        bytes = bytes.substr(0, eof);
    std::vector<std::string> lines;
    // A problem file at the largest size has tens of thousands of lines: size them once.
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string line(bytes.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::vector<Item> itemsOf(const std::vector<std::string>& lines) {
    std::vector<Item> items;
    std::size_t expected = lines.size();
    for (const std::string& line : lines)
        expected += static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
    items.reserve(expected);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const int lineNumber = static_cast<int>(n + 1);
        std::size_t at = 0;
        for (;;) {
            while (at < line.size() && isBlank(line[at])) ++at;
            Item item;
            item.line = lineNumber;
            if (at < line.size() && line[at] == '"') {
                item.quoted = true;
                const std::size_t close = line.find('"', at + 1);
                const std::size_t end = close == std::string::npos ? line.size() : close;
                item.text = line.substr(at + 1, end - at - 1);
                at = close == std::string::npos ? line.size() : close + 1;
                // Anything between the closing quote and the next comma is dropped.
                const std::size_t comma = line.find(',', at);
                at = comma == std::string::npos ? line.size() : comma;
            } else {
                const std::size_t comma = line.find(',', at);
                const std::size_t end = comma == std::string::npos ? line.size() : comma;
                std::size_t last = end;
                while (last > at && isBlank(line[last - 1])) --last;
                item.text = line.substr(at, last - at);
                at = end;
            }
            items.push_back(std::move(item));
            if (at >= line.size()) break;
            ++at; // past the comma: another item follows, empty at the line's end
        }
    }
    return items;
}

std::optional<double> numberOf(const Item& item) {
    if (item.quoted || !looksLikeNumber(item.text)) return std::nullopt;
    std::string t = item.text;
    for (char& c : t)
        if (c == 'D' || c == 'd') c = 'E';
    const double value = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
    return value;
}

int ItemReader::line() const {
    if (next_ > 0) return items_[next_ - 1].line;
    return items_.empty() ? 1 : items_.front().line;
}

const Item* ItemReader::take() {
    if (failed()) return nullptr;
    if (next_ >= items_.size()) {
        fail("The file ends before its data is complete");
        return nullptr;
    }
    return &items_[next_++];
}

std::string ItemReader::text() {
    const Item* item = take();
    return item ? item->text : std::string();
}

double ItemReader::number() {
    const Item* item = take();
    if (!item) return 0;
    const auto value = numberOf(*item);
    if (!value) {
        failAtLine("a number was expected");
        return 0;
    }
    return *value;
}

int ItemReader::whole(int low, int high, const char* what) {
    const double value = number();
    if (failed()) return low;
    if (value != std::floor(value) || value < low || value > high) {
        failAtLine(what);
        return low;
    }
    return static_cast<int>(value);
}

void ItemReader::skip(std::size_t n) {
    for (std::size_t i = 0; i < n && !failed(); ++i) take();
}

void ItemReader::fail(std::string reason) {
    if (!damage_) damage_ = Damage{reason.substr(0, 74)};
}

void ItemReader::failAtLine(const std::string& what) {
    fail("Line " + std::to_string(line()) + ": " + what);
}

} // namespace xr::delimited
