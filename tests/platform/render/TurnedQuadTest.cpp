// A turned texture on the software renderer goes through a scratch picture; it must look as SDL's
// own blended triangles draw it.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "RenderFixture.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Vertex.h"

namespace {

using engine::Affine2;
using engine::Color;
using engine::Vec2;

struct TurnCase {
    float degrees;
    Color tint;
    bool clipped;
    Vec2 centre{48, 48};
};

// Holds two displays of one size: renderer draws on the fixture's display, and the test draws the
// comparison on reference. Each display has a texture cache of its own, since an SDL texture can
// be used only with the renderer that created it.
class TurnedQuadTest : public rendertest::RenderFixture {
protected:
    TurnedQuadTest() : RenderFixture(96, 96) {}
    engine::TextureCache textures{*display};
    std::unique_ptr<engine::Display> reference = engine::Display::CreateOffscreen(96, 96);
    engine::TextureCache referenceTextures{*reference};
};

TEST_F(TurnedQuadTest, DrawsTheSamePixelsAsBlendedTriangles) {
    const TurnCase cases[] = {{30, Color::White(), false},
                              {-117, {1, 0.5f, 0.2f, 0.6f}, false},
                              {45, Color::White(), true},
                              {90, Color::White(), false},
                              {30, Color::White(), false, {8, 90}}};  // partly off the target
    const engine::Texture& texture = textures.Get(rendertest::DataDir / "halves.svg", 60, 30);
    const engine::Texture& same = referenceTextures.Get(rendertest::DataDir / "halves.svg", 60, 30);
    engine::Renderer2D direct(*reference);
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Read from the right: the picture's centre (30, 15) is moved to the origin, then turned,
        // then carried to c.centre. With the default centre, (30, 15) ends at (48, 48) whatever
        // the angle.
        const Affine2 place = Affine2::FromTRS(c.centre, c.degrees, {1, 1}) * Affine2::FromTRS({-30, -15}, 0, {1, 1});
        const std::array<Vec2, 4> corners{place.TransformPoint({0, 0}), place.TransformPoint({60, 0}),
                                          place.TransformPoint({60, 30}), place.TransformPoint({0, 30})};
        renderer.Clear({0.1f, 0.3f, 0.2f, 1});
        direct.Clear({0.1f, 0.3f, 0.2f, 1});
        if (c.clipped) {
            renderer.SetClip({20, 30, 40, 50});
            direct.SetClip({20, 30, 40, 50});
        }
        renderer.DrawTexture(texture, engine::Quad{corners[0], corners[1], corners[2], corners[3]}, c.tint);
        const std::array<engine::Vertex, 4> vertices{engine::Vertex{corners[0], c.tint, {0, 0}}, engine::Vertex{corners[1], c.tint, {1, 0}},
                                                     engine::Vertex{corners[2], c.tint, {1, 1}}, engine::Vertex{corners[3], c.tint, {0, 1}}};
        // Both triangles share the diagonal from corner 0 to corner 2.
        const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        direct.DrawTriangles(&same, vertices, indices);  // SDL's own triangles
        // A clip left set would carry over into the next case, and only one case asks for it.
        renderer.ClearClip();
        direct.ClearClip();
        int differing = 0, drawn = 0;
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const Color expected = reference->ReadPixel(x, y);
                // The order around && matters: differing grows only on a mismatch, and it goes on
                // growing after the first eight are reported, so the total checked below is
                // complete.
                if (!rendertest::Near(At(x, y), expected, 3.0f / 255) && differing++ < 8)
                    ADD_FAILURE() << x << "," << y << " " << rendertest::Describe(At(x, y)) << " vs " << rendertest::Describe(expected);
                // Counted on the reference, so that two displays left equally blank can't pass as
                // equal.
                drawn += !rendertest::Near(expected, {0.1f, 0.3f, 0.2f, 1});
            }
        }
        EXPECT_GT(drawn, 300);
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
