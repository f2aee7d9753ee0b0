#pragma once
// What a record codec's Decode gives back: the record, or why the bytes hold none.
#include <optional>
#include <string>

template <typename Record>
struct DecodeResult {
    std::optional<Record> record;  // set when the bytes hold one whole, valid record
    std::string error;             // otherwise what is wrong and at which byte
};
