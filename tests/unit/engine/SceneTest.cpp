/*
 * Checks objects, components, coroutines and scene loads by stepping frames by hand. The fixture
 * loads an empty scene before a test and clears the shared scheduler and scene manager after it;
 * in between, Frame moves time on by a chosen amount and then runs the scheduler's two stages and
 * the scene manager. Probe components write their hook calls to one shared list, whose order the
 * tests compare. Destruction is deferred, so a test that destroys something has to run a frame
 * before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/async/Awaiters.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Layout.h"

namespace vorn {
namespace {

// Filled by every Probe in the order the hooks run; SetUp empties it so that a test does not see
// entries left by the one before.
std::vector<std::string> calls;

struct Probe : Component {
    std::string tag;
    // Inside the parentheses tag is the parameter, not the member of the same name, so the string
    // passed in is moved on.
    explicit Probe(std::string tag = "p") : tag(std::move(tag)) {}
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class SceneTest : public testing::Test {
  protected:
    // The name is registered before it is loaded, and Load builds the scene at once, so scene()
    // can be used from a test's first line.
    void SetUp() override {
        calls.clear();
        Time::Reset();
        SceneManager::Instance().Register("Test", [](Scene&) {});
        SceneManager::Instance().Load("Test");
    }
    // Both are single instances shared by the tests, so a coroutine still waiting here would
    // otherwise carry over into the next test.
    void TearDown() override {
        Scheduler::Instance().Clear();
        SceneManager::Instance().Reset();
    }
    // Asks the manager on each call because a load changes the active scene; a reference kept
    // across a load would still mean the old one.
    Scene& scene() { return *SceneManager::Instance().Active(); }
    // Time moves first, so coroutines resumed in this frame see the new time, and the scene
    // manager takes its step after them. The seconds are real ones: with a time scale of 0.5,
    // Frame(0.1) adds 0.05 game seconds.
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
    // Both hooks run inside SetActive, without a frame. Start is not among them yet, and the
    // comparison of the whole list would show it.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));

    // The handle watches the child while the parent is destroyed, so it also shows that children
    // go with their parent.
    Weak<Object> handle(child);
    Destroy(parent);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls.back(), "c.OnDestroy");
    // Only the last two entries are compared, so whatever the frame recorded before the
    // destruction does not matter.
    EXPECT_EQ(calls[calls.size() - 2], "c.OnDisable");
}

TEST_F(SceneTest, ReparentingKeepsOrDropsTheWorldPosition) {
    Object& a = scene().CreateObject("A");
    a.SetLocalPosition({10, 0, 0});
    a.localScale = {2, 2, 2};
    Object& b = scene().CreateObject("B");
    b.SetLocalPosition({1, 1, 0});
    // Keeping the world position means undoing the parent's move and scale: (1 - 10) / 2 = -4.5 in
    // local x.
    b.SetParent(&a, true);
    EXPECT_NEAR(b.Position().x, 1, 1e-4);
    EXPECT_NEAR(b.LocalPosition().x, -4.5f, 1e-4);
    Object& c = scene().CreateObject("C");
    c.SetLocalPosition({1, 1, 0});
    // Here the local position is kept instead, so the world x becomes 10 + 2 * 1 = 12. The index
    // is 1 because b is already child 0.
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

TEST_F(SceneTest, HeldTransformsAreThoseWorkedOutAfreshAndFollowTheNextChange) {
    Object& top = scene().CreateObject("Top");
    top.Layout().sizeDelta = {300, 200};
    top.SetLocalPosition({150, 100, 0});
    top.localScale = {2, 2, 1};
    Object& panel = top.AddChild("Panel");
    panel.Stretch(10, 20, 30, 40);
    panel.localRotation = EulerDegrees(0, 0, 30);
    Object& icon = panel.AddChild("Icon");
    icon.Layout().anchorMin = {1, 0};
    icon.Layout().anchorMax = {1, 0};
    icon.Layout().pivot = {0, 1};
    icon.SetLocalPosition({-5, 7, 0});
    Object& plain = scene().CreateObject("Plain");  // without a rectangle of its own
    plain.SetParent(&icon, false);
    plain.SetLocalPosition({3, 4, 0});

    // The order matters: worlds and rects use the same indices, and the last check takes index 2
    // to be the icon.
    std::vector<Object*> all{&top, &panel, &icon, &plain};
    std::vector<Matrix4> worlds;
    std::vector<Rect> rects;
    // These reference values are worked out while no TransformsHeld is alive.
    for (Object* o : all) worlds.push_back(o->WorldMatrix()), rects.push_back(o->LocalRect());
    {
        // The inner block ends this span before the layout is changed below.
        TransformsHeld held;
        for (size_t i = all.size(); i-- > 0;) {  // children first: each asks its parents itself
            EXPECT_EQ(all[i]->WorldMatrix(), worlds[i]) << all[i]->name;
            Rect r = all[i]->LocalRect();
            EXPECT_TRUE(r.x == rects[i].x && r.y == rects[i].y && r.width == rects[i].width &&
                        r.height == rects[i].height)
                << all[i]->name;
        }
    }
    top.Layout().sizeDelta = {400, 200};
    // Worked out between the two spans, so it is the fresh value that the second span must match,
    // not what the first one held.
    Vector3 moved = icon.Position();
    TransformsHeld held;
    EXPECT_EQ(icon.Position(), moved) << "a new span works the transforms out again";
    // Column 3 of the icon's earlier matrix is its translation, so this compares with the position
    // before the change.
    EXPECT_NE(icon.Position(), Vector3(worlds[2][3])) << "the wider top moved the icon";
}

TEST_F(SceneTest, ActivityFollowsEveryAncestorThroughMovesAndSwitches) {
    Object& on = scene().CreateObject("On");
    Object& off = scene().CreateObject("Off");
    off.SetActive(false);
    Object& branch = on.AddChild("Branch");
    Object& leaf = branch.AddChild("Leaf");
    leaf.Add<Probe>("leaf");
    Object& born = off.AddChild("Born");  // made under an inactive parent
    EXPECT_FALSE(born.ActiveInHierarchy());
    EXPECT_TRUE(leaf.ActiveInHierarchy());

    // Moving the branch under an inactive object disables the leaf's component at once, with no
    // frame in between.
    branch.SetParent(&off);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_EQ(calls.back(), "leaf.OnDisable");
    leaf.SetActive(false);
    off.SetActive(true);
    EXPECT_TRUE(branch.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy()) << "its own switch is still off";
    EXPECT_TRUE(born.ActiveInHierarchy());
    leaf.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_EQ(calls.back(), "leaf.OnEnable");
    on.SetActive(false);
    // The reverse of the earlier move: the branch goes from an active parent to an inactive one
    // while its own switch and the leaf's stay on.
    branch.SetParent(&on, false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST_F(SceneTest, ComponentsOfTheKindsAskedEveryFrameAreFoundThroughTheirBases) {
    Object& o = scene().CreateObject("O");
    Object& child = o.AddChild("Child");
    EXPECT_EQ(o.Get<LayoutGroup>(), nullptr);
    auto& row = o.Add<RowLayout>();
    o.Add<Probe>();
    // The row was added as a RowLayout, yet asking for its base finds the same object; asking for
    // the sibling kind ColumnLayout must not.
    EXPECT_EQ(o.Get<LayoutGroup>(), &row);
    EXPECT_EQ(o.Get<RowLayout>(), &row);
    EXPECT_EQ(o.Get<ColumnLayout>(), nullptr);
    EXPECT_EQ(child.GetInParent<LayoutGroup>(), &row);
    EXPECT_EQ(o.Get<LayoutElement>(), nullptr);
    auto& element = child.Add<LayoutElement>();
    EXPECT_EQ(o.GetAllInChildren<LayoutElement>(), std::vector<LayoutElement*>{&element});
    Destroy(row);
    // The component leaves the lookups only with the frame, and the object and its Probe stay.
    Frame();
    EXPECT_EQ(o.Get<LayoutGroup>(), nullptr);
    EXPECT_NE(o.Get<Probe>(), nullptr);
}

// Has no end of its own, so it stops only when its owner goes. The counter must outlive the last
// resumption.
Task CountSeconds(int* count) {
    for (;;) {
        co_await Seconds(1);
        ++*count;
    }
}

Task Nested(std::vector<std::string>* log) {
    log->push_back("outer");
    // The log is passed as a parameter, which the coroutine keeps in its own frame; the lambda
    // captures nothing that would have to outlive it.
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
    // StartCoroutine runs the body up to its first wait, through the nested task too, so both
    // entries are there before any frame.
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
    // The value is 2 when the child resumes, adding 2 + 38 for the text's length. In the second
    // frame it is 3, Until lets go and the last 1 is added.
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
    // Due at 0, 0.25, 0.5, 0.75 and 1 game second, which makes five calls.
    EXPECT_EQ(repeated, 5);
    Destroy(o);
    Frame(0.1);
    // With the frame before, 0.55 more game seconds pass; a living owner would have had calls at
    // 1.25 and 1.5.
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
    // Closed before the first frame, so the load cannot activate early; progress then stops at
    // 0.9.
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
    // Either the kept Probe or the fresh one satisfies this.
    EXPECT_NE(FindComponent<Probe>(), nullptr);
}

// A scene's work ahead runs on another thread from the start of its load, and the build waits for it: here the
// work is still going when the build is allowed, and the build finds it done all the same.
TEST_F(SceneTest, WorkAheadOfALoadIsDoneOnAnotherThreadBeforeTheBuild) {
    SceneManager& scenes = SceneManager::Instance();
    std::atomic<bool> done = false;
    std::thread::id workedOn;
    bool doneAtBuild = false;
    scenes.Register(
        "Ahead", [&](Scene&) { doneAtBuild = done; },
        [&] {
            // Written before done is set, and read by the test only after the build has seen done,
            // so a plain variable is enough.
            workedOn = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = true;
        });
    auto load = scenes.LoadAsync("Ahead");
    Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(doneAtBuild);
    EXPECT_NE(workedOn, std::this_thread::get_id());
    // Loaded at once, the scene is built without it: its build does all it needs itself.
    done = false;
    scenes.Load("Ahead");
    // It was true after the first load, so false also proves that the builder ran again.
    EXPECT_FALSE(doneAtBuild);
    // The registered lambdas refer to this test's locals, so the name gets an empty builder before
    // they go out of scope.
    scenes.Register("Ahead", [](Scene&) {});
}

}  // namespace
}  // namespace vorn
