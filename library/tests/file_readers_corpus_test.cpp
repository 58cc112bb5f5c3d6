// Nasty inputs through the same entry the fuzz targets use, so every build tries them:
// no input crashes, hangs or sizes an array beyond what the file holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fuzz/fuzz_entry.h"

namespace {

std::vector<std::string> nastyInputs() {
    std::vector<std::string> inputs = {
        "",
        std::string(1, '\0'),
        std::string("\x00\x01\x02\xff\xfe\r\n\x1a", 8),
        "\"",
        "\"unclosed\n\"also",
        ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
        "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n",
        "3.31,4,1,0,\"T\"\n32767,32767\n",
        "3.31,4,1,0,\"T\"\n999,999\n",
        "3.31,4,1,0,\"T\"\n-32768,-1\n",
        "3.31,4,1,0,\"T\"\n1E+30,1\n",
        "3.31,4,1,0,\"T\"\nnan,inf\n",
        "3.31,4,1,0,\"T\"\n0x10,0\n",
        "3.31,4,1,0,\"T\"\n0,0\n\"\"\n\"\"\n0\n1\n",      // no end of the cell texts
        "3.31,4,1,0,\"T\"\n0,0\n\"\"\n\"\"\n0\n1\n0,0\n", // a position without its text
        "3.31,4,1,0,\"T\"\n0,0\n\"\"\n\"\"\n0\n1\n-5,-5\n\"x\"\n",
        "3.31,4,1,0,\"T\"\n0,0\n\"\"\n\"\"\n32767\n",
        "3.31,9,1,0,\"T\"\n5,0\n",
        "3.31,17,3,0,\"T\"\n3,20\n",
        "9,9\n1\n0,0,0,0,0,0\n\"t\"\n1,1\n999,999\n",
        "9,9\n1\n0,0,0,0,0,0\n\"t\"\n1e38,1e38\n1,1\n1,0,0,0,\"<\",0,0,0,1,0,0,0\n",
        "9,9\n1\n0,0,0,0,0,0\n\"t\"\n-1e38,0\n2,1\n5,0,0,0\n5,0,0,0\n",
        "9,9\n5\n0,0,0,0,0,0\n\"t\"\n0,0\n2,999\n",
        "9,9\n1\n0,0,0,0,0,0\n\"t\"\n12,0\n12,1\n" + std::string(200, '1') + "\n",
    };
    // A valid file cut short at every length.
    const std::string whole = "3.31,4,1,0,\"T\"\r\n1,1\r\n\"a\"\r\n\"b\"\r\n\"r\"\r\n\"s\"\r\n1\r\n"
                              "1\r\n2\r\n3\r\n4\r\n1,1\r\n\"text\"\r\n-1,-1\r\n\"done\"\r\n";
    for (std::size_t n = 0; n <= whole.size(); ++n) inputs.push_back(whole.substr(0, n));
    return inputs;
}

// Large inputs, tried with fewer modules so the test stays fast.
std::vector<std::string> largeInputs() {
    return {std::string(300000, '9'), std::string(100000, ','), std::string(100000, '\n'),
            "3.31,4,1,0,\"T\"\n999,999\n" + std::string(200000, '\n')};
}

TEST(FileReadersCorpus, NoInputBreaksEitherReader) {
    // A reader that loops on some input shows as the test's time-out.
    int readAsData = 0;
    for (const std::string& input : nastyInputs()) {
        for (int choice = 0; choice < 64; ++choice) {
            std::string bytes = static_cast<char>(choice) + input;
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            readAsData += xr::fuzz::readDataFile(data, bytes.size()) ? 1 : 0;
            xr::fuzz::readSiblingFile(data, bytes.size());
        }
    }
    for (const std::string& input : largeInputs()) {
        for (int choice : {0x00, 0x11, 0x02, 0x13}) {
            std::string bytes = static_cast<char>(choice) + input;
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            xr::fuzz::readDataFile(data, bytes.size());
            xr::fuzz::readSiblingFile(data, bytes.size());
        }
    }
    EXPECT_GT(readAsData, 0); // the whole valid file is read
}

TEST(FileReadersCorpus, FileCutShortIsRefusedUntilItsDataIsComplete) {
    const std::string whole = "3.31,4,1,0,\"T\"\r\n1,1\r\n\"a\"\r\n\"b\"\r\n\"r\"\r\n\"s\"\r\n1\r\n"
                              "1\r\n2\r\n3\r\n4\r\n1,1\r\n\"text\"\r\n-1,-1\r\n\"done\"\r\n";
    xr::datafile::ReadRules rules;
    rules.moduleCode = "FOR";
    rules.withCellTexts = true;
    // A file of this version is complete with its end marker.
    const std::size_t complete = whole.find("done") + 4; // its closing quote may be missing
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const auto r = xr::datafile::readProblemBytes(whole.substr(0, n), rules);
        EXPECT_EQ(r.problem.has_value(), n >= complete) << n;
        if (!r.problem) {
            EXPECT_FALSE(r.damage.reason.empty()) << n;
        }
    }
}

} // namespace
