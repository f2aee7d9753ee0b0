#pragma once
// The paid value that the second advert SDK reports for an advert.
#include <cstdint>
#include <string>

namespace engine {

enum class GmaPrecisionType { Unknown, Estimated, PublisherProvided, Precise };

struct GmaAdValue {
    int64_t value = 0;                                   /// Micro-units of currencyCode.
    GmaPrecisionType precision = GmaPrecisionType::Unknown;
    std::string currencyCode;
};

const char* GmaPrecisionTypeName(GmaPrecisionType precision);  // "Unknown", "Estimated", "PublisherProvided", "Precise"

}  // namespace engine
