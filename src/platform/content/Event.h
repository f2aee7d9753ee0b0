#pragma once
// Event: a parameterless callback list configured in content. Each content entry names a target
// (an object or a component), an event method registered for the target's type and an optional
// static argument:
//
//   "onFinish": [{"target": "@door", "method": "SetActive", "arg": false},
//                {"target": "@level/Level", "method": "_finishPlay"}]
//
// Invoke() calls the content entries in order, then the code listeners in the order they were
// added. A target that no longer exists is skipped.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/content/MethodInfo.h"
#include "platform/core/Ref.h"

namespace engine {

struct EventCall {
    Ref<Object> target;
    const MethodInfo* method = nullptr;  // registered for the target's type or a base of it
    EventArgument argument;              // matches the method's argument kind
    bool operator==(const EventCall& other) const {
        return target.id() == other.target.id() && method == other.method && argument == other.argument;
    }
};

class Event {
public:
    void Invoke() const;                                   // content entries, then listeners; gone targets skipped
    void AddListener(std::function<void()> listener);      // run-time wiring: neither saved nor copied by Instantiate
    void RemoveAllListeners();                             // code listeners only; content entries stay
    /// A content entry made by code (authoring); throws std::invalid_argument for a method the
    /// target's type does not have or an argument of the wrong kind.
    void AddCall(Object& target, std::string_view method, EventArgument argument = {});
    const std::vector<EventCall>& calls() const { return *calls_; }
    void SetCalls(std::vector<EventCall> calls);  // checked entries, for the content codecs

private:
    // Invoke holds the lists it started with, without copying them, so a raise allocates nothing;
    // a list that a raise holds is copied before it changes (Editable).
    std::shared_ptr<std::vector<EventCall>> calls_ = std::make_shared<std::vector<EventCall>>();
    std::shared_ptr<std::vector<std::function<void()>>> listeners_ = std::make_shared<std::vector<std::function<void()>>>();
};

}  // namespace engine
