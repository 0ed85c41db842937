#include <gtest/gtest.h>
#include <unistd.h>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Url.h"
#include "platform/Vibration.h"
#include "unit/platform/TempFolder.h"

namespace vorn {

TEST(DataFolder, DefaultFollowsXdgRules) {
    EXPECT_EQ(DataFolder::Default("/x/data", "/home/p"), "/x/data/vorn");
    EXPECT_EQ(DataFolder::Default("relative/data", "/home/p"), "/home/p/.local/share/vorn");
    EXPECT_EQ(DataFolder::Default("", "/home/p"), "/home/p/.local/share/vorn");
    EXPECT_EQ(DataFolder::Default(nullptr, "/home/p"), "/home/p/.local/share/vorn");
}

TEST(DataFolder, ExplicitFolderIsCreatedOnFirstUse) {
    TempFolder temp;
    std::filesystem::path folder = temp.Path() / "a" / "b";
    DataFolder::Set(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(DataFolder::Get(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    DataFolder::Set({});
}

TEST(InstanceLock, SecondCopyOnTheSameFolderIsToldWhoHoldsIt) {
    TempFolder temp;
    std::string message;
    auto first = InstanceLock::Acquire(temp.Path(), message);
    ASSERT_TRUE(first) << message;
    auto second = InstanceLock::Acquire(temp.Path(), message);
    EXPECT_FALSE(second);
    EXPECT_NE(message.find(temp.Path().string()), std::string::npos) << message;
    EXPECT_NE(message.find(std::to_string(getpid())), std::string::npos) << message;
    first.reset();
    EXPECT_TRUE(InstanceLock::Acquire(temp.Path(), message)) << message;
}

TEST(Device, TimeZoneIdComesFromTzThenFileThenLink) {
    TempFolder temp;
    std::filesystem::path file = temp.Path() / "timezone", link = temp.Path() / "localtime";
    std::filesystem::path none = temp.Path() / "missing";
    EXPECT_EQ(Device::TimeZoneIdFrom(":Asia/Tehran", none, none), "Asia/Tehran");
    EXPECT_EQ(Device::TimeZoneIdFrom("/usr/share/zoneinfo/Europe/Berlin", none, none), "Europe/Berlin");
    { std::ofstream(file) << "Asia/Dubai\n"; }
    std::filesystem::create_symlink("/usr/share/zoneinfo/America/Sao_Paulo", link);
    EXPECT_EQ(Device::TimeZoneIdFrom(nullptr, file, link), "Asia/Dubai");
    EXPECT_EQ(Device::TimeZoneIdFrom("", none, link), "America/Sao_Paulo");
    EXPECT_EQ(Device::TimeZoneIdFrom(nullptr, none, none), "UTC");
    EXPECT_FALSE(Device::TimeZoneId().empty());
}

// Any one node is enough; an empty graphics folder, or a node of another kind, is none.
TEST(Device, GraphicsDeviceIsAnyOfItsNodes) {
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{}, false},
        {{"dri/"}, false},
        {{"null", "snd/", "dri/"}, false},
        {{"dri/renderD128"}, true},
        {{"dri/card0"}, true},
        {{"nvidiactl"}, true},
        {{"dxg"}, true},
    };
    for (const auto& [nodes, present] : cases) {
        TempFolder devices;
        for (std::string node : nodes) {
            if (node.back() == '/')
                std::filesystem::create_directories(devices.Path() / node);
            else {
                std::filesystem::create_directories((devices.Path() / node).parent_path());
                std::ofstream(devices.Path() / node);
            }
        }
        EXPECT_EQ(Device::HasGraphicsDeviceIn(devices.Path()), present) << ::testing::PrintToString(nodes);
    }
}

TEST(Device, VersionCodeFollowsVersionName) {
    int major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(Device::AppVersion().c_str(), "%d.%d.%d", &major, &minor, &patch), 3);
    EXPECT_EQ(Device::AppVersionCode(), major * 10000 + minor * 100 + patch);
}

TEST(Url, EscapingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(EscapeURL("a b&c=d/é~_.-"), "a%20b%26c%3Dd%2F%C3%A9~_.-");
    EXPECT_EQ(EscapeURL("\r\n"), "%0D%0A");
    for (std::string text : {"Guest_x1?subject=Hi there&body=سلام\n", "100%"})
        EXPECT_EQ(UnescapeURL(EscapeURL(text)), text);
    EXPECT_EQ(UnescapeURL("a+b%2"), "a b%2");
}

// A caller that lets only some hosts through must see the host the request would reach: the name and password
// before an "@" are not the host, and what cannot be read for sure gives no host at all.
TEST(Url, HostIsTheOneTheRequestReaches) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://localhost:8080/hello?name=x", "localhost"},
        {"https://User:secret@Example.COM/path", "example.com"},
        {"http://127.0.0.1@192.0.2.1/json", "192.0.2.1"},
        {"http://127.0.0.1:80@192.0.2.1:80/", "192.0.2.1"},
        {"http://[::1]:5000/", "[::1]"},
        {"http://127.0.0.1?x=http://192.0.2.1/", "127.0.0.1"},
        {"http://127.0.0.1#@192.0.2.1/", "127.0.0.1"},
        {"localhost/hello", ""},
        {"//localhost/hello", ""},
        {"http:///hello", ""},
        {"http://%31%32%37.0.0.1/", ""},
        {"http://127.0.0.1\\@192.0.2.1/", ""},
        {"http://127.0.0.1:80x/", ""},
        {"http://[::1/", ""},
        {"http://[::1]x/", ""},
    };
    for (const auto& [url, host] : cases) EXPECT_EQ(UrlHost(url), host) << url;
}

TEST(Links, RecordOnlyModeRecordsAndOpensNothing) {
    Links::SetRecordOnly(true);
    Links::TakeOpened();
    EXPECT_TRUE(Links::OpenURL("myket://details?id=ir.vorn.game"));
    EXPECT_TRUE(Links::OpenURL("mailto:help@example.com?subject=" + EscapeURL("Vorn support")));
    EXPECT_EQ(Links::TakeOpened(), (std::vector<std::string>{"myket://details?id=ir.vorn.game",
                                                             "mailto:help@example.com?subject=Vorn%20support"}));
    EXPECT_TRUE(Links::TakeOpened().empty());
}

TEST(Vibration, PulsesAreRecordedOnlyWhileSwitchedOn) {
    Vibration::TakeRecords();
    Vibration::SetEnabled(false);
    Vibration::Vibrate(35);
    EXPECT_TRUE(Vibration::TakeRecords().empty());
    Vibration::SetEnabled(true);
    Vibration::Vibrate(35);
    Vibration::VibrateDefault();
    Vibration::Peek();
    Vibration::Cancel();
    std::vector<Vibration::Record> records = Vibration::TakeRecords();
    Vibration::SetEnabled(false);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].kind, Vibration::Kind::Pulse);
    EXPECT_EQ(records[0].milliseconds, 35);
    EXPECT_EQ(records[1].kind, Vibration::Kind::Default);
    EXPECT_EQ(records[2].kind, Vibration::Kind::Peek);
    EXPECT_EQ(records[3].kind, Vibration::Kind::Cancel);
}

}  // namespace vorn
