// Progress records from the data folder: decoding any bytes gives a record or an error, and a
// decoded record encodes to bytes that decode to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/flow/ProgressRecordCodec.h"
#include "game/flow/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DecodeResult<UserData> result = ProgressRecordCodec::Decode({reinterpret_cast<const char*>(data), size});
    if (!result.record) return 0;
    const std::string bytes = ProgressRecordCodec::Encode(*result.record);
    const DecodeResult<UserData> again = ProgressRecordCodec::Decode(bytes);
    if (!again.record || !(*again.record == *result.record)) std::abort();
    return 0;
}
