// libFuzzer target: any bytes read as a problem data file.
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xr::fuzz::readDataFile(data, size);
    return 0;
}
