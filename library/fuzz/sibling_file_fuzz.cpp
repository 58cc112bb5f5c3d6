// libFuzzer target: any bytes read as one of the sibling product's problem files.
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xr::fuzz::readSiblingFile(data, size);
    return 0;
}
