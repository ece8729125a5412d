// The desktop notification sender against a private session bus: a notification service that
// answers, and a bus without one, which is reported once. Skipped where no dbus-daemon is
// installed or the build has no D-Bus support.
#include "engine/log/Log.h"
#include "platform/notifications/DbusNotificationSender.h"

#include <gtest/gtest.h>

#ifdef VELMO_HAVE_SD_BUS

#include "tests/platform/notifications/FakeNotificationService.h"

namespace {

namespace Engine = Velmo::Engine;
using Velmo::Platform::DbusNotificationSender;
using Velmo::Testing::FakeNotificationService;
using Velmo::Testing::kDaemon;
using Velmo::Testing::PrivateBus;

TEST(DbusNotificationSender, TheNotificationServiceOfTheSessionBusShowsTheReminder) {
    if (!std::filesystem::exists(kDaemon)) GTEST_SKIP() << "no dbus-daemon on this machine";
    // The bus comes first, because its constructor sets the session address that the service and
    // the sender connect to.
    PrivateBus bus;
    ASSERT_TRUE(bus.Ready());
    FakeNotificationService service;
    ASSERT_TRUE(service.Ready());
    DbusNotificationSender sender;
    Engine::LogCapture log;
    sender.Send("Velmo", "Your daily bonus is waiting for you in velmo!");
    // The fake service numbers its notifications from 7, so this value shows that the sender read
    // the reply.
    EXPECT_EQ(sender.LastNotificationId(), 7U);
    // There is no "actions=" entry between the body and the hint, because this sender offers none.
    EXPECT_EQ(service.Shown(), (std::vector<std::string>{"Velmo", "velmo", "Velmo",
                                                         "Your daily bonus is waiting for you in velmo!",
                                                         "desktop-entry=app.velmo.puzzle"}));
    EXPECT_FALSE(log.Contains("not shown")) << log.AllText();
}

TEST(DbusNotificationSender, ABusWithoutANotificationServiceIsReportedOnceAndNeverAsAnError) {
    if (!std::filesystem::exists(kDaemon)) GTEST_SKIP() << "no dbus-daemon on this machine";
    PrivateBus bus;
    ASSERT_TRUE(bus.Ready());
    DbusNotificationSender sender;
    Engine::LogCapture log;
    sender.Send("velmo", "one");
    // The second send fails like the first but must add no further report, so the count below
    // stays at 1.
    sender.Send("velmo", "two");
    EXPECT_EQ(sender.LastNotificationId(), 0U);
    std::size_t reports = 0;
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
        if (line.text.find("Desktop notifications are not shown") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 1U);
}

}  // namespace

#endif

// Needs neither a daemon nor D-Bus support, so it stands outside the conditional block and runs in
// every build.
TEST(DbusNotificationSender, NoSessionBusAtAllLeavesTheGameRunning) {
    const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before setenv, which may invalidate the pointer that getenv returned; afterwards
    // previous is only compared with null.
    const std::string saved = previous != nullptr ? previous : "";
    // No socket exists at this path, so connecting fails even on a desktop with a running session
    // bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velmo-test-bus", 1);
    Velmo::Engine::LogCapture log;
    Velmo::Platform::DbusNotificationSender sender;
    sender.Send("velmo", "one");
    sender.Send("velmo", "two");
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Info, "Desktop notifications are not shown"));
    EXPECT_EQ(sender.LastNotificationId(), 0U);
    // Later tests in the process share the environment, and a variable that was unset must not
    // come back as an empty one.
    if (previous != nullptr) {
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}
