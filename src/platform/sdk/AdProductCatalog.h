#pragma once
// The made-up products the simulated networks advertise; none is a real brand.
#include <span>

#include "platform/sdk/AdCreative.h"

namespace engine {

std::span<const AdProduct> AdProductCatalog();

}  // namespace engine
