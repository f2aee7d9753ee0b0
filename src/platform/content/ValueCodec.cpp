/*
 * Converts between content JSON and runtime values, from single numbers up to events and whole
 * records. Readers check the form of a value before converting it and throw ValueError when it
 * does not fit; each enclosing level then adds its key or index to the message. References,
 * templates and assets are handed to the read or write context, which decides what they resolve
 * to. Records go through their field table, where each field calls the codec of its own type and
 * may so lead back here for nested values.
 */
#include "platform/content/ValueCodec.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"

namespace engine::detail {

namespace {

// Errors below a key or an index say where: "[2].target".
template <class F>
decltype(auto) Below(const std::string& part, F&& f) {
    // The error is caught by reference and rethrown as the same object, so the added part is kept.
    // Inner levels run first: ".target" is added, then "[2]" in front of it. The decltype(auto)
    // result lets a callback return a reference, which ReadCall needs for its target.
    try {
        return f();
    } catch (ValueError& e) {
        e.Prefix(part);
        throw;
    }
}

std::string Index(size_t i) { return "[" + std::to_string(i) + "]"; }

float Number(const Json& j) {
    if (!j.is_number()) Expected("a number", j);
    // A double beyond float's range has no float value (the cast is undefined).
    if (j.is_number_float() && std::fabs(j.get<double>()) > std::numeric_limits<float>::max())
        throw ValueError(ContentJson::Describe(j) + " is out of range for a number (largest 3.4e38)");
    // Integers need no range check: the largest 64-bit one, about 1.8e19, is far below float's
    // limit, though it may be rounded.
    return j.get<float>();
}

const char* kReferenceForm = "a reference (\"@id\" or \"template:path\")";

}  // namespace

// Never returns normally; callers rely on that and go on as if the check had passed.
void Expected(const char* what, const Json& got) {
    throw ValueError(std::string("expected ") + what + ", got " + ContentJson::Describe(got));
}

std::string TypeNameOf(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

const TypeInfo& RequireType(std::type_index type) {
    const TypeInfo* found = TypeRegistry::Find(type);
    if (!found) throw ValueError(TypeNameOf(type) + " is not a registered type");
    return *found;
}

bool ReadBool(const Json& j) {
    if (!j.is_boolean()) Expected("true or false", j);
    return j.get<bool>();
}

int ReadInt(const Json& j) {
    // Goes by how the number is stored, so 5 is accepted and 5.0 is refused.
    if (!j.is_number_integer()) Expected("an integer", j);
    // Unsigned and signed values are compared in their own types. Read as long long,
    // 18446744073709551615 would become -1 and pass as an int.
    if (j.is_number_unsigned() ? j.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
                               : (j.get<long long>() < std::numeric_limits<int>::min() ||
                                  j.get<long long>() > std::numeric_limits<int>::max()))
        throw ValueError(j.dump() + " does not fit an int");
    return j.get<int>();
}

float ReadFloat(const Json& j) {
    if (j.is_string()) {
        // JSON has no literal for infinity, so these two strings, which WriteFloat also produces,
        // stand for it.
        if (j == "Infinity") return std::numeric_limits<float>::infinity();
        if (j == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return Number(j);
}

Json WriteFloat(float v) {
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (std::isnan(v)) throw ValueError("NaN cannot be written to content");
    // Whole values are stored as integers, so 3.0f appears as 3. The bound keeps the cast well
    // inside long long's range.
    if (v == std::floor(v) && std::fabs(v) < 1e9f) return static_cast<long long>(v);
    // The shortest decimal that reads back as the same float, so files show 0.1, not 0.100000001.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, v);
    *result.ptr = '\0';
    // Parsing the text gives the double nearest to 0.1, which prints as 0.1; widening the float
    // directly would give 0.10000000149.
    return std::strtod(text, nullptr);
}

std::string ReadString(const Json& j) {
    if (!j.is_string()) Expected("a string", j);
    return j.get<std::string>();
}

Vec2 ReadVec2(const Json& j) {
    if (!j.is_array() || j.size() != 2) Expected("[x, y]", j);
    return {Below(Index(0), [&] { return Number(j[0]); }), Below(Index(1), [&] { return Number(j[1]); })};
}

Json WriteVec2(Vec2 v) { return Json::array({WriteFloat(v.x), WriteFloat(v.y)}); }

Vec3 ReadVec3(const Json& j, Vec3 current) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) Expected("[x, y] or [x, y, z]", j);
    // Two numbers leave z as it was: [3, 4] read over (1, 2, 5) gives (3, 4, 5).
    Vec3 v = current;
    v.x = Below(Index(0), [&] { return Number(j[0]); });
    v.y = Below(Index(1), [&] { return Number(j[1]); });
    if (j.size() == 3) v.z = Below(Index(2), [&] { return Number(j[2]); });
    return v;
}

Json WriteVec3(Vec3 v, Vec3 baseline) {
    // The counterpart of ReadVec3's short form. Leaving z out restores the value only when it is
    // read over the same baseline z.
    if (v.z == baseline.z) return Json::array({WriteFloat(v.x), WriteFloat(v.y)});
    return Json::array({WriteFloat(v.x), WriteFloat(v.y), WriteFloat(v.z)});
}

Color ReadColor(const Json& j) {
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        // Checked in full before parsing, because std::stoul would stop quietly at the first
        // character that is not a hex digit.
        bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                   text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) Expected("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
        uint32_t value = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
        // Six digits carry no alpha, so they are moved up and an opaque one is added: "#FF8000"
        // becomes 0xFF8000FF. Eight digits already have that layout.
        return Color::FromHex(text.size() == 7 ? (value << 8) | 0xFFu : value);
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) Expected("a colour \"#RRGGBB\" or [r, g, b, a]", j);
    Color c;
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    // With three numbers, alpha keeps the value a new Color has.
    for (size_t i = 0; i < j.size(); ++i) *channels[i] = Below(Index(i), [&] { return Number(j[i]); });
    return c;
}

Json WriteColor(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    uint32_t rgba = byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
    // Hex is used only if the bytes give back an equal colour. A channel of 0.5 scales to 127.5
    // and is rounded to 128, so the bytes alone may not reproduce it; the array form below then
    // keeps the floats. Values outside 0..1 are clamped for the bytes, and this comparison covers
    // them too.
    if (Color::FromHex(rgba) == c) {
        // Room for '#', eight digits and the terminating null.
        char text[10];
        if (c.a == 1)
            std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgba >> 8));
        else
            std::snprintf(text, sizeof text, "#%08X", static_cast<unsigned>(rgba));
        return text;
    }
    Json out = Json::array({WriteFloat(c.r), WriteFloat(c.g), WriteFloat(c.b)});
    if (c.a != 1) out.push_back(WriteFloat(c.a));
    return out;
}

int ReadLayer(const Json& j) {
    if (j.is_string()) {
        auto layer = Layers::NameToLayer(j.get<std::string>());
        if (!layer) throw ValueError("no layer is named " + j.dump());
        return *layer;
    }
    if (!j.is_number_integer()) Expected("a layer name or number", j);
    long long n = j.get<long long>();
    // ReadLayerMask shifts a 32-bit one by this result, so a number above 31 must not get through.
    // An unsigned value too large for long long turns negative in the conversion and is refused
    // here as well.
    if (n < 0 || n > 31) throw ValueError("layer " + j.dump() + " is not in 0..31");
    return static_cast<int>(n);
}

Json WriteLayer(int layer) {
    const std::string& name = Layers::LayerToName(layer);
    // A layer without a name is written as its number, which ReadLayer also accepts.
    return name.empty() ? Json(layer) : Json(name);
}

LayerMask ReadLayerMask(const Json& j) {
    if (j.is_number_integer()) {
        // Each representation is tested on the side where it can leave the range: a number stored
        // as unsigned cannot be negative.
        if (j.is_number_unsigned() ? j.get<unsigned long long>() > 0xFFFFFFFFull : j.get<long long>() < 0)
            throw ValueError("mask " + j.dump() + " is not in 0..4294967295");
        return {static_cast<uint32_t>(j.get<unsigned long long>())};
    }
    if (!j.is_array()) Expected("a mask number or an array of layers", j);
    LayerMask mask;
    // Layers are combined with OR, so a repeated one changes nothing: [0, 2, 2] sets bits 1 and 4,
    // giving 5.
    for (size_t i = 0; i < j.size(); ++i) mask.value |= 1u << Below(Index(i), [&] { return ReadLayer(j[i]); });
    return mask;
}

Json WriteLayerMask(LayerMask m) {
    Json out = Json::array();
    // The array form is used even for a mask that was read as a number: 5 is written as the
    // entries for layers 0 and 2, lowest first.
    for (int layer = 0; layer < 32; ++layer)
        if (m.Contains(layer)) out.push_back(WriteLayer(layer));
    return out;
}

AnimationCurve ReadCurve(const Json& j) {
    if (!j.is_array()) Expected("an array of keys [time, value] or [time, value, inTangent, outTangent]", j);
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        keys.push_back(Below(Index(i), [&] {
            const Json& k = j[i];
            if (!k.is_array() || (k.size() != 2 && k.size() != 4))
                Expected("[time, value] or [time, value, inTangent, outTangent]", k);
            Keyframe key;
            float* parts[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
            // A key of two numbers fills time and value and leaves the tangents as a new Keyframe
            // has them.
            for (size_t p = 0; p < k.size(); ++p) *parts[p] = Below(Index(p), [&] { return Number(k[p]); });
            return key;
        }));
    }
    return AnimationCurve(std::move(keys));
}

Json WriteCurve(const AnimationCurve& c) {
    Json out = Json::array();
    for (const Keyframe& k : c.keys()) {
        Json key = Json::array({WriteFloat(k.time), WriteFloat(k.value)});
        // Both tangents are written as soon as one is not zero, since the reader takes two or four
        // numbers but not three.
        if (k.inTangent != 0 || k.outTangent != 0) {
            key.push_back(WriteFloat(k.inTangent));
            key.push_back(WriteFloat(k.outTangent));
        }
        out.push_back(std::move(key));
    }
    return out;
}

long long ReadEnumNumber(const Json& j) {
    if (!j.is_number_integer()) Expected("a name or a number", j);
    return j.get<long long>();
}

Object* ReadReference(const Json& j, const TypeInfo& wanted, ReadContext& context) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) Expected(kReferenceForm, j);
    // The context returns a reference, not a pointer, so a name that cannot be resolved has to
    // surface as an exception.
    return &context.ResolveReference(j.get<std::string>(), &wanted);
}

Json WriteReference(bool set, const Object* target, const TypeInfo* wanted, WriteContext& context) {
    if (!set) return nullptr;
    // A reference that was never set is written as null, but one whose target is gone is an error;
    // writing null for it would lose the link without notice.
    if (!target) throw ValueError("refers to an object that no longer exists");
    return context.WriteReference(*target, wanted);
}

Template ReadTemplate(const Json& j, ReadContext& context) {
    if (j.is_null()) return {};
    // Searching with rfind from position 0 tests the start of the string only. The 9 below is the
    // length of "template:", so "template:ui/box" loads "ui/box".
    if (!j.is_string() || j.get<std::string>().rfind("template:", 0) != 0) Expected("\"template:path\"", j);
    return context.LoadTemplate(j.get<std::string>().substr(9));
}

std::shared_ptr<const void> ReadAsset(const Json& j, std::type_index type, std::string& path, ReadContext& context) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) Expected("a file path under the content folder", j);
    // Stored before loading, so path holds the requested file even if LoadAsset throws. For null
    // it is left untouched.
    path = j.get<std::string>();
    return context.LoadAsset(type, path);
}

// ---- events ----

namespace {

EventArgument ReadArgument(const MethodInfo& method, const Json& j, ReadContext& context) {
    switch (method.argument()) {
        case ArgumentKind::None: return {};
        case ArgumentKind::Bool: return ReadBool(j);
        case ArgumentKind::Int: return ReadInt(j);
        case ArgumentKind::Float: return ReadFloat(j);
        case ArgumentKind::String: return ReadString(j);
        case ArgumentKind::Reference: {
            // Null when the parameter's class was never registered. That shows up only here,
            // because listing a method does not look up its argument class.
            const TypeInfo* type = method.referenceType();
            if (!type) throw ValueError("the argument type of " + method.name() + " is not registered");
            return Ref<Object>(ReadReference(j, *type, context));
        }
    }
    return {};
}

Json WriteArgument(const EventArgument& argument, WriteContext& context) {
    struct Visitor {
        WriteContext& context;
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool v) const { return v; }
        Json operator()(int v) const { return v; }
        Json operator()(float v) const { return WriteFloat(v); }
        Json operator()(const std::string& v) const { return v; }
        Json operator()(const Ref<Object>& v) const { return WriteReference(v.IsSet(), v.get(), nullptr, context); }
    };
    // The form written follows the kind of value the argument holds, without consulting the
    // method.
    return std::visit(Visitor{context}, argument);
}

// The order matters: the target is resolved first, the method is looked up on the target's class,
// and the method then decides whether "arg" is required and how it is read.
EventCall ReadCall(const Json& j, ReadContext& context) {
    if (!j.is_object()) Expected("an entry {\"target\", \"method\", \"arg\"}", j);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "arg")
            Below("." + it.key(), [&]() -> int { throw ValueError("unknown key; an entry has target, method and arg"); });
    if (!j.contains("target")) throw ValueError("an entry needs a target");
    if (!j.contains("method")) throw ValueError("an entry needs a method");
    Object& target = Below(".target", [&]() -> Object& {
        // Null is refused here, unlike in ReadReference, because a call needs an object to act on.
        if (!j["target"].is_string()) Expected(kReferenceForm, j["target"]);
        return context.ResolveReference(j["target"].get<std::string>(), nullptr);
    });
    const MethodInfo* method = Below(".method", [&] {
        std::string name = ReadString(j["method"]);
        const TypeInfo* type = TypeRegistry::Of(target);
        // Looking the method up on the target's exact class, bases included, is what makes the
        // unchecked cast inside the stored call valid.
        const MethodInfo* m = type ? type->FindMethod(name) : nullptr;
        if (!m) throw ValueError((type ? type->name() : std::string("the target")) + " has no event method \"" + name + "\"");
        return m;
    });
    EventArgument argument;
    if (method->argument() == ArgumentKind::None) {
        if (j.contains("arg")) Below(".arg", [&]() -> int { throw ValueError(method->name() + " takes no argument"); });
    } else {
        if (!j.contains("arg"))
            throw ValueError(method->name() + " takes " + MethodInfo::KindName(method->argument()) + " argument \"arg\"");
        argument = Below(".arg", [&] { return ReadArgument(*method, j["arg"], context); });
    }
    return {Ref<Object>(&target), method, std::move(argument)};
}

}  // namespace

void ReadEvent(Event& e, const Json& j, ReadContext& context) {
    if (!j.is_array()) Expected("an array of entries", j);
    std::vector<EventCall> calls;
    for (size_t i = 0; i < j.size(); ++i) calls.push_back(Below(Index(i), [&] { return ReadCall(j[i], context); }));
    // The event is changed only after every entry has been read, so an error in one leaves its
    // previous calls in place.
    e.SetCalls(std::move(calls));
}

Json WriteEvent(const Event& e, WriteContext& context) {
    Json out = Json::array();
    for (size_t i = 0; i < e.calls().size(); ++i) {
        const EventCall& call = e.calls()[i];
        out.push_back(Below(Index(i), [&] {
            Json entry = Json::object();
            // Passing true makes a vanished target an error; a null target would be refused by
            // ReadCall anyway.
            entry["target"] = Below(".target", [&] { return WriteReference(true, call.target.get(), nullptr, context); });
            entry["method"] = call.method->name();
            if (call.method->argument() != ArgumentKind::None)
                entry["arg"] = Below(".arg", [&] { return WriteArgument(call.argument, context); });
            return entry;
        }));
    }
    return out;
}

void CopyEvent(Event& to, const Event& from, const CopyContext& remap) {
    // Works on its own list, so from stays unchanged. Targets and reference arguments are
    // remapped, while the method pointer is kept because it belongs to the class and not to one
    // object.
    std::vector<EventCall> calls = from.calls();
    for (EventCall& call : calls) {
        call.target = Ref<Object>(remap.Remap(call.target.get()));
        if (auto* ref = std::get_if<Ref<Object>>(&call.argument)) *ref = Ref<Object>(remap.Remap(ref->get()));
    }
    to.SetCalls(std::move(calls));
}

// ---- records ----

void ReadRecord(const TypeInfo& type, void* record, const Json& j, ReadContext& context) {
    if (!j.is_object()) Expected("an object {\"field\": value}", j);
    // Only the keys present are read, the other fields keeping their values: {"b": 5} over a = 1,
    // b = 2 gives a = 1, b = 5. If a field throws, those read before it stay changed.
    for (auto it = j.begin(); it != j.end(); ++it) {
        Below("." + it.key(), [&] {
            const FieldInfo* field = type.FindField(it.key());
            if (!field) throw ValueError("unknown field");
            field->Read(record, it.value(), context);
        });
    }
}

Json WriteRecord(const TypeInfo& type, const void* record, const void* baseline, WriteContext& context) {
    Json out = Json::object();
    // Fields equal to the baseline are left out, so a record that matches it entirely becomes {}.
    // No remap is passed on: when one applies, WriteOver has already put the baseline through it.
    for (const auto& field : type.ownFields())
        if (!field->Matches(record, baseline, nullptr))
            out[field->name()] = Below("." + field->name(), [&] { return field->Write(record, baseline, nullptr, context); });
    return out;
}

void CopyRecord(const TypeInfo& type, void* to, const void* from, const CopyContext& remap) {
    // Members that the record's Reflect does not list are not copied and keep what the destination
    // had.
    for (const auto& field : type.ownFields()) field->Copy(to, from, remap);
}

bool RecordsMatch(const TypeInfo& type, const void* a, const void* b) {
    // Unlisted members are ignored here too, so two records can match while differing in them.
    for (const auto& field : type.ownFields())
        if (!field->Matches(a, b, nullptr)) return false;
    return true;
}

}  // namespace engine::detail
