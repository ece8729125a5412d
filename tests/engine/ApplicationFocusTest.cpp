/*
 * Checks that the application has focus only while its window is focused and no cover is held, and
 * that listeners hear each flip of this combined value once. The state is static and outlives a
 * test, so the fixture resets it on both sides of each one.
 */
#include "engine/input/ApplicationFocus.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Engine;

namespace {

class ApplicationFocusTest : public testing::Test {
protected:
    void SetUp() override {
        ApplicationFocus::Reset();
        _connection = ApplicationFocus::OnChanged([this](bool focused) { changes.push_back(focused); });
    }
    void TearDown() override { ApplicationFocus::Reset(); }

    std::vector<bool> changes;

private:
    // Declared after changes, so it is destroyed before the vector the listener writes to.
    ScopedConnection _connection;
};

TEST_F(ApplicationFocusTest, WindowAndCoversEachTakeFocusAndChangesAreRaisedOnce) {
    auto first = ApplicationFocus::Hold();
    auto second = ApplicationFocus::Hold();
    ApplicationFocus::SetWindowFocused(false);
    first.Release();
    first.Release();
    EXPECT_FALSE(ApplicationFocus::HasFocus());
    second.Release();
    // Both covers are gone, yet the unfocused window alone still keeps focus away.
    EXPECT_FALSE(ApplicationFocus::HasFocus());
    ApplicationFocus::SetWindowFocused(true);
    EXPECT_TRUE(ApplicationFocus::HasFocus());
    // The five calls between the first Hold and the last SetWindowFocused leave the value false,
    // so they raise nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ApplicationFocusTest, MovedCoverReleasesOnceAndResetForgetsOlderCovers) {
    auto cover = ApplicationFocus::Hold();
    ApplicationFocus::Cover moved = std::move(cover);
    // The moved-from cover owns nothing, so this release leaves the hold that moved now carries.
    cover.Release();
    EXPECT_FALSE(ApplicationFocus::HasFocus());
    ApplicationFocus::Reset();
    auto fresh = ApplicationFocus::Hold();
    moved.Release();
    EXPECT_FALSE(ApplicationFocus::HasFocus()) << "a cover from before the reset released a newer one";
    fresh.Release();
    EXPECT_TRUE(ApplicationFocus::HasFocus());
}

}  // namespace
