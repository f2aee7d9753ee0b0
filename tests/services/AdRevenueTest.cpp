// What the revenue reporter and the attribution sender hand to their services, as the events
// file records it.
#include <gtest/gtest.h>

#include <fstream>

#include "RemoteConfigRig.h"
#include "foundation/Extension.h"
#include "platform/sdk/EventLogFile.h"
#include "platform/sdk/ScriptedEvents.h"
#include "services/AFAdRevenue.h"
#include "services/AppsflyerManager.h"

namespace servicetest {
namespace {

// Checks what reaches the analytics, attribution and ad revenue services when the game reports
// something. The fixture makes one EventLogFile the current service for all three, so a test makes
// its calls and then compares the file's text line by line, in call order. Tests that need
// counters or raw records construct a ScriptedEvents, which receives the calls from then on. The
// reporter and the Firebase manager are components built on the runtime inside a BuildScope, while
// the attribution functions are static and share one map.
class AdRevenueTest : public RemoteConfigRig {
protected:
    AdRevenueTest() {
        engine::Analytics::SetCurrent(&events);
        engine::Attribution::SetCurrent(&events);
        engine::AdRevenue::SetCurrent(&events);
    }
    // This body runs before the members are destroyed, so none of the three services still points
    // at events when it goes away.
    ~AdRevenueTest() override {
        engine::Analytics::SetCurrent(nullptr);
        engine::Attribution::SetCurrent(nullptr);
        engine::AdRevenue::SetCurrent(nullptr);
    }

    // The scope closes on return, and no frame has run by then, so a test decides when the
    // reporter gets its first one.
    AFAdRevenue& CreateReporter() {
        engine::Runtime::BuildScope scope(runtime);
        return runtime.CreateObject("AFAdRevenue").AddComponent<AFAdRevenue>();
    }

    // Reads the whole file afresh on each call. If the file cannot be opened the loop does not run
    // and the result is empty, so a test expecting lines fails on the comparison.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        std::ifstream in(files.Resolve(engine::EventLogFile::FileName));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Must stay above events, which is constructed from it. The dir it uses belongs to the base
    // class and therefore exists already.
    engine::Files files{dir.path() / "data"};
    engine::EventLogFile events{files};
};

TEST_F(AdRevenueTest, TheReporterStartsTheModuleOnceOnItsFirstFrame) {
    engine::ScriptedEvents scripted;
    CreateReporter();
    EXPECT_EQ(scripted.startCount, 0);
    runtime.RunFrames(3);
    EXPECT_EQ(scripted.startCount, 1);
}

TEST_F(AdRevenueTest, ARevenueOf0_0012GoesIntoBothAnalyticsEventsAndTheRevenueReport) {
    // The lambda is called on the spot so that its BuildScope ends as soon as the component
    // exists. The explicit return type keeps the reference; a deduced one would return by value.
    VEXA::FirebaseManager& firebase = [&]() -> VEXA::FirebaseManager& {
        engine::Runtime::BuildScope scope(runtime);
        return runtime.CreateObject("FirebaseManager").AddComponent<VEXA::FirebaseManager>();
    }();
    AFAdRevenue& reporter = CreateReporter();
    engine::MaxAdInfo ad{"unit-1", "INTER", "Net", "np-9", "next_level", "cr-3", "dsp", 0.0012, "exact"};
    // The seven parameters a first-SDK revenue event carries, sent under both names.
    const std::vector<engine::AnalyticsParameter> impression{
        {"ad_platform", std::string("max")}, {"ad_source", ad.networkName}, {"ad_unit_name", ad.adUnitIdentifier},
        {"ad_format", ad.placement},         {"currency", std::string("USD")}, {"country", std::string("VN")},
        {"value", ad.revenue}};
    firebase.LogEvent("ad_impression", impression);
    firebase.LogEvent("ad_impression_abi", impression);
    reporter.LogAdRevenue(ad, "VN");

    // Both analytics lines share this text because the two events differ only in name. The value
    // is expected as a bare number, not as quoted text.
    const std::string params =
        R"([["ad_platform","max"],["ad_source","Net"],["ad_unit_name","unit-1"],["ad_format","next_level"],)"
        R"(["currency","USD"],["country","VN"],["value",0.0012]])";
    // The comparison is on exact text, so the order of keys and the way numbers are written count
    // too. In the revenue report the amount appears twice: as the number 0.0012 and, among the
    // additional parameters, as the text "0.0012".
    EXPECT_EQ(EventLines(), (std::vector<std::string>{
                                R"({"name":"ad_impression","params":)" + params + R"(,"service":"analytics"})",
                                R"({"name":"ad_impression_abi","params":)" + params + R"(,"service":"analytics"})",
                                R"({"name":"Net","params":[["mediation_network","applovin_max"],["revenue",0.0012],)"
                                R"(["currency","USD"],["additional_parameters",[["ad_unit_name","unit-1"],)"
                                R"(["ad_format","INTER"],["network_name","Net"],["network_placement","np-9"],)"
                                R"(["placement","next_level"],["creative_id","cr-3"],["dspName","dsp"],)"
                                R"(["revenue","0.0012"],["revenue_precision","exact"],["country","VN"]]]],)"
                                R"("service":"ad_revenue"})",
                            }));
}

// The amount arrives in millionths: 1500 / 1,000,000 = 0.0015, again expected both as a number and
// as text.
TEST_F(AdRevenueTest, ABackfillPaidEventOf1500MicroUnitsIsReportedAsDollars) {
    CreateReporter().LogAdRevenue(engine::GmaAdValue{1500, engine::GmaPrecisionType::Precise, "EUR"}, "GMA_InterAd");
    EXPECT_EQ(EventLines(), (std::vector<std::string>{
                                R"({"name":"GMA","params":[["mediation_network","google_admob"],["revenue",0.0015],)"
                                R"(["currency","USD"],["additional_parameters",[["ad_format","GMA_InterAd"],)"
                                R"(["revenue","0.0015"],["revenue_precision","Precise"]]]],"service":"ad_revenue"})",
                            }));
}

TEST_F(AdRevenueTest, LevelIndexZeroGivesThreeDigitEventNames) {
    VEXA::FirebaseManager& firebase = [&]() -> VEXA::FirebaseManager& {
        engine::Runtime::BuildScope scope(runtime);
        return runtime.CreateObject("FirebaseManager").AddComponent<VEXA::FirebaseManager>();
    }();
    // Three is a minimum width: 0 is padded to 000, while 1234 already has four digits and is kept
    // whole.
    for (int index : {0, 1234}) {
        firebase.LogEvent("level_opened_" + Extension::ConvertToStt(index, 3));
        firebase.LogEvent("level_completed_" + Extension::ConvertToStt(index, 3));
    }
    EXPECT_EQ(EventLines(), (std::vector<std::string>{
                                R"({"name":"level_opened_000","params":[],"service":"analytics"})",
                                R"({"name":"level_completed_000","params":[],"service":"analytics"})",
                                R"({"name":"level_opened_1234","params":[],"service":"analytics"})",
                                R"({"name":"level_completed_1234","params":[],"service":"analytics"})",
                            }));
}

// The senders write into one static map, so an entry left over from the previous send would make
// the whole-map comparison fail.
TEST_F(AdRevenueTest, EachAttributionSendRefillsTheSharedMap) {
    // A plain function pointer is enough for each sender; the one that takes a level is wrapped in
    // a lambda without captures, which converts to the same pointer type.
    struct Case {
        void (*send)();
        const char* name;
        engine::TextMap map;
    };
    using VEXA::AppsflyerManager;
    const Case cases[] = {
        {AppsflyerManager::SendClickInter, "af_inters_logicgame", {{"af_inters_logicgame", ""}}},
        {AppsflyerManager::SendInterReady, "af_inters_successfullyloaded", {{"af_inters_successfullyloaded", ""}}},
        {AppsflyerManager::SendInterDisplayed, "af_inters_displayed", {{"af_inters_displayed", ""}}},
        {AppsflyerManager::SendClickRewarded, "af_rewarded_logicgame", {{"af_rewarded_logicgame", ""}}},
        {AppsflyerManager::SendRewardedReady, "af_rewarded_successfullyloaded", {{"af_rewarded_successfullyloaded", ""}}},
        {AppsflyerManager::SendRewardedDisplayed, "af_rewarded_displayed", {{"af_rewarded_displayed", ""}}},
        {[] { AppsflyerManager::SendLevelAchieved(12); }, "af_level_achieved", {{"af_level", "12"}}},
    };
    engine::ScriptedEvents scripted;
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(AppsflyerManager::eventsSend, c.map) << c.name;
        nlohmann::json expected{{"service", "attribution"}, {"name", c.name}, {"params", nlohmann::json::array()}};
        // Each map entry becomes a two-element array, so level 12 is expected as
        // ["af_level","12"], with the number already turned into text.
        for (const auto& [key, value] : c.map) expected["params"].push_back(nlohmann::json::array({key, value}));
        EXPECT_EQ(scripted.records.back(), expected) << c.name;
    }
    // One record per send: a sender that reported twice would still pass the check on the last
    // record but not this one.
    EXPECT_EQ(scripted.records.size(), std::size(cases));
}

// 0.0012 * 0.63 = 0.000756 and 100 * 0.63 = 63. The text has no exponent and no trailing zeros.
TEST_F(AdRevenueTest, AttributionRevenueIsSixtyThreePercentAsADecimalText) {
    EXPECT_EQ(VEXA::AppsflyerManager::GetAppsflyerRevenue(0.0012), "0.000756");
    EXPECT_EQ(VEXA::AppsflyerManager::GetAppsflyerRevenue(100), "63");
    EXPECT_EQ(VEXA::AppsflyerManager::GetAppsflyerRevenue(0), "0");
}

}  // namespace
}  // namespace servicetest
