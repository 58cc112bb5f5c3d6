// The input listing (Print on the data screen): the indented bill of materials, the demands
// of the end items and the scheduled receipts of the others.
#include <string>
#include <vector>

#include "mrp/mrp_screens.h"
#include "platform/numbers.h"
#include "xrframe/row_writer.h"

namespace mrp::screens {

namespace fr = xr::frame;
using fr::S;

namespace {

// A line of the listing built from pieces at printed columns (column 1 is the first).
class ListingLine {
  public:
    ListingLine& at(int column, const std::string& text) {
        if (static_cast<int>(text_.size()) < column - 1)
            text_.resize(static_cast<std::size_t>(column - 1), ' ');
        text_ += text;
        return *this;
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

std::string number(float value, const char* picture) {
    return " " + plat::formatUsing(picture, value);
}

std::vector<std::string> listingLines(const MrpSession& s) {
    const int n = s.lines();
    std::vector<std::string> lines;
    auto add = [&](const ListingLine& l) { lines.push_back(l.text()); };
    add(ListingLine().at(1, S().problemTitle));
    add(ListingLine().at(1, "Indented Bill of Materials"));
    add(ListingLine().at(1, "Item").at(30, "Number per").at(43, "On hand  ").at(56, "Lot Size"));
    add(ListingLine()
            .at(1, " ID ")
            .at(20, "Leadtime")
            .at(30, "  parent  ")
            .at(43, "Inventory")
            .at(56, "(if not lot for lot)"));
    for (int i = 1; i <= n; ++i) {
        const int level = static_cast<int>(s.table(i, bom_column::Level));
        ListingLine l;
        l.at(1, std::string(static_cast<std::size_t>(std::max(level, 0) + 1), ' ') +
                    s.names[static_cast<std::size_t>(i)]);
        l.at(20, number(s.table(i, bom_column::LeadTime), "#####"));
        l.at(30, number(s.table(i, bom_column::NumberPer), "#####"));
        if (s.table(i, bom_column::OnHand) > 0.0f)
            l.at(43, number(s.table(i, bom_column::OnHand), "#####"));
        if (s.table(i, bom_column::LotSize) > 1.0f)
            l.at(56, number(s.table(i, bom_column::LotSize), "#####"));
        add(l);
        lines.emplace_back();
    }
    auto periodLines = [&](int i, const char* what) {
        add(ListingLine().at(1, "Item Id = " + s.names[static_cast<std::size_t>(i)]));
        add(ListingLine().at(1, std::string("Period    ") + what));
        for (int w = 1; w <= s.periods; ++w)
            add(ListingLine()
                    .at(1, number(static_cast<float>(w), "####"))
                    .at(10, number(s.table(i, bom_column::period(w)), "######")));
    };
    lines.emplace_back();
    add(ListingLine().at(1, "Demands for level 0 items"));
    for (int i = 1; i <= n; ++i)
        if (s.table(i, bom_column::Level) == 0.0f) periodLines(i, "Demand");
    lines.emplace_back();
    add(ListingLine().at(1, "Scheduled receipts for all items which are not end (level 0) items"));
    for (int i = 1; i <= n; ++i) {
        if (s.table(i, bom_column::Level) == 0.0f) continue;
        bool received = false;
        for (int w = 1; w <= s.periods; ++w)
            received = received || s.table(i, bom_column::period(w)) > 0.0f;
        if (received) periodLines(i, "Receipt");
    }
    return lines;
}

} // namespace

void printInputListing(MrpSession& s) {
    const std::vector<std::string> lines = listingLines(s);
    // The job opens without copying the screen; Esc is looked for before each line. A job
    // that was refused, halted or failed has been closed and said why.
    if (!fr::printRequest(xr::print::OpenJob, 0, 0)) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!fr::printRequest(xr::print::Progress, static_cast<int>(i) + 1, 0)) return;
        fr::RowWriter w = fr::RowWriter::toPrintJob();
        w.text(1, lines[i]);
        if (!w.endLine()) return;
    }
    fr::printRequest(xr::print::FinishJob, 0, 0);
}

} // namespace mrp::screens
