#pragma once
#include "platform/ui/LinearLayoutGroup.h"

namespace engine {

/// Places the children left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace engine
