#include "import_sibling_file.h"

#include <cmath>

#include "data_file_format.h"
#include "platform/numbers.h"

namespace xr::sibling {

namespace {

struct Kind {
    std::string_view code;
    std::string_view extension;
    std::string_view rowStem;
    std::string_view columnStem;
};

constexpr Kind kinds[] = {
    {"LIN", "lp", "const", "x"},
    {"TRA", "trn", "Origin", "dest"},
    {"ASS", "asn", "Origin", "dest"},
    {"FOR", "fct", "Year", "data"},
};

const Kind* kindOf(std::string_view code) {
    for (const Kind& k : kinds)
        if (k.code == code) return &k;
    return nullptr;
}

// One cell of the sibling's files: four numbers, the first the value.
float cell(delimited::ItemReader& in) {
    const double value = in.number();
    for (int i = 0; i < 3; ++i) in.number();
    return static_cast<float>(value);
}

} // namespace

std::string extensionFor(std::string_view moduleCode) {
    const Kind* k = kindOf(moduleCode);
    return k ? std::string(k->extension) : std::string();
}

ImportResult importSiblingFile(const std::vector<std::string>& lines, std::string_view moduleCode) {
    ImportResult result;
    const Kind* kind = kindOf(moduleCode);
    if (!kind) {
        result.damage.reason = "This module reads no files of the sibling product";
        return result;
    }
    if (lines.empty()) {
        result.damage.reason = "The file is empty";
        return result;
    }
    const std::string_view code = kind->code;
    delimited::ItemReader in(delimited::itemsOf(lines));
    in.number();
    in.number();
    // Only the forecasting import uses the problem type.
    int problemType = 0;
    if (code == "FOR")
        problemType = in.whole(1, 5, "the forecasting problem type must be 1 to 5");
    else
        in.number();
    for (int i = 0; i < 6; ++i) in.number();
    ImportedProblem p;
    p.title = in.text();
    const double pValue = in.number();
    const double qValue = in.number();
    const int R = in.whole(0, MaxCount, "the number of rows is not valid");
    int C = in.whole(0, MaxCount, "the number of columns is not valid");
    if (in.failed()) {
        result.damage = in.damage();
        return result;
    }
    if (code == "FOR") C = problemType <= 3 && problemType >= 2 ? 1 : problemType == 5 ? C + 1 : 2;

    // Rows and columns of the data, and the items each row holds, checked against what
    // the file holds before the table is sized.
    int firstRow = 1, lastRow = R, lastColumn = C;
    std::size_t rowTail = 0;
    if (code == "LIN") {
        firstRow = 0;
        rowTail = 8;
    } else if (code == "TRA") {
        lastRow = R + 1;
        lastColumn = C + 1;
    }
    const std::size_t rows =
        lastRow >= firstRow ? static_cast<std::size_t>(lastRow - firstRow + 1) : 0;
    if (in.left() < rows * (4u * static_cast<std::size_t>(lastColumn) + rowTail)) {
        result.damage.reason = "The file ends before its data is complete";
        return result;
    }
    if (code == "FOR" && problemType == 1) {
        const double periods = std::nearbyint(pValue);
        if (periods < 0 || periods > R || periods > C + 10) {
            result.damage.reason = "The number of periods does not fit the data";
            return result;
        }
    }

    p.table.redim(R + 10, C + 10);
    p.rowLabels.assign(static_cast<std::size_t>(R) + 11, std::string());
    p.columnLabels.assign(static_cast<std::size_t>(C) + 11, std::string());
    for (int i = 1; i <= R; ++i)
        p.rowLabels[static_cast<std::size_t>(i)] = std::string(kind->rowStem) + plat::numberText(i);
    p.rowLabels[static_cast<std::size_t>(R) + 1] = "Demand";
    for (int j = 1; j <= C; ++j)
        p.columnLabels[static_cast<std::size_t>(j)] =
            std::string(kind->columnStem) + plat::numberText(j);
    p.columnLabels[static_cast<std::size_t>(C) + 1] = "Supply";

    for (int i = firstRow; i <= lastRow && !in.failed(); ++i) {
        for (int j = 1; j <= lastColumn && !in.failed(); ++j) p.table(i, j) = cell(in);
        if (code != "LIN") continue;
        if (i == 0) {
            for (int group = 0; group < 2; ++group) {
                in.text();
                for (int k = 0; k < 3; ++k) in.number();
            }
            continue;
        }
        std::string sign = in.text();
        const auto first = sign.find_first_not_of(' ');
        sign = first == std::string::npos
                   ? ""
                   : sign.substr(first, sign.find_last_not_of(' ') - first + 1);
        if (!in.failed()) {
            if (sign == "<")
                p.table(i, C + 1) = 1;
            else if (sign == "=")
                p.table(i, C + 1) = 2;
            else if (sign == ">")
                p.table(i, C + 1) = 3;
            else
                in.failAtLine("the constraint sign must be <, = or >");
        }
        for (int k = 0; k < 3; ++k) in.number();
        p.table(i, C + 2) = cell(in);
    }
    if (in.failed()) {
        result.damage = in.damage();
        return result;
    }

    const float pf = static_cast<float>(pValue);
    p.rowCount = static_cast<i16>(R);
    p.columnCount = static_cast<i16>(C);
    if (code == "LIN") {
        p.table(0, 0) = pf;
        p.table(0, C + 1) = 1;
        p.table(0, C + 2) = 1;
        p.columnCount = static_cast<i16>(C + 2);
    } else if (code == "TRA") {
        p.table(0, 0) = 1;
        p.table(0, 1) = 1;
        p.table(0, 2) = 1;
        p.table(1, 0) = 3 - pf;
        p.rowCount = static_cast<i16>(R + 1);
        p.columnCount = static_cast<i16>(C + 1);
    } else if (code == "ASS") {
        p.table(0, 0) = static_cast<float>(qValue) + 1;
        for (int i = 1; i <= R; ++i) p.table(i, C + 1) = 1;
        for (int j = 1; j <= C; ++j) p.table(R + 1, j) = 1;
        p.rowCount = static_cast<i16>(R + 1);
        p.columnCount = static_cast<i16>(C + 1);
    } else { // FOR
        p.modelVariant = 1;
        p.table(1, 0) = pf;
        switch (problemType) {
        case 1: {
            p.table(0, 0) = 2;
            const int periods = static_cast<int>(std::nearbyint(pValue));
            for (int k = 1; k <= periods; ++k) p.table(0, periods + 1 - k) = p.table(k, 2);
            break;
        }
        case 2:
            p.table(0, 0) = 3;
            p.table(1, 3) = static_cast<float>(qValue);
            break;
        case 3:
        case 4: p.table(0, 0) = 5; break;
        default: p.modelVariant = 2; break;
        }
        p.rowCount = static_cast<i16>(R + 2);
        if (problemType <= 3)
            for (int i = 1; i <= R + 2; ++i) p.table(i, 2) = static_cast<float>(i);
    }
    result.problem = std::move(p);
    return result;
}

ImportResult importSiblingBytes(std::string_view bytes, std::string_view moduleCode) {
    if (bytes.size() > datafile::MaxFileBytes) {
        ImportResult result;
        result.damage.reason = "The file is too large to be a data file";
        return result;
    }
    return importSiblingFile(delimited::splitLines(bytes), moduleCode);
}

} // namespace xr::sibling
