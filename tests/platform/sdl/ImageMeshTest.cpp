/*
 * Checks the polygons that BuildImageMesh makes for filled and nine-sliced images. Two measures
 * work together: the summed area shows how much is covered, and the vertex or centroid positions
 * show where. The sliced cases also compare texture coordinates with the borders they belong to.
 */
#include "platform/sdl/ImageMesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velmo::Engine;
using namespace Velmo::Sdl;

namespace {

// Centred on the origin with an area of 20000, so the expected shares and sides can be read off
// directly.
const Rect Box{-100, -50, 200, 100};

float Area(const std::vector<MeshPolygon>& polygons) {
    float area = 0;
    // Overlapping pieces count twice, so an overlap shows up as too large an area.
    for (const auto& polygon : polygons) area += PolygonArea(polygon);
    return area;
}

// Whether every vertex satisfies `inside`.
template <typename Inside>
bool AllVertices(const std::vector<MeshPolygon>& polygons, Inside inside) {
    for (const auto& polygon : polygons)
        for (const auto& vertex : polygon)
            if (!inside(vertex.position)) return false;
    return true;
}

constexpr float Tolerance = 1e-2F;

}  // namespace

TEST(ImageMesh, FillsCoverTheAskedShareOfTheRectangleOnTheirSide) {
    struct Case {
        const char* name;
        FillMethod method;
        float amount;
        float area;
        bool (*inside)(Vector2);
    };
    // Each area follows from the box: a horizontal quarter is 50 of 200 wide and 100 high, which
    // gives 5000. Radial fills start at the bottom centre and turn clockwise, so they cover the
    // left side first.
    const Case cases[] = {
        {"horizontal quarter", FillMethod::Horizontal, 0.25F, 5000,
         [](Vector2 p) { return p.x <= -50 + Tolerance; }},
        {"vertical half", FillMethod::Vertical, 0.5F, 10000, [](Vector2 p) { return p.y <= Tolerance; }},
        {"radial quarter from the bottom, clockwise", FillMethod::Radial360, 0.25F, 5000,
         [](Vector2 p) { return p.x <= Tolerance && p.y <= Tolerance; }},
        {"radial half", FillMethod::Radial360, 0.5F, 10000, [](Vector2 p) { return p.x <= Tolerance; }},
        // An eighth of a turn, not of the area: down to the diagonal through (-50, -50).
        {"radial eighth", FillMethod::Radial360, 0.125F, 1250,
         [](Vector2 p) { return p.x <= Tolerance && p.y <= p.x + Tolerance; }},
        {"full", FillMethod::Radial360, 1, 20000, [](Vector2) { return true; }},
    };
    for (const Case& c : cases) {
        const auto mesh = BuildImageMesh(Box, {std::nullopt, true, c.method, c.amount});
        EXPECT_NEAR(Area(mesh), c.area, 0.5F) << c.name;
        EXPECT_TRUE(AllVertices(mesh, c.inside)) << c.name;
    }
}

TEST(ImageMesh, ThreeQuarterRadialFillLeavesOnlyTheLastQuadrantEmpty) {
    const auto mesh = BuildImageMesh(Box, {std::nullopt, true, FillMethod::Radial360, 0.75F});
    EXPECT_NEAR(Area(mesh), 15000, 0.5F);
    // The area alone would not tell which quadrant is empty. Clockwise from the bottom, the last
    // one is the bottom right, so no piece may have its centre there.
    for (const auto& polygon : mesh) {
        Vector2 centroid;
        for (const auto& vertex : polygon) centroid += vertex.position / static_cast<float>(polygon.size());
        EXPECT_FALSE(centroid.x > 0 && centroid.y < 0) << "a piece lies in the bottom-right quadrant";
    }
}

TEST(ImageMesh, NothingIsDrawnForAnEmptyFillOrAnEmptyRectangle) {
    EXPECT_TRUE(BuildImageMesh(Box, {std::nullopt, true, FillMethod::Horizontal, 0}).empty());
    EXPECT_TRUE(BuildImageMesh({0, 0, 0, 10}, {}).empty());
    // The same zero amount with the filled flag off still gives the whole box.
    EXPECT_NEAR(Area(BuildImageMesh(Box, {std::nullopt, false, FillMethod::Horizontal, 0})), 20000, 0.5F)
        << "the fill amount matters only to filled images";
}

TEST(ImageMesh, NineSlicesKeepTheirBordersAndMapThemToTheSpriteEdges) {
    // Both lists run left, bottom, right, top: first in rectangle units, then as shares of the
    // texture.
    const NineSlice slices{{20, 10, 30, 40}, {0.25F, 0.125F, 0.25F, 0.5F}};
    const auto mesh = BuildImageMesh({0, 0, 300, 100}, {slices, false, FillMethod::Horizontal, 1});
    ASSERT_EQ(mesh.size(), 9U);
    EXPECT_NEAR(Area(mesh), 30000, 0.5F);
    const MeshPolygon& corner = mesh.front();  // bottom-left
    EXPECT_EQ(corner[0].position, (Vector2{0, 0}));
    EXPECT_EQ(corner[2].position, (Vector2{20, 10}));
    EXPECT_EQ(corner[2].uv, (Vector2{0.25F, 0.125F}));
    const MeshPolygon& topRight = mesh.back();
    // The right border of 30 starts at 300 - 30 = 270 and the top one of 40 at 100 - 40 = 60. In
    // the texture the same corner lies at 1 - 0.25 and 1 - 0.5.
    EXPECT_EQ(topRight[0].position, (Vector2{270, 60}));
    EXPECT_EQ(topRight[0].uv, (Vector2{0.75F, 0.5F}));
}

TEST(ImageMesh, BordersWiderThanTheRectangleShrinkInProportion) {
    const NineSlice slices{{20, 0, 20, 0}, {0.5F, 0, 0.5F, 0}};
    const auto mesh = BuildImageMesh({0, 0, 30, 10}, {slices, false, FillMethod::Horizontal, 1});
    ASSERT_EQ(mesh.size(), 2U) << "no room for a middle column";
    // Borders of 20 + 20 on a width of 30 shrink by 30/40 to 15 each. With no top or bottom border
    // there is a single row.
    EXPECT_FLOAT_EQ(mesh[0][1].position.x, 15);
    EXPECT_NEAR(Area(mesh), 300, 0.01F);
}

TEST(ImageMesh, ACutThroughASliceInterpolatesItsTextureCoordinates) {
    const NineSlice slices{{10, 0, 10, 0}, {0.25F, 0, 0.25F, 0}};
    // The middle column runs from x 10 to 90 and u 0.25 to 0.75; the fill cuts it at x 50.
    const auto mesh = BuildImageMesh({0, 0, 100, 10}, {slices, true, FillMethod::Horizontal, 0.5F});
    ASSERT_EQ(mesh.size(), 2U);
    // Starts outside the texture's range, so the check fails if no vertex lies on the cut.
    float cutU = -1;
    for (const auto& vertex : mesh[1])
        if (std::abs(vertex.position.x - 50) < 1e-3F) cutU = vertex.uv.x;
    // x 50 is halfway between 10 and 90, so u is halfway between 0.25 and 0.75.
    EXPECT_NEAR(cutU, 0.5F, 1e-4F);
}
