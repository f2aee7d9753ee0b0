#include "platform/content/Event.h"

#include <stdexcept>
#include <string>

#include "platform/content/TypeRegistry.h"

namespace engine {

void Event::Invoke() const {
    // A call may add or remove listeners, or assign the event itself: work on a snapshot.
    std::vector<EventCall> calls = calls_;
    std::vector<std::function<void()>> listeners = listeners_;
    for (const EventCall& call : calls)
        if (Object* target = call.target.get()) call.method->Call(*target, call.argument);
    for (const auto& listener : listeners) listener();
}

void Event::AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void Event::RemoveAllListeners() { listeners_.clear(); }

void Event::AddCall(Object& target, std::string_view method, EventArgument argument) {
    const TypeInfo* type = TypeRegistry::Of(target);
    if (!type) throw std::invalid_argument("the event target's type is not registered");
    const MethodInfo* m = type->FindMethod(method);
    if (!m) throw std::invalid_argument(type->name() + " has no event method '" + std::string(method) + "'");
    static constexpr ArgumentKind kKindOfIndex[] = {ArgumentKind::None, ArgumentKind::Bool, ArgumentKind::Int,
                                                    ArgumentKind::Float, ArgumentKind::String, ArgumentKind::Reference};
    if (kKindOfIndex[argument.index()] != m->argument())
        throw std::invalid_argument(m->name() + " takes " + MethodInfo::KindName(m->argument()));
    if (auto* ref = std::get_if<Ref<Object>>(&argument); ref && ref->get()) {
        const TypeInfo* argType = TypeRegistry::Of(*ref->get());
        if (!argType || !m->referenceType() || !argType->IsA(*m->referenceType()))
            throw std::invalid_argument(m->name() + " takes a reference of another type");
    }
    calls_.push_back({Ref<Object>(&target), m, std::move(argument)});
}

}  // namespace engine
