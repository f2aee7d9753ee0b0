/*
 * Maps each position to the spelling of its enumerator, as string literals the caller need not
 * free.
 */
#include "platform/sdk/AdPosition.h"

namespace engine {

const char* AdPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft: return "TopLeft";
        case AdPosition::TopCenter: return "TopCenter";
        case AdPosition::TopRight: return "TopRight";
        case AdPosition::CenterLeft: return "CenterLeft";
        case AdPosition::Center: return "Center";
        case AdPosition::CenterRight: return "CenterRight";
        case AdPosition::BottomLeft: return "BottomLeft";
        case AdPosition::BottomCenter: return "BottomCenter";
        case AdPosition::BottomRight: return "BottomRight";
    }
    // Reached just by a value outside the enumerators, such as a cast integer, which then reads as
    // bottom centre.
    return "BottomCenter";
}

}  // namespace engine
