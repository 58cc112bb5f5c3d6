#pragma once
// The items of a text file as the run time's delimited read takes them: separated by
// commas or line ends, strings in double quotes or bare. The problem data files and
// the sibling product's files are both read this way. Pure: no files, no screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xr::delimited {

struct Item {
    std::string text; // a quoted string without its quotes; a bare item trimmed of blanks
    bool quoted = false;
    int line = 0; // 1-based line of the file
};

// The lines of a file's bytes, as files are read: CR LF or LF ends a line, a DOS
// end-of-file mark (26) ends the text.
std::vector<std::string> splitLines(std::string_view bytes);

// Every item of the lines, in order. An empty line holds one empty item, and a comma
// at the end of a line is followed by one.
std::vector<Item> itemsOf(const std::vector<std::string>& lines);

// A number as the writer puts it: optional sign, digits with an optional point,
// optional exponent (E or D). Empty, a quoted text or a value beyond the single
// precision range is not a number.
std::optional<double> numberOf(const Item& item);

// Why a file could not be read, for the message box.
struct Damage {
    std::string reason; // at most 74 characters
};

// Walks through the items, recording the first damage found.
class ItemReader {
  public:
    explicit ItemReader(std::vector<Item> items) : items_(std::move(items)) {}

    std::size_t left() const { return items_.size() - next_; }
    bool failed() const { return damage_.has_value(); }
    const Damage& damage() const { return *damage_; }
    // The line of the item read last (or of the next one before any read).
    int line() const;

    // The next item's text; "" and damage when the file ends.
    std::string text();
    // The next item as a number (any value of single precision).
    double number();
    // The next item as a whole number between low and high.
    int whole(int low, int high, const char* what);
    // Skips n items of any kind.
    void skip(std::size_t n);
    // Records damage (only the first counts).
    void fail(std::string reason);
    void failAtLine(const std::string& what);

  private:
    const Item* take();
    std::vector<Item> items_;
    std::size_t next_ = 0;
    std::optional<Damage> damage_;
};

} // namespace xr::delimited
