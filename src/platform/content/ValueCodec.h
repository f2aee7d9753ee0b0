/*
 * Converts typed fields to and from JSON, and copies and compares them, through one static
 * interface picked at compile time by the field's type. The specialisations are thin: they hand
 * the work to functions in detail, while a vector runs its element type's codec on each element
 * and a record goes through its registered TypeInfo. The context argument supplies what the value
 * alone lacks, such as how a reference is looked up, spelled or remapped. Write also receives a
 * baseline value, which Vec3 and records pass on and the other codecs ignore. Failures are
 * ValueErrors, which the vector codec labels with the element's index on their way out.
 */
#pragma once
// ValueCodec<V>: how a field of C++ type V is read from JSON, written, copied (references
// remapped into a copied tree) and compared. Content forms:
//
//   bool            true
//   int             3
//   float           0.5, also "Infinity" and "-Infinity"
//   std::string     "text"
//   Vec2            [x, y]
//   Vec3            [x, y] (z kept) or [x, y, z]
//   Color           "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels 0..1
//   LayerMask       a number, or an array of layer numbers and names: ["Default", 9]
//   enum            a registered name ("Dynamic") or a number
//   Ref<T>          "@id", "@id/Child/Path", "@id/Type", "template:path", or null
//   Asset<T>        "art/kettle.svg" (under the content root), or null
//   Template        "template:prefabs/kettle", or null
//   AnimationCurve  [[time, value], [time, value, inTangent, outTangent], ...]
//   Event           [{"target": "@door", "method": "SetActive", "arg": false}, ...]
//   record          {"field": value, ...}, keys left out keep their value
//   std::vector<E>  [e, e, ...]
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/ContentJson.h"
#include "platform/content/EnumNames.h"
#include "platform/content/Event.h"
#include "platform/content/Template.h"
#include "platform/content/TypeInfo.h"
#include "platform/content/ValueContext.h"
#include "platform/content/ValueError.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

// A declaration is enough here, because the concept below only names a reference to it.
template <class T> class TypeBuilder;

/// An object's layer in content: a number 0..31 or a layer name; written as the name when the
/// layer has one.
struct ObjectLayer {
    int value = 0;
    bool operator==(const ObjectLayer&) const = default;
};

/// A struct with its own `static void Reflect(TypeBuilder<R>&)` that is not an object.
template <class R>
concept ContentRecord = !std::is_base_of_v<Object, R> && requires(TypeBuilder<R>& b) { R::Reflect(b); };

// Objects are kept out by the concept above even if they have a Reflect: a field points at an
// object through Ref<T> and does not embed one.
template <ContentRecord R> const TypeInfo& RecordType();  // defined in TypeBuilder.h

namespace detail {
// Never returns, so a caller can use it as a guard and carry on below as if the JSON had the right
// form.
[[noreturn]] void Expected(const char* what, const Json& got);  // throws ValueError "expected X, got Y"
std::string TypeNameOf(std::type_index type);                    // demangled C++ name
const TypeInfo& RequireType(std::type_index type);               // ValueError when not registered

bool ReadBool(const Json& j);
int ReadInt(const Json& j);
float ReadFloat(const Json& j);
Json WriteFloat(float v);
std::string ReadString(const Json& j);
Vec2 ReadVec2(const Json& j);
Json WriteVec2(Vec2 v);
// Needs the current value because the [x, y] form says nothing about z.
Vec3 ReadVec3(const Json& j, Vec3 current);
Json WriteVec3(Vec3 v, Vec3 baseline);
Color ReadColor(const Json& j);
Json WriteColor(Color c);
LayerMask ReadLayerMask(const Json& j);
Json WriteLayerMask(LayerMask m);
int ReadLayer(const Json& j);
Json WriteLayer(int layer);
AnimationCurve ReadCurve(const Json& j);
Json WriteCurve(const AnimationCurve& c);
long long ReadEnumNumber(const Json& j);  // a number; names are handled by the enum's codec

Object* ReadReference(const Json& j, const TypeInfo& wanted, ReadContext& context);  // null for null
Json WriteReference(bool set, const Object* target, const TypeInfo* wanted, WriteContext& context);  // set: was given a target
Template ReadTemplate(const Json& j, ReadContext& context);
// Gives two results: the asset with its type erased, and its path through the reference parameter.
// The caller must cast back to the same type it passed in.
std::shared_ptr<const void> ReadAsset(const Json& j, std::type_index type, std::string& path, ReadContext& context);

void ReadEvent(Event& e, const Json& j, ReadContext& context);
Json WriteEvent(const Event& e, WriteContext& context);
void CopyEvent(Event& to, const Event& from, const CopyContext& remap);

void ReadRecord(const TypeInfo& type, void* record, const Json& j, ReadContext& context);
Json WriteRecord(const TypeInfo& type, const void* record, const void* baseline, WriteContext& context);
void CopyRecord(const TypeInfo& type, void* to, const void* from, const CopyContext& remap);
bool RecordsMatch(const TypeInfo& type, const void* a, const void* b);
}  // namespace detail

template <class V>
struct ValueCodec {
    // The condition depends on V, so it fails only when some field really uses the unspecialised
    // template. A condition that did not depend on V could stop the header itself from compiling.
    static_assert(sizeof(V) == 0,
                  "not a content field type: use bool, int, float, std::string, Vec2, Vec3, Color, LayerMask, an enum, "
                  "Ref<T>, Asset<T>, Template, AnimationCurve, Event, a record with Reflect, or a std::vector of these");
};

/// Copy and compare for values that hold no references.
template <class V>
struct PlainCodec {
    // The context is ignored, so a type that holds references must not inherit this, or its copy
    // would still point into the source tree.
    static void Copy(V& to, const V& from, const CopyContext&) { to = from; }
    // Uses the type's own ==, so floats are compared exactly: 0.0 equals -0.0, and NaN is unequal
    // even to itself.
    static bool Equal(const V& a, const V& b) { return a == b; }
};

template <> struct ValueCodec<bool> : PlainCodec<bool> {
    // As in the other codecs that assign a returned value, the field changes only after the reader
    // has returned, so a ValueError leaves the old value in place.
    static void Read(bool& v, const Json& j, ReadContext&) { v = detail::ReadBool(j); }
    static Json Write(const bool& v, const bool&, WriteContext&) { return v; }
};
template <> struct ValueCodec<int> : PlainCodec<int> {
    static void Read(int& v, const Json& j, ReadContext&) { v = detail::ReadInt(j); }
    static Json Write(const int& v, const int&, WriteContext&) { return v; }
};
template <> struct ValueCodec<float> : PlainCodec<float> {
    static void Read(float& v, const Json& j, ReadContext&) { v = detail::ReadFloat(j); }
    // Goes through a helper because JSON numbers cannot express infinity, which is spelled as a
    // string instead.
    static Json Write(const float& v, const float&, WriteContext&) { return detail::WriteFloat(v); }
};
template <> struct ValueCodec<std::string> : PlainCodec<std::string> {
    static void Read(std::string& v, const Json& j, ReadContext&) { v = detail::ReadString(j); }
    static Json Write(const std::string& v, const std::string&, WriteContext&) { return v; }
};
template <> struct ValueCodec<Vec2> : PlainCodec<Vec2> {
    static void Read(Vec2& v, const Json& j, ReadContext&) { v = detail::ReadVec2(j); }
    static Json Write(const Vec2& v, const Vec2&, WriteContext&) { return detail::WriteVec2(v); }
};
template <> struct ValueCodec<Vec3> : PlainCodec<Vec3> {
    // Passes the old value in so that a missing z survives: reading [1, 2] over (5, 6, 7) gives
    // (1, 2, 7).
    static void Read(Vec3& v, const Json& j, ReadContext&) { v = detail::ReadVec3(j, v); }
    static Json Write(const Vec3& v, const Vec3& baseline, WriteContext&) { return detail::WriteVec3(v, baseline); }
};
template <> struct ValueCodec<Color> : PlainCodec<Color> {
    static void Read(Color& v, const Json& j, ReadContext&) { v = detail::ReadColor(j); }
    static Json Write(const Color& v, const Color&, WriteContext&) { return detail::WriteColor(v); }
};
template <> struct ValueCodec<LayerMask> : PlainCodec<LayerMask> {
    static void Read(LayerMask& v, const Json& j, ReadContext&) { v = detail::ReadLayerMask(j); }
    static Json Write(const LayerMask& v, const LayerMask&, WriteContext&) { return detail::WriteLayerMask(v); }
};
// The wrapper struct is what selects this codec. A bare int field would go to ReadInt and lose the
// layer names.
template <> struct ValueCodec<ObjectLayer> : PlainCodec<ObjectLayer> {
    static void Read(ObjectLayer& v, const Json& j, ReadContext&) { v.value = detail::ReadLayer(j); }
    static Json Write(const ObjectLayer& v, const ObjectLayer&, WriteContext&) { return detail::WriteLayer(v.value); }
};
template <> struct ValueCodec<AnimationCurve> : PlainCodec<AnimationCurve> {
    static void Read(AnimationCurve& v, const Json& j, ReadContext&) { v = detail::ReadCurve(j); }
    static Json Write(const AnimationCurve& v, const AnimationCurve&, WriteContext&) { return detail::WriteCurve(v); }
};
template <> struct ValueCodec<Template> : PlainCodec<Template> {
    static void Read(Template& v, const Json& j, ReadContext& context) { v = detail::ReadTemplate(j, context); }
    static Json Write(const Template& v, const Template&, WriteContext&) {
        // An empty path stands for no template and becomes null. Otherwise the prefix is put back,
        // so prefabs/kettle is written as "template:prefabs/kettle".
        return v.path().empty() ? Json(nullptr) : Json("template:" + v.path());
    }
};

template <class E>
    requires std::is_enum_v<E>
struct ValueCodec<E> : PlainCodec<E> {
    static void Read(E& v, const Json& j, ReadContext&) {
        // A string is treated as a name only and never as digits, so text that Parse does not know
        // is an error. The list of choices is added only when the enum has names to list.
        if (j.is_string()) {
            auto parsed = EnumNames<E>::Parse(j.get<std::string>());
            if (!parsed)
                throw ValueError("unknown value " + j.dump() +
                                 (EnumNames<E>::HasNames() ? "; expected one of " + EnumNames<E>::List() : std::string()));
            v = *parsed;
            return;
        }
        E value = static_cast<E>(detail::ReadEnumNumber(j));
        // An enum with registered names accepts only the numbers that have one: with names for 0,
        // 1 and 2, the number 3 is refused. An enum without names has nothing to check against and
        // takes the number as it is.
        if (EnumNames<E>::HasNames() && !EnumNames<E>::NameOf(value))
            throw ValueError("no value numbered " + j.dump() + "; expected one of " + EnumNames<E>::List());
        v = value;
    }
    static Json Write(const E& v, const E&, WriteContext&) {
        // NameOf gives null for a value without a name, which then falls through to the plain
        // number.
        if (const std::string* name = EnumNames<E>::NameOf(v)) return *name;
        return static_cast<long long>(v);
    }
};

template <class T>
struct ValueCodec<Ref<T>> {
    static void Read(Ref<T>& v, const Json& j, ReadContext& context) {
        // RequireType runs even when the JSON is null, so an unregistered T is an error for any
        // content. The static_cast checks nothing at run time; it relies on ReadReference
        // returning an object that fits the wanted type, or null.
        v = Ref<T>(static_cast<T*>(detail::ReadReference(j, detail::RequireType(typeid(T)), context)));
    }
    static Json Write(const Ref<T>& v, const Ref<T>&, WriteContext& context) {
        // IsSet() goes along with get() so that the writer can tell a reference that was never
        // given a target from one that was given a target but now yields null.
        return detail::WriteReference(v.IsSet(), v.get(), &detail::RequireType(typeid(T)), context);
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyContext& remap) {
        // A target inside the copied tree becomes its copy, while an outside target or null stays
        // as it is. The cast back to T relies on a copy having the same class as its source.
        to = Ref<T>(static_cast<T*>(remap.Remap(from.get())));
    }
    // Compares ids, so neither target has to be looked up.
    static bool Equal(const Ref<T>& a, const Ref<T>& b) { return a.id() == b.id(); }
};

template <class T>
struct ValueCodec<Asset<T>> : PlainCodec<Asset<T>> {
    static void Read(Asset<T>& v, const Json& j, ReadContext& context) {
        std::string path;
        // Must be a statement of its own before the Asset is built, because it fills path, which
        // the next line moves from. Passing typeid(T) is what justifies the later cast from const
        // void, and that cast shares ownership with the loaded pointer.
        auto value = detail::ReadAsset(j, typeid(T), path, context);
        v = Asset<T>(std::move(path), std::static_pointer_cast<const T>(value));
    }
    static Json Write(const Asset<T>& v, const Asset<T>&, WriteContext&) {
        return v.path().empty() ? Json(nullptr) : Json(v.path());
    }
};

template <> struct ValueCodec<Event> {
    static void Read(Event& v, const Json& j, ReadContext& context) { detail::ReadEvent(v, j, context); }
    static Json Write(const Event& v, const Event&, WriteContext& context) { return detail::WriteEvent(v, context); }
    // Calls can name target objects, so an event needs remapping and cannot use PlainCodec.
    static void Copy(Event& to, const Event& from, const CopyContext& remap) { detail::CopyEvent(to, from, remap); }
    static bool Equal(const Event& a, const Event& b) { return a.calls() == b.calls(); }
};

template <ContentRecord R>
struct ValueCodec<R> {
    // Reads into the existing record instead of a fresh one, which is how keys left out keep their
    // value.
    static void Read(R& v, const Json& j, ReadContext& context) { detail::ReadRecord(RecordType<R>(), &v, j, context); }
    static Json Write(const R& v, const R& baseline, WriteContext& context) {
        return detail::WriteRecord(RecordType<R>(), &v, &baseline, context);
    }
    static void Copy(R& to, const R& from, const CopyContext& remap) { detail::CopyRecord(RecordType<R>(), &to, &from, remap); }
    static bool Equal(const R& a, const R& b) { return detail::RecordsMatch(RecordType<R>(), &a, &b); }
};

template <class E>
struct ValueCodec<std::vector<E>> {
    // Elements are read into a fresh value each, so a vector starts from defaults, not from
    // the elements it had.
    static void Read(std::vector<E>& v, const Json& j, ReadContext& context) {
        if (!j.is_array()) detail::Expected("an array", j);
        // Elements gather in a separate vector that replaces v only at the end, so a bad element
        // leaves the field untouched.
        std::vector<E> out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            E element{};
            try {
                ValueCodec<E>::Read(element, j[i], context);
            } catch (ValueError& e) {
                // Each level puts its part in front as the error unwinds: in a vector of vectors
                // the inner level adds "[1]", then the outer "[0]", giving "[0][1]". The bare
                // throw passes on this same error object with the path it has gained.
                e.Prefix("[" + std::to_string(i) + "]");
                throw;
            }
            out.push_back(std::move(element));
        }
        v = std::move(out);
    }
    static Json Write(const std::vector<E>& v, const std::vector<E>&, WriteContext& context) {
        // Starts as an array so that an empty vector is written as [], which Read accepts; it
        // would refuse null.
        Json out = Json::array();
        // Elements are written against a default value, not the baseline's elements, because Read
        // also starts each one from E{}. Whatever a record leaves out must match that starting
        // point to read back the same.
        const E fresh{};
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                out.push_back(ValueCodec<E>::Write(v[i], fresh, context));
            } catch (ValueError& e) {
                e.Prefix("[" + std::to_string(i) + "]");
                throw;
            }
        }
        return out;
    }
    static void Copy(std::vector<E>& to, const std::vector<E>& from, const CopyContext& remap) {
        std::vector<E> out;
        out.reserve(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            E element{};
            // Goes through the element codec, since assigning the whole vector would skip the
            // remapping of references inside the elements.
            ValueCodec<E>::Copy(element, from[i], remap);
            out.push_back(std::move(element));
        }
        to = std::move(out);
    }
    static bool Equal(const std::vector<E>& a, const std::vector<E>& b) {
        // Must come first, as the loop indexes b with a's size. Order matters too: [1, 2] and [2,
        // 1] differ.
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!ValueCodec<E>::Equal(a[i], b[i])) return false;
        return true;
    }
};

}  // namespace engine
