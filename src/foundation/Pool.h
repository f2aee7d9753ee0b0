#pragma once
// Pool<T>: hands out copies of a template component for reuse. An entity is free while its object
// is not active in the hierarchy; the pool neither shows nor hides entities: callers show one to
// take it and hide it to give it back. A concrete pool is registered under its own content name in
// its library's list of types:
//
//   class DropPool : public Pool<Drop> {};
//   RegisterType<DropPool, engine::Behaviour>("DropPool");
#include <vector>

#include "platform/content/Instantiate.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

template <class T>
class Pool : public engine::Behaviour {
public:
    engine::Ref<T> prefab;               /// The template new entities are copied from.
    std::vector<engine::Ref<T>> pool;    // every entity made, in creation order

    /// The first entity whose object is not active in the hierarchy, else a new copy of prefab
    /// under the pool's own object; none without a prefab.
    T* GetEntity() {
        for (const engine::Ref<T>& entity : pool)
            if (entity && !entity->sceneObject().activeInHierarchy()) return entity.get();
        if (!prefab) return nullptr;
        T& made = engine::Instantiate(*prefab, &sceneObject());
        pool.push_back(&made);
        return &made;
    }

    template <class P>
    static void Reflect(engine::TypeBuilder<P>& t) {
        t.Field("prefab", &Pool::prefab);
    }
};
