#pragma once
#include "platform/ui/LinearLayoutGroup.h"

namespace engine {

/// Places the children top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
