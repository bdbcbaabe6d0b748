// Reads any bytes as the save file and as an ad file, and any text as the save's scrambled JSON.
#include <cstdint>

#include "foundation/store/save_file.h"
#include "platform/nrbf.h"
#include "tests/fuzz/fuzzed_device.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dwellmix;
    static const FuzzedDevice device;
    constexpr std::string_view kKey = "hmx";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)ReadNrbfString(bytes);
    (void)DecodeSave(std::string(bytes), kKey);
    // Past the envelope, so that the mutations reach the record's reader too.
    (void)DecodeSave(WriteNrbfString(XOROperator(std::string(bytes), kKey)), kKey);
    return 0;
}
