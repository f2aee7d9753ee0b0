#include "platform/core/ComponentTypes.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {
// Room for this many asked-for classes in every row from the start, so learning a pair in a
// frame writes into the table instead of growing it.
constexpr size_t kAskedRoom = 256;

uint32_t askedCount = 0;

std::unordered_map<std::type_index, uint32_t>& classes() {
    static std::unordered_map<std::type_index, uint32_t> indices;
    return indices;
}
}  // namespace

uint32_t ComponentTypes::IndexOf(const std::type_info& componentClass) {
    auto [it, added] = classes().try_emplace(std::type_index(componentClass), static_cast<uint32_t>(rows_.size()));
    if (added) rows_.emplace_back(std::max<size_t>(kAskedRoom, askedCount), kUnknown);
    return it->second;
}

uint32_t ComponentTypes::NextAskedId() { return askedCount++; }

void ComponentTypes::Remember(uint32_t classIndex, uint32_t asked, int32_t offset) {
    if (classIndex >= rows_.size()) return;
    std::vector<int32_t>& row = rows_[classIndex];
    if (asked >= row.size()) row.resize(asked + 1, kUnknown);
    row[asked] = offset;
}

}  // namespace engine
