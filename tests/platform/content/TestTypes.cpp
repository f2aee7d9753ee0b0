/*
 * Gives the content tests their own component types, a text asset and a journal of calls. The
 * Reflect functions list the fields and methods that content files, copies and events can reach by
 * name, and RegisterTestTypes makes the types known under their "Test." names. Components write to
 * the journal as they are called, and the tests compare its lines in order.
 */
#include "TestTypes.h"

#include <fstream>
#include <sstream>

#include "platform/content/AssetLoaders.h"
#include "platform/content/TypeRegistration.h"

namespace contenttest {

namespace {
std::shared_ptr<const TextAsset> LoadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    // Copies the whole stream buffer, so spaces and line breaks stay in the text.
    text << in.rdbuf();
    return std::make_shared<const TextAsset>(TextAsset{text.str()});
}
}  // namespace

std::vector<std::string>& Journal::lines() {
    // One list for the whole process, made on first use; lines from one test stay until they are
    // taken out.
    static std::vector<std::string> all;
    return all;
}

// An Awake on the object Child is stored as "Child.Awake".
void Journal::Add(const Component& who, const std::string& what) { lines().push_back(who.name() + "." + what); }

void Spring::Reflect(TypeBuilder<Spring>& t) { t.Field("frequency", &Spring::frequency).Field("damping", &Spring::damping); }

void Pair::Reflect(TypeBuilder<Pair>& t) { t.Field("a", &Pair::a).Field("b", &Pair::b).Field("spring", &Pair::spring); }

void Door::Open() {
    // Set before the event is invoked, so a listener already finds the door open.
    open = true;
    onOpen.Invoke();
}

void Door::Reflect(TypeBuilder<Door>& t) {
    t.Field("open", &Door::open).Field("angle", &Door::angle).Field("onOpen", &Door::onOpen).Method("Open", &Door::Open);
}

// Only the field added here; open, angle and the rest come from Door through the base type given
// at registration.
void SlidingDoor::Reflect(TypeBuilder<SlidingDoor>& t) { t.Field("travel", &SlidingDoor::travel); }

// A member left out here, such as uses, is neither read from content nor carried into a copy.
void Gadget::Reflect(TypeBuilder<Gadget>& t) {
    t.Field("flag", &Gadget::flag)
        .Field("count", &Gadget::count)
        .Field("speed", &Gadget::speed)
        .Field("label", &Gadget::label)
        .Field("size", &Gadget::size)
        .Field("offset", &Gadget::offset)
        .Field("tint", &Gadget::tint)
        .Field("mask", &Gadget::mask)
        .Field("mood", &Gadget::mood)
        .Field("target", &Gadget::target)
        .Field("door", &Gadget::door)
        .Field("note", &Gadget::note)
        .Field("spawn", &Gadget::spawn)
        .Field("curve", &Gadget::curve)
        .Field("onUse", &Gadget::onUse)
        .Field("pair", &Gadget::pair)
        .Field("pairs", &Gadget::pairs)
        .Field("numbers", &Gadget::numbers)
        .Field("objects", &Gadget::objects)
        .Field("words", &Gadget::words)
        .Field("bits", &Gadget::bits);
}

void Probe::TakeFloat(float v) {
    std::ostringstream text;
    // Stream formatting drops trailing zeros: 0.5 gives "TakeFloat(0.5)", where std::to_string
    // would give 0.500000.
    text << v;
    Journal::Add(*this, "TakeFloat(" + text.str() + ")");
}

void Probe::Reflect(TypeBuilder<Probe>& t) {
    t.Field("onFire", &Probe::onFire)
        .Field("buddy", &Probe::buddy)
        .Method("Ping", &Probe::Ping)
        .Method("TakeBool", &Probe::TakeBool)
        .Method("TakeInt", &Probe::TakeInt)
        .Method("TakeFloat", &Probe::TakeFloat)
        .Method("TakeString", &Probe::TakeString)
        .Method("TakeObject", &Probe::TakeObject)
        .Method("TakeDoor", &Probe::TakeDoor);
}

void RegisterTestTypes() {
    // The static runs the lambda on the first call only, so each fixture or test may call this
    // function freely.
    static const bool registered = [] {
        RegisterType<Door, engine::Behaviour>("Test.Door");
        // Door is registered first, since it is the base named here.
        RegisterType<SlidingDoor, Door>("Test.SlidingDoor");
        RegisterType<Gadget, engine::Behaviour>("Test.Gadget");
        RegisterType<Probe, engine::Behaviour>("Test.Probe");
        RegisterType<Ticker, engine::Behaviour>("Test.Ticker");
        // Error messages list the names in this order: Calm, Busy, Angry.
        EnumNames<Mood>::Register({{Mood::Calm, "Calm"}, {Mood::Busy, "Busy"}, {Mood::Angry, "Angry"}});
        RegisterAsset<TextAsset>("TextAsset", LoadText);
        return true;
    }();
    (void)registered;
}

}  // namespace contenttest
