#pragma once
// Base of everything a Ref<T> can name: scene objects and components. Each carries a
// generation-checked id from one process-wide handle table, so a handle to a destroyed object
// reads null instead of dangling.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;       // 0 is "none"
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }
    bool IsDestroyed() const { return !alive_; }  // true from the moment Destroy is called

protected:
    Object();

private:
    friend class Runtime;
    void ReleaseHandle();  // handles read null from now on; the memory lives until deleted

    ObjectId id_;
    bool alive_ = true;
};

/// The process-wide table behind Ref<T>.
class HandleTable {
public:
    static ObjectId Register(Object* object);
    static void Release(ObjectId id);
    static Object* Resolve(ObjectId id) {
        if (id.index == 0 || id.index >= slots().size()) return nullptr;
        const Slot& s = slots()[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
};

}  // namespace engine
