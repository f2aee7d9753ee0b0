/*
 * Runs and edits the two lists of an event: calls described by content and listeners added by
 * code. Invoke holds both lists while it runs, and each change goes through Editable, which first
 * replaces a list that is held elsewhere. AddCall checks method and argument before storing an
 * entry, so Invoke can pass them on unchecked.
 */
#include "platform/content/Event.h"

#include <stdexcept>
#include <string>

#include "platform/content/TypeRegistry.h"

namespace engine {

namespace {
/// The list itself when nobody else holds it, else a copy of it put in its place.
template <class T>
std::vector<T>& Editable(std::shared_ptr<std::vector<T>>& list) {
    // Copied events share their lists as well, so this also keeps a change to one event from
    // showing in the other.
    if (list.use_count() > 1) list = std::make_shared<std::vector<T>>(*list);
    return *list;
}
}  // namespace

void Event::Invoke() const {
    // A call may add or remove listeners, or assign the event itself: it runs the lists as they were.
    const std::shared_ptr<const std::vector<EventCall>> calls = calls_;
    const std::shared_ptr<const std::vector<std::function<void()>>> listeners = listeners_;
    for (const EventCall& call : *calls)
        if (Object* target = call.target.get()) call.method->Call(*target, call.argument);
    for (const auto& listener : *listeners) listener();
}

void Event::AddListener(std::function<void()> listener) { Editable(listeners_).push_back(std::move(listener)); }

void Event::RemoveAllListeners() { Editable(listeners_).clear(); }

void Event::SetCalls(std::vector<EventCall> calls) { Editable(calls_) = std::move(calls); }

void Event::AddCall(Object& target, std::string_view method, EventArgument argument) {
    const TypeInfo* type = TypeRegistry::Of(target);
    if (!type) throw std::invalid_argument("the event target's type is not registered");
    const MethodInfo* m = type->FindMethod(method);
    if (!m) throw std::invalid_argument(type->name() + " has no event method '" + std::string(method) + "'");
    // The order must follow the alternatives of EventArgument. An int argument has index 2 and
    // yields Int, so it is refused by a method that takes a float; nothing is converted.
    static constexpr ArgumentKind kKindOfIndex[] = {ArgumentKind::None, ArgumentKind::Bool, ArgumentKind::Int,
                                                    ArgumentKind::Float, ArgumentKind::String, ArgumentKind::Reference};
    if (kKindOfIndex[argument.index()] != m->argument())
        throw std::invalid_argument(m->name() + " takes " + MethodInfo::KindName(m->argument()));
    // A null reference skips the type check and fits any method that takes a reference.
    if (auto* ref = std::get_if<Ref<Object>>(&argument); ref && ref->get()) {
        const TypeInfo* argType = TypeRegistry::Of(*ref->get());
        if (!argType || !m->referenceType() || !argType->IsA(*m->referenceType()))
            throw std::invalid_argument(m->name() + " takes a reference of another type");
    }
    Editable(calls_).push_back({Ref<Object>(&target), m, std::move(argument)});
}

}  // namespace engine
