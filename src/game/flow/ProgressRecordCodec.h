#pragma once
// The progress file's bytes: one UserData object as an MS-NRBF binary serialization stream.
// Writing produces one fixed layout. Reading is strict about structure (every length checked,
// nothing after the end) and tolerant about names, since other writers of the format name the
// library, the class and the members slightly differently.
#include <cstddef>
#include <string>
#include <string_view>

#include "game/flow/DecodeResult.h"

class UserData;

class ProgressRecordCodec {
public:
    // Written into every record; it must never change, because stored records carry it.
    static constexpr std::string_view LibraryName = "PullPour, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::size_t MaxStringLength = 1024;  // longest name a record may hold, in bytes

    static std::string Encode(const UserData& record);             // header, library, class, both counters, end
    static DecodeResult<UserData> Decode(std::string_view bytes);  // the record, or what is wrong at which byte
};
