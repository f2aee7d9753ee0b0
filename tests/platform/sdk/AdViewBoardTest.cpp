/*
 * Runs sequences of calls on a bare AdViewBoard and compares the keys it reports as drawn. A view
 * comes on screen when it is both visible and filled, whichever happens last, and that moment sets
 * its place in the order. Among the views at the bottom the latest one covers the rest, which stay
 * on the board and reappear when it is hidden or removed. Changes show at once, so no frames or
 * Dispatcher are needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/AdViewBoard.h"

namespace {

using namespace engine;

// One content serves for the views here, since the tests compare keys and not creatives.
AdCreative Creative() { return {"Net", AdProduct{"Thing", "It does things.", "art/ads/sproutling.svg", "Install", {}, {}}}; }

// Marks an expanded view in its text, so that one list comparison checks the order and the
// expansion together.
std::vector<std::string> Keys(const AdViewBoard& board) {
    std::vector<std::string> keys;
    for (const AdView* view : board.Drawn()) keys.push_back(view->key + (view->expanded ? " expanded" : ""));
    return keys;
}

TEST(AdViewBoardTest, OnlyTheViewThatCameOnScreenLastAtTheBottomIsDrawn) {
    // Steps on banners a and b and the medium rectangles m (bottom) and t (top), then the views
    // drawn, bottom first.
    enum class Do { Show, Hide, Fill };
    // In "loaded after the other", showing a and b puts neither on screen, as both lack content.
    // Filling b brings it on, filling a then brings a on later, so a is drawn. In the reload case
    // a is already on screen when it is filled again, so it keeps its place below b.
    const struct {
        const char* name;
        std::vector<std::pair<Do, std::string>> steps;
        std::vector<std::string> drawn;
    } cases[] = {
        {"shown after the other", {{Do::Fill, "a"}, {Do::Fill, "b"}, {Do::Show, "a"}, {Do::Show, "b"}}, {"b"}},
        {"shown before the other", {{Do::Fill, "a"}, {Do::Fill, "b"}, {Do::Show, "b"}, {Do::Show, "a"}}, {"a"}},
        {"loaded after the other, while visible", {{Do::Show, "a"}, {Do::Show, "b"}, {Do::Fill, "b"}, {Do::Fill, "a"}}, {"a"}},
        {"the top one hidden uncovers the other", {{Do::Fill, "a"}, {Do::Fill, "b"}, {Do::Show, "a"}, {Do::Show, "b"}, {Do::Hide, "b"}},
         {"a"}},
        {"hidden and shown again comes back on top",
         {{Do::Fill, "a"}, {Do::Fill, "b"}, {Do::Show, "a"}, {Do::Show, "b"}, {Do::Hide, "a"}, {Do::Show, "a"}}, {"a"}},
        {"a reload keeps its place under the other",
         {{Do::Fill, "a"}, {Do::Fill, "b"}, {Do::Show, "a"}, {Do::Show, "b"}, {Do::Fill, "a"}}, {"b"}},
        {"a banner shown after the bottom medium rectangle covers it",
         {{Do::Fill, "a"}, {Do::Fill, "m"}, {Do::Show, "m"}, {Do::Show, "a"}}, {"a"}},
        {"a bottom medium rectangle shown after the banner covers it",
         {{Do::Fill, "a"}, {Do::Fill, "m"}, {Do::Show, "a"}, {Do::Show, "m"}}, {"m"}},
        {"a medium rectangle at the top is drawn with the bottom one, in the order they came",
         {{Do::Fill, "a"}, {Do::Fill, "t"}, {Do::Show, "t"}, {Do::Show, "a"}}, {"t", "a"}},
        {"nothing without content", {{Do::Show, "a"}, {Do::Show, "b"}}, {}},
    };
    for (const auto& c : cases) {
        AdViewBoard board;
        // All four views are placed in every case; those a case does not mention have no content
        // and so are not drawn.
        board.Place("a", AdViewSize::Banner, AdPosition::BottomCenter);
        board.Place("b", AdViewSize::Banner, AdPosition::BottomCenter);
        board.Place("m", AdViewSize::MediumRectangle, AdPosition::BottomCenter);
        board.Place("t", AdViewSize::MediumRectangle, AdPosition::TopCenter);
        for (const auto& [step, key] : c.steps) {
            // The null stands where a click handler may go; these cases do not click.
            if (step == Do::Fill) board.Fill(key, Creative(), nullptr);
            else board.SetVisible(key, step == Do::Show);
        }
        EXPECT_EQ(Keys(board), c.drawn) << c.name;
    }
}

TEST(AdViewBoardTest, AnExpandedBannerCoversTheOtherAndOnceCollapsedStaysTheOnlyOneDrawn) {
    AdViewBoard board;
    int collapsed = 0, clicked = 0;
    board.Place("max", AdViewSize::Banner, AdPosition::BottomCenter);
    board.Fill("max", Creative(), nullptr);
    board.SetVisible("max", true);
    board.Place("gma", AdViewSize::Banner, AdPosition::BottomCenter);
    board.SetVisible("gma", true);
    // The view was made visible before this, so it comes on screen here, after "max", and covers
    // it.
    board.Fill("gma", Creative(), [&] { ++clicked; });
    board.Expand("gma", [&] { ++collapsed; });
    EXPECT_EQ(Keys(board), (std::vector<std::string>{"gma expanded"}));

    board.Click("gma");
    board.Collapse("gma");
    // The second collapse must not run the handler again: the count below stays at 1.
    board.Collapse("gma");
    EXPECT_EQ(Keys(board), (std::vector<std::string>{"gma"}));
    EXPECT_EQ(collapsed, 1) << "collapsing a collapsed banner does nothing";
    EXPECT_EQ(clicked, 1);

    // "max" stayed visible and filled underneath, so removing its cover is enough to have it drawn
    // again.
    board.Remove("gma");
    EXPECT_EQ(Keys(board), (std::vector<std::string>{"max"}));
    // A late click or show for a removed key has to be accepted quietly and must not bring the
    // view back.
    board.Click("gma");
    board.SetVisible("gma", true);
    EXPECT_EQ(Keys(board), (std::vector<std::string>{"max"})) << "a removed view takes no changes";
}

}  // namespace
