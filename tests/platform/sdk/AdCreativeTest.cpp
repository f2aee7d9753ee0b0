/*
 * Checks the made-up products behind the simulated adverts: a catalog entry needs its texts and a
 * picture that AdArt can supply, and the network must repeat its draws for the same seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AdsRig.h"
#include "platform/sdk/AdArt.h"
#include "platform/sdk/AdProductCatalog.h"

namespace adstest {
namespace {

TEST(AdCreativeTest, EveryMadeUpProductHasItsWordsAndItsPicture) {
    AdArt art;
    for (const AdProduct& product : AdProductCatalog()) {
        EXPECT_FALSE(product.name.empty() || product.pitch.empty() || product.callToAction.empty()) << product.name;
        EXPECT_NO_THROW(art.Picture(product.picture)) << product.name;
    }
    EXPECT_NO_THROW(art.Picture(AdArt::kButton));
    EXPECT_NO_THROW(art.Picture(AdArt::kCollapse));
}

TEST(AdCreativeTest, TheSeedDecidesWhichProductsAreAdvertised) {
    auto draws = [](uint32_t seed) {
        SimulatedAdNetwork network(Settings(1), seed);
        std::vector<std::string> names;
        for (int i = 0; i < 12; ++i) names.push_back(network.DrawProduct().name);
        return names;
    };
    const std::vector<std::string> first = draws(3);
    EXPECT_EQ(draws(3), first);
    // A network stuck on one product would pass the comparison above too, so twelve draws must
    // give at least two different names.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u);
}

}  // namespace
}  // namespace adstest
