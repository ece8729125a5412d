/*
 * Checks the geometry that BuildStrokeMesh makes from a list of coloured points and a width. Each
 * segment between two distinct points becomes a quad whose corners 0 and 3 lie at its start and 1
 * and 2 at its end. Neighbouring quads share their corners at a joint.
 */
#include "platform/sdl/StrokeMesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velmo::Engine;
using namespace Velmo::Sdl;

TEST(StrokeMesh, AStraightLineIsOneQuadOfItsWidth) {
    const auto mesh = BuildStrokeMesh({{{0, 0}}, {{100, 0}}}, 10);
    ASSERT_EQ(mesh.size(), 1U);
    // 100 long by 10 wide. The absolute value accepts either winding order.
    EXPECT_NEAR(std::abs(PolygonArea(mesh[0])), 1000, 1e-3F);
    for (const auto& vertex : mesh[0]) EXPECT_NEAR(std::abs(vertex.position.y), 5, 1e-4F);
}

TEST(StrokeMesh, ARightAngleJointIsMitred) {
    const auto mesh = BuildStrokeMesh({{{0, 0}}, {{100, 0}}, {{100, 100}}}, 10);
    ASSERT_EQ(mesh.size(), 2U);
    // The joint's outer corner sits at (105, -5), the inner at (95, 5): the edges meet.
    EXPECT_NEAR(mesh[0][1].position.x, 105, 1e-3F);
    EXPECT_NEAR(mesh[0][1].position.y, -5, 1e-3F);
    EXPECT_NEAR(mesh[0][2].position.x, 95, 1e-3F);
    EXPECT_NEAR(mesh[0][2].position.y, 5, 1e-3F);
    EXPECT_EQ(mesh[0][1].position, mesh[1][0].position) << "the quads share the joint";
}

TEST(StrokeMesh, AHairpinTurnStaysWithinTheMiterLimit) {
    const auto mesh = BuildStrokeMesh({{{0, 0}}, {{100, 0}}, {{0, 1}}}, 10);
    ASSERT_EQ(mesh.size(), 2U);
    // The far ends lie at most about 100.2 from the turn: 100 along and up to 6 across.
    for (const auto& quad : mesh)
        for (const auto& vertex : quad) EXPECT_LE((vertex.position - Vector2{100, 0}).Length(), 101);
    // A full miter would shoot far past such a sharp turn; the corner may reach 10, twice the half
    // width of 5, plus rounding.
    EXPECT_LE((mesh[0][1].position - Vector2{100, 0}).Length(), 10.01F);
}

TEST(StrokeMesh, RepeatedPointsAreDroppedAndFewerThanTwoDrawNothing) {
    // The second point equals the first and the last is 0.001 from the third, so two points and
    // one quad remain.
    EXPECT_EQ(BuildStrokeMesh({{{0, 0}}, {{0, 0}}, {{50, 0}}, {{50, 0.001F}}}, 4).size(), 1U);
    EXPECT_TRUE(BuildStrokeMesh({{{3, 3}}}, 4).empty());
    EXPECT_TRUE(BuildStrokeMesh({{{0, 0}}, {{10, 0}}}, 0).empty());
}

TEST(StrokeMesh, EachEndCarriesTheColourOfItsPoint) {
    const Color red{1, 0, 0, 1};
    const Color clear{0, 0, 1, 0};
    const auto mesh = BuildStrokeMesh({{{0, 0}, red}, {{10, 0}, clear}}, 2);
    ASSERT_EQ(mesh.size(), 1U);
    EXPECT_EQ(mesh[0][0].color, red);
    EXPECT_EQ(mesh[0][3].color, red);
    EXPECT_EQ(mesh[0][1].color, clear);
    EXPECT_EQ(mesh[0][2].color, clear);
}
