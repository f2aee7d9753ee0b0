/*
 * Maps a precision to fixed text; Unknown and any value outside the enum leave the switch and
 * share the final return.
 */
#include "platform/sdk/GmaAdValue.h"

namespace engine {

const char* GmaPrecisionTypeName(GmaPrecisionType precision) {
    switch (precision) {
        case GmaPrecisionType::Estimated: return "Estimated";
        case GmaPrecisionType::PublisherProvided: return "PublisherProvided";
        case GmaPrecisionType::Precise: return "Precise";
        case GmaPrecisionType::Unknown: break;
    }
    return "Unknown";
}

}  // namespace engine
