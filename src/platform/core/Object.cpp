/*
 * Gives objects ids made of a table slot and a generation, so an old id can be told from the
 * slot's present owner. The Object constructor registers and ReleaseHandle or the destructor
 * releases, after which the slot is reused for a later object.
 */
#include "platform/core/Object.h"

namespace engine {

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
size_t liveCount = 0;
}  // namespace

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> table(1);  // slot 0 is never used
    return table;
}

ObjectId HandleTable::Register(Object* object) {
    auto& table = slots();
    uint32_t index;
    if (!FreeSlots().empty()) {
        index = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(table.size());
        table.emplace_back();
    }
    table[index].object = object;
    ++liveCount;
    return {index, table[index].generation};
}

void HandleTable::Release(ObjectId id) {
    auto& table = slots();
    if (id.index == 0 || id.index >= table.size() || table[id.index].generation != id.generation) return;
    table[id.index].object = nullptr;
    // Copies of the old id stop matching from here on, so releasing one again returns early and
    // cannot free the slot's next owner.
    ++table[id.index].generation;
    FreeSlots().push_back(id.index);
    --liveCount;
}

size_t HandleTable::LiveCount() { return liveCount; }

Object::Object() : id_(HandleTable::Register(this)) {}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() {
    // Lets the handle be released ahead of destruction; the destructor's own call then does
    // nothing.
    if (!alive_) return;
    alive_ = false;
    HandleTable::Release(id_);
}

}  // namespace engine
