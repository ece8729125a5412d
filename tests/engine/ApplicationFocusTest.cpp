/*
 * Checks when the application counts as focused. Focus needs a focused window and no cover still
 * held, and listeners hear only real changes. The static calls act on the latest ApplicationFocus
 * alive, so the fixture owns one for each test and some tests replace it or nest another.
 */
#include "engine/input/ApplicationFocus.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Velmo::Engine;

namespace {

class ApplicationFocusTest : public testing::Test {
protected:
    void SetUp() override {
        _connection = ApplicationFocus::OnChanged([this](bool focused) { changes.push_back(focused); });
    }

    // Optional, so that a test can end this focus and start the next with emplace, which destroys
    // the old one first.
    std::optional<ApplicationFocus> focus{std::in_place};
    std::vector<bool> changes;

private:
    // Declared after the list its callback writes to, so it disconnects before that list is
    // destroyed.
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
    EXPECT_FALSE(ApplicationFocus::HasFocus());
    ApplicationFocus::SetWindowFocused(true);
    EXPECT_TRUE(ApplicationFocus::HasFocus());
    // Only the first Hold and the final return of the window change the outcome; the calls between
    // them raise nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ApplicationFocusTest, MovedCoverReleasesOnceAndACoverOfAnEndedFocusLeavesTheNextAlone) {
    auto cover = ApplicationFocus::Hold();
    ApplicationFocus::Cover moved = std::move(cover);
    // The hold went over to the new cover, so releasing the emptied one leaves focus taken.
    cover.Release();
    EXPECT_FALSE(ApplicationFocus::HasFocus());
    focus.emplace();
    EXPECT_TRUE(ApplicationFocus::HasFocus()) << "the next runtime's focus starts focused";
    auto fresh = ApplicationFocus::Hold();
    moved.Release();
    EXPECT_FALSE(ApplicationFocus::HasFocus()) << "a cover of the ended focus released a newer one";
    fresh.Release();
    EXPECT_TRUE(ApplicationFocus::HasFocus());
}

TEST_F(ApplicationFocusTest, TheLatestFocusAliveIsCurrentUntilItGoes) {
    auto outer = ApplicationFocus::Hold();
    {
        ApplicationFocus inner;
        EXPECT_TRUE(ApplicationFocus::HasFocus()) << "the outer focus's cover does not reach the inner one";
        ApplicationFocus::SetWindowFocused(false);
        EXPECT_FALSE(ApplicationFocus::WindowFocused());
    }
    EXPECT_TRUE(ApplicationFocus::WindowFocused()) << "the inner focus's window stays with it";
    EXPECT_FALSE(ApplicationFocus::HasFocus());
    outer.Release();
    EXPECT_TRUE(ApplicationFocus::HasFocus());
}

}  // namespace
