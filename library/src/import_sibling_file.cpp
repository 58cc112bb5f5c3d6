#include "import_sibling_file.h"

#include <cmath>

#include "data_file_format.h"
#include "platform/numbers.h"

namespace xr::sibling {

namespace {

// One cell of the sibling's files: four numbers, the first the value.
float cell(delimited::ItemReader& in) {
    const double value = in.number();
    for (int i = 0; i < 3; ++i) in.number();
    return static_cast<float>(value);
}

// What every sibling file begins with.
struct Header {
    int problemType = 0; // read by the forecasting import only
    std::string title;
    double p = 0, q = 0;
    int rows = 0, columns = 0;
};

// The grid of data a kind's file holds after its header: rows firstRow..lastRow of
// columns 1..lastColumn, each row followed by `rowTail` more items.
struct DataShape {
    int firstRow = 1, lastRow = 0, lastColumn = 0;
    std::size_t rowTail = 0;
};

// One kind of sibling file: its module, extension and default label stems, and the steps
// that differ from kind to kind.
struct Kind {
    std::string_view code;
    std::string_view extension;
    std::string_view rowStem;
    std::string_view columnStem;
    // The problem's columns once the header is read (the forecasting kinds differ).
    int (*columns)(const Header&);
    DataShape (*shape)(const Header&, int columns);
    // Checks of the header against the data; an empty text when it fits.
    std::string_view (*check)(const Header&, int columns);
    // Reads what follows a row's cells (the linear program's sign and right-hand side).
    void (*rowTail)(delimited::ItemReader&, ImportedProblem&, int row, int columns);
    // The model's options in the table's spare cells and the counts.
    void (*finish)(const Header&, ImportedProblem&, int columns);
};

int fileColumns(const Header& h) {
    return h.columns;
}
int forecastColumns(const Header& h) {
    const int type = h.problemType;
    return type <= 3 && type >= 2 ? 1 : type == 5 ? h.columns + 1 : 2;
}

DataShape plainShape(const Header& h, int columns) {
    return {1, h.rows, columns, 0};
}
DataShape linearShape(const Header& h, int columns) {
    return {0, h.rows, columns, 8};
}
DataShape transportationShape(const Header& h, int columns) {
    return {1, h.rows + 1, columns + 1, 0};
}

std::string_view noCheck(const Header&, int) {
    return {};
}
std::string_view forecastCheck(const Header& h, int columns) {
    if (h.problemType != 1) return {};
    const double periods = std::nearbyint(h.p);
    if (periods < 0 || periods > h.rows || periods > columns + 10)
        return "The number of periods does not fit the data";
    return {};
}

void noRowTail(delimited::ItemReader&, ImportedProblem&, int, int) {}

void linearRowTail(delimited::ItemReader& in, ImportedProblem& p, int row, int columns) {
    if (row == 0) {
        for (int group = 0; group < 2; ++group) {
            in.text();
            for (int k = 0; k < 3; ++k) in.number();
        }
        return;
    }
    std::string sign = in.text();
    const auto first = sign.find_first_not_of(' ');
    sign = first == std::string::npos ? ""
                                      : sign.substr(first, sign.find_last_not_of(' ') - first + 1);
    if (!in.failed()) {
        if (sign == "<")
            p.table(row, columns + 1) = 1;
        else if (sign == "=")
            p.table(row, columns + 1) = 2;
        else if (sign == ">")
            p.table(row, columns + 1) = 3;
        else
            in.failAtLine("the constraint sign must be <, = or >");
    }
    for (int k = 0; k < 3; ++k) in.number();
    p.table(row, columns + 2) = cell(in);
}

void finishLinear(const Header& h, ImportedProblem& p, int C) {
    p.table(0, 0) = static_cast<float>(h.p);
    p.table(0, C + 1) = 1;
    p.table(0, C + 2) = 1;
    p.columnCount = static_cast<i16>(C + 2);
}

void finishTransportation(const Header& h, ImportedProblem& p, int C) {
    p.table(0, 0) = 1;
    p.table(0, 1) = 1;
    p.table(0, 2) = 1;
    p.table(1, 0) = 3 - static_cast<float>(h.p);
    p.rowCount = static_cast<i16>(h.rows + 1);
    p.columnCount = static_cast<i16>(C + 1);
}

void finishAssignment(const Header& h, ImportedProblem& p, int C) {
    const int R = h.rows;
    p.table(0, 0) = static_cast<float>(h.q) + 1;
    for (int i = 1; i <= R; ++i) p.table(i, C + 1) = 1;
    for (int j = 1; j <= C; ++j) p.table(R + 1, j) = 1;
    p.rowCount = static_cast<i16>(R + 1);
    p.columnCount = static_cast<i16>(C + 1);
}

void finishForecasting(const Header& h, ImportedProblem& p, int) {
    const int R = h.rows;
    p.modelVariant = 1;
    p.table(1, 0) = static_cast<float>(h.p);
    switch (h.problemType) {
    case 1: {
        p.table(0, 0) = 2;
        const int periods = static_cast<int>(std::nearbyint(h.p));
        for (int k = 1; k <= periods; ++k) p.table(0, periods + 1 - k) = p.table(k, 2);
        break;
    }
    case 2:
        p.table(0, 0) = 3;
        p.table(1, 3) = static_cast<float>(h.q);
        break;
    case 3:
    case 4: p.table(0, 0) = 5; break;
    default: p.modelVariant = 2; break;
    }
    p.rowCount = static_cast<i16>(R + 2);
    if (h.problemType <= 3)
        for (int i = 1; i <= R + 2; ++i) p.table(i, 2) = static_cast<float>(i);
}

constexpr Kind kinds[] = {
    {"LIN", "lp", "const", "x", fileColumns, linearShape, noCheck, linearRowTail, finishLinear},
    {"TRA", "trn", "Origin", "dest", fileColumns, transportationShape, noCheck, noRowTail,
     finishTransportation},
    {"ASS", "asn", "Origin", "dest", fileColumns, plainShape, noCheck, noRowTail, finishAssignment},
    {"FOR", "fct", "Year", "data", forecastColumns, plainShape, forecastCheck, noRowTail,
     finishForecasting},
};

const Kind* kindOf(std::string_view code) {
    for (const Kind& k : kinds)
        if (k.code == code) return &k;
    return nullptr;
}

bool readHeader(delimited::ItemReader& in, const Kind& kind, Header& h) {
    in.number();
    in.number();
    if (kind.code == "FOR")
        h.problemType = in.whole(1, 5, "the forecasting problem type must be 1 to 5");
    else
        in.number();
    for (int i = 0; i < 6; ++i) in.number();
    h.title = in.text();
    h.p = in.number();
    h.q = in.number();
    h.rows = in.whole(0, MaxCount, "the number of rows is not valid");
    h.columns = in.whole(0, MaxCount, "the number of columns is not valid");
    return !in.failed();
}

void defaultLabels(const Kind& kind, ImportedProblem& p, int R, int C) {
    p.rowLabels.assign(static_cast<std::size_t>(R) + 11, std::string());
    p.columnLabels.assign(static_cast<std::size_t>(C) + 11, std::string());
    for (int i = 1; i <= R; ++i)
        p.rowLabels[static_cast<std::size_t>(i)] = std::string(kind.rowStem) + plat::numberText(i);
    p.rowLabels[static_cast<std::size_t>(R) + 1] = "Demand";
    for (int j = 1; j <= C; ++j)
        p.columnLabels[static_cast<std::size_t>(j)] =
            std::string(kind.columnStem) + plat::numberText(j);
    p.columnLabels[static_cast<std::size_t>(C) + 1] = "Supply";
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
    delimited::ItemReader in(delimited::itemsOf(lines));
    Header h;
    if (!readHeader(in, *kind, h)) {
        result.damage = in.damage();
        return result;
    }
    const int R = h.rows;
    const int C = kind->columns(h);

    // The items the data needs, checked against what the file holds before the table
    // is sized.
    const DataShape shape = kind->shape(h, C);
    const std::size_t rows = shape.lastRow >= shape.firstRow
                                 ? static_cast<std::size_t>(shape.lastRow - shape.firstRow + 1)
                                 : 0;
    if (in.left() < rows * (4u * static_cast<std::size_t>(shape.lastColumn) + shape.rowTail)) {
        result.damage.reason = "The file ends before its data is complete";
        return result;
    }
    if (const std::string_view problem = kind->check(h, C); !problem.empty()) {
        result.damage.reason = std::string(problem);
        return result;
    }

    ImportedProblem p;
    p.title = h.title;
    p.table.redim(R + 10, C + 10);
    defaultLabels(*kind, p, R, C);
    for (int i = shape.firstRow; i <= shape.lastRow && !in.failed(); ++i) {
        for (int j = 1; j <= shape.lastColumn && !in.failed(); ++j) p.table(i, j) = cell(in);
        kind->rowTail(in, p, i, C);
    }
    if (in.failed()) {
        result.damage = in.damage();
        return result;
    }
    p.rowCount = static_cast<i16>(R);
    p.columnCount = static_cast<i16>(C);
    kind->finish(h, p, C);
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
