/*
 * Turns member pointers into FieldInfo and MethodInfo entries that can be used without knowing the
 * C++ type. A class's Reflect chains calls on a TypeBuilder, and each call appends one entry to
 * the TypeInfo behind it. Field entries reach the member or property through a void pointer and
 * leave the conversion to ValueCodec, while method entries hold a lambda that unpacks an
 * EventArgument and makes the call. RegisterType runs the builder for objects and components at
 * registration; RecordType runs it for a record when its table is first asked for.
 */
#pragma once
// TypeBuilder<T>: what a class's static Reflect lists — its content fields and its event
// methods, by name:
//
//   static void Reflect(engine::TypeBuilder<Level>& t) {
//       t.Field("chooseObjs", &Level::chooseObjs).Method("_finishPlay", &Level::_finishPlay);
//   }
//
// Field: a data member of any type ValueCodec supports (members of base classes too).
// Property: a getter/setter pair, for state a class keeps private (`Behaviour.enabled`).
// Method: an event-callable member function taking nothing or one bool, int, float,
// std::string, Ref<U> or U* (U an object or component type); its result is ignored.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/content/TypeInfo.h"
#include "platform/content/ValueCodec.h"
#include "platform/content/ValueError.h"

namespace engine {

namespace detail {

// With a remap, other is first copied into a fresh value so that its references point into the
// copied tree. Without that step a copy would seem to differ from its original merely because each
// refers to objects of its own tree.
template <class V>
bool ValuesMatch(const V& value, const V& other, const CopyContext* remap) {
    if (!remap) return ValueCodec<V>::Equal(value, other);
    V seen{};
    ValueCodec<V>::Copy(seen, other, *remap);
    return ValueCodec<V>::Equal(value, seen);
}

// The baseline goes through the same remapping as in ValuesMatch before the codec compares against
// it, so a field judged equal there is not written here as a difference.
template <class V>
Json WriteOver(const V& value, const V& baseline, const CopyContext* remap, WriteContext& context) {
    if (!remap) return ValueCodec<V>::Write(value, baseline, context);
    V seen{};
    ValueCodec<V>::Copy(seen, baseline, *remap);
    return ValueCodec<V>::Write(value, seen, context);
}

// T is the class whose Reflect lists the field and M the class that declares the member, which may
// be a base of T.
template <class T, class M, class V>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, V M::*member) : FieldInfo(std::move(name)), member_(member) {}
    void Read(void* owner, const Json& value, ReadContext& context) const override {
        ValueCodec<V>::Read(Of(owner), value, context);
    }
    Json Write(const void* owner, const void* baseline, const CopyContext* remap, WriteContext& context) const override {
        return WriteOver(Of(owner), Of(baseline), remap, context);
    }
    void Copy(void* to, const void* from, const CopyContext& remap) const override {
        ValueCodec<V>::Copy(Of(to), Of(from), remap);
    }
    bool Matches(const void* owner, const void* other, const CopyContext* remap) const override {
        return ValuesMatch(Of(owner), Of(other), remap);
    }

private:
    // The void pointer must have been made from a T*, because the cast back adjusts nothing; the
    // step to a base M happens afterwards, when member_ is applied. For objects, the cast stored
    // by RegisterType gives such a pointer.
    V& Of(void* owner) const { return static_cast<T*>(owner)->*member_; }
    const V& Of(const void* owner) const { return static_cast<const T*>(owner)->*member_; }
    V M::*member_;
};

// The codec works on a local V here, never on the object's own state, so a change takes effect
// only through the setter.
template <class T, class V>
class PropertyField final : public FieldInfo {
public:
    PropertyField(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set)
        : FieldInfo(std::move(name)), get_(std::move(get)), set_(std::move(set)) {}
    void Read(void* owner, const Json& value, ReadContext& context) const override {
        T& t = *static_cast<T*>(owner);
        // Starting from the present value lets a codec that reads just part of it keep the rest.
        V v = get_(t);
        ValueCodec<V>::Read(v, value, context);
        try {
            set_(t, std::move(v));
        } catch (const std::invalid_argument& e) {  // a setter refusing the value, such as a zero-size box
            // As a ValueError the refusal can pick up the key and index path on its way out, like
            // other content errors.
            throw ValueError(e.what());
        }
    }
    Json Write(const void* owner, const void* baseline, const CopyContext* remap, WriteContext& context) const override {
        return WriteOver(Get(owner), Get(baseline), remap, context);
    }
    void Copy(void* to, const void* from, const CopyContext& remap) const override {
        // The destination's old value plays no part, and the setter runs with whatever side
        // effects it has. An exception from it passes through unconverted, unlike in Read.
        V v{};
        ValueCodec<V>::Copy(v, Get(from), remap);
        set_(*static_cast<T*>(to), std::move(v));
    }
    bool Matches(const void* owner, const void* other, const CopyContext* remap) const override {
        return ValuesMatch(Get(owner), Get(other), remap);
    }

private:
    V Get(const void* owner) const { return get_(*static_cast<const T*>(owner)); }
    std::function<V(const T&)> get_;
    std::function<void(T&, V)> set_;
};

// The primary template has no definition, so listing a method with an unsupported parameter type
// fails to compile.
template <class A> struct ArgumentOf;
template <> struct ArgumentOf<bool> { static constexpr ArgumentKind kind = ArgumentKind::Bool; using Target = void; };
template <> struct ArgumentOf<int> { static constexpr ArgumentKind kind = ArgumentKind::Int; using Target = void; };
template <> struct ArgumentOf<float> { static constexpr ArgumentKind kind = ArgumentKind::Float; using Target = void; };
template <> struct ArgumentOf<std::string> { static constexpr ArgumentKind kind = ArgumentKind::String; using Target = void; };
template <class U> struct ArgumentOf<engine::Ref<U>> { static constexpr ArgumentKind kind = ArgumentKind::Reference; using Target = U; };
template <class U> struct ArgumentOf<U*> { static constexpr ArgumentKind kind = ArgumentKind::Reference; using Target = U; };

template <class A>
decltype(auto) ArgumentValue(const EventArgument& argument) {
    using Plain = std::remove_cvref_t<A>;
    using Info = ArgumentOf<Plain>;
    if constexpr (Info::kind == ArgumentKind::Reference) {
        // References are stored as Ref<Object> whatever the parameter's class. The downcast is
        // unchecked, so the target must already be of that class; ReadArgument hands the method's
        // reference type to the resolver for this reason. A null target stays null.
        Object* target = std::get<engine::Ref<Object>>(argument).get();
        return Plain(static_cast<typename Info::Target*>(target));
    } else {
        // Yields a reference into the argument, so a string is not copied at this point. std::get
        // throws std::bad_variant_access if the argument holds another kind than the method
        // declares.
        return std::get<Plain>(argument);
    }
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type_(type) {}

    template <class M, class V>
    TypeBuilder& Field(std::string name, V M::*member) {
        static_assert(std::is_base_of_v<M, T>, "the field must be a member of this class or a base of it");
        type_.AddField(std::make_unique<detail::MemberField<T, M, V>>(std::move(name), member));
        return *this;
    }

    template <class Get, class Set>
    TypeBuilder& Property(std::string name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        // V is the getter's result without const or reference, so a getter returning const
        // std::string& is stored as one returning a copy. std::invoke accepts both member function
        // pointers and callables that take the object first.
        type_.AddField(std::make_unique<detail::PropertyField<T, V>>(
            std::move(name), [get](const T& t) -> V { return std::invoke(get, t); },
            [set](T& t, V v) { std::invoke(set, t, std::move(v)); }));
        return *this;
    }

    template <class M, class R, class... A>
    TypeBuilder& Method(std::string name, R (M::*method)(A...)) {
        return AddMethod<M, A...>(std::move(name), method);
    }
    template <class M, class R, class... A>
    TypeBuilder& Method(std::string name, R (M::*method)(A...) const) {
        return AddMethod<M, A...>(std::move(name), method);
    }

private:
    template <class M, class... A, class F>
    TypeBuilder& AddMethod(std::string name, F method) {
        static_assert(std::is_base_of_v<M, T> && std::is_base_of_v<Object, T>,
                      "event methods belong to an object or component class");
        static_assert(sizeof...(A) <= 1, "an event method takes no argument or one");
        if constexpr (sizeof...(A) == 0) {
            type_.AddMethod(std::make_unique<MethodInfo>(
                std::move(name), ArgumentKind::None, typeid(void),
                [method](Object& target, const EventArgument&) { (static_cast<T&>(target).*method)(); }));
        } else {
            using Info = detail::ArgumentOf<std::remove_cvref_t<A>...>;
            // The pack holds exactly one type in this branch, which is why it can be expanded into
            // ArgumentOf. The cast to T is unchecked too: the method must have been looked up on
            // the target's own class, as ReadCall does.
            type_.AddMethod(std::make_unique<MethodInfo>(
                std::move(name), Info::kind, typeid(typename Info::Target),
                [method](Object& target, const EventArgument& argument) {
                    (static_cast<T&>(target).*method)(detail::ArgumentValue<A...>(argument));
                }));
        }
        return *this;
    }

    TypeInfo& type_;
};

/// The field table of a record type, built from its Reflect on first use.
template <ContentRecord R>
const TypeInfo& RecordType() {
    // One table per record type, built once. The definition sets no base, so a record's own fields
    // are its whole table, and inherited members count only if its Reflect lists them.
    static const std::unique_ptr<TypeInfo> type = [] {
        TypeInfo::Definition def;
        def.kind = TypeInfo::Kind::Record;
        def.type = typeid(R);
        auto t = std::make_unique<TypeInfo>(std::move(def));
        TypeBuilder<R> builder(*t);
        R::Reflect(builder);
        return t;
    }();
    return *type;
}

}  // namespace engine
