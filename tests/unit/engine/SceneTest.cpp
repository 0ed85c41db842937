#include <gtest/gtest.h>

#include "engine/async/Awaiters.h"
#include "engine/scene/SceneManager.h"

namespace vorn {
namespace {

std::vector<std::string> calls;

struct Probe : Component {
    std::string tag;
    explicit Probe(std::string tag = "p") : tag(std::move(tag)) {}
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class SceneTest : public testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        Time::Reset();
        SceneManager::Instance().Register("Test", [](Scene&) {});
        SceneManager::Instance().Load("Test");
    }
    void TearDown() override {
        Scheduler::Instance().Clear();
        SceneManager::Instance().Reset();
    }
    Scene& scene() { return *SceneManager::Instance().Active(); }
    void Frame(double seconds = 1.0 / 60) {
        Time::Advance(seconds);
        Scheduler::Instance().RunFrame();
        Scheduler::Instance().RunEndOfFrame();
        SceneManager::Instance().Advance();
    }
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Object& parent = scene().CreateObject("Parent");
    Object& child = parent.AddChild("Child");
    parent.SetActive(false);
    child.Add<Probe>("c");
    EXPECT_TRUE(calls.empty()) << "an inactive object's component is not awoken";
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));

    Weak<Object> handle(child);
    Destroy(parent);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls.back(), "c.OnDestroy");
    EXPECT_EQ(calls[calls.size() - 2], "c.OnDisable");
}

TEST_F(SceneTest, ReparentingKeepsOrDropsTheWorldPosition) {
    Object& a = scene().CreateObject("A");
    a.SetLocalPosition({10, 0, 0});
    a.localScale = {2, 2, 2};
    Object& b = scene().CreateObject("B");
    b.SetLocalPosition({1, 1, 0});
    b.SetParent(&a, true);
    EXPECT_NEAR(b.Position().x, 1, 1e-4);
    EXPECT_NEAR(b.LocalPosition().x, -4.5f, 1e-4);
    Object& c = scene().CreateObject("C");
    c.SetLocalPosition({1, 1, 0});
    c.SetParent(&a, false);
    EXPECT_NEAR(c.Position().x, 12, 1e-4);
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    c.SetAsFirstSibling();
    EXPECT_EQ(&a.Child(0), &c);
}

TEST_F(SceneTest, AHalfTurnAboutYMirrorsX) {
    Object& o = scene().CreateObject("O");
    o.localRotation = EulerDegrees(0, 180, 0);
    Vector3 p = o.TransformPoint({1, 1, 0});
    EXPECT_NEAR(p.x, -1, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
}

Task CountSeconds(int* count) {
    for (;;) {
        co_await Seconds(1);
        ++*count;
    }
}

Task Nested(std::vector<std::string>* log) {
    log->push_back("outer");
    co_await [](std::vector<std::string>* inner) -> Task {
        inner->push_back("inner");
        co_await Frames(2);
        inner->push_back("inner done");
    }(log);
    log->push_back("outer done");
}

TEST_F(SceneTest, CoroutinesWaitAndEndWithTheirOwner) {
    Object& o = scene().CreateObject("O");
    Probe& owner = o.Add<Probe>();
    int count = 0;
    owner.StartCoroutine(CountSeconds(&count));
    for (int i = 0; i < 30; ++i) Frame(0.1);
    EXPECT_EQ(count, 3);
    Destroy(owner);
    Frame(0.1);
    for (int i = 0; i < 30; ++i) Frame(0.1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Scheduler::Instance().WaitingCount(), 0u);

    std::vector<std::string> log;
    Probe& other = o.Add<Probe>();
    other.StartCoroutine(Nested(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
    Frame();
    Frame();
    EXPECT_EQ(log.back(), "outer done");
}

Task Child(std::shared_ptr<int> value, std::string text, int* done) {
    co_await Frames(1);
    *done += *value + static_cast<int>(text.size());
}

Task Parent(std::shared_ptr<int> value, int* done) {
    co_await Child(value, std::string("a text long enough to live on the heap"), done);
    auto condition = [value] { return *value > 2; };
    co_await Until(condition);
    ++*done;
}

TEST_F(SceneTest, CoroutinesKeepWhatTheyHoldAndReleaseItOnce) {
    Probe& owner = scene().CreateObject("O").Add<Probe>();
    auto value = std::make_shared<int>(1);
    int done = 0;
    owner.StartCoroutine(Parent(value, &done));
    for (int i = 0; i < 5; ++i) {
        ++*value;
        Frame();
    }
    EXPECT_EQ(done, 2 + 38 + 1);  // the child reads the value after one frame
    EXPECT_EQ(value.use_count(), 1) << "every copy the coroutines held is released exactly once";
}

TEST_F(SceneTest, DelayedCallsUseGameTimeAndEndWithTheirOwner) {
    Object& o = scene().CreateObject("O");
    Probe& owner = o.Add<Probe>();
    int once = 0, repeated = 0;
    owner.Invoke(0.5, [&] { ++once; });
    owner.InvokeRepeating(0, 0.25, [&] { ++repeated; });
    Time::SetTimeScale(0.5);
    for (int i = 0; i < 20; ++i) Frame(0.1);  // one game second
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);
    Destroy(o);
    Frame(0.1);
    for (int i = 0; i < 10; ++i) Frame(0.1);
    EXPECT_EQ(repeated, 5);
    Time::SetTimeScale(std::nan(""));
    EXPECT_EQ(Time::TimeScale(), 0.5) << "a scale that is not a number changes nothing";
}

TEST_F(SceneTest, SceneLoadsWaitAtTheGateAndKeptObjectsSurvive) {
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register("Next", [](Scene& s) { s.CreateObject("Fresh").Add<Probe>("n"); });
    Object& kept = scene().CreateObject("Kept");
    kept.Add<Probe>("k");
    scenes.KeepAcrossScenes(kept);
    scene().CreateObject("Gone").Add<Probe>("g");
    auto load = scenes.LoadAsync("Next");
    load->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(scenes.ActiveName(), "Test");
    load->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(scenes.ActiveName(), "Next");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "g.OnDestroy"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "k.OnDestroy"), calls.end());
    EXPECT_NE(FindComponent<Probe>(), nullptr);
}

}  // namespace
}  // namespace vorn
