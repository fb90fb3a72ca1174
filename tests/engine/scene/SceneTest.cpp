/*
 * Tests scene loading from JSON files in a temporary content folder, and copying of live objects.
 * The fixture writes a build list, a template and two sound scenes; tests overwrite files as they
 * need and load them by name, at once or over frames. Probe carries fields of many kinds and
 * writes its Awake and Start calls to a shared list, which shows both the values read and the
 * order of waking. The refusal tests load a good scene first, then require a named error and that
 * the good scene is still there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

// Shared by all tests in the process, so the fixture empties it before each one.
std::vector<std::string> wakeOrder;

class Probe : public Script {
 public:
  int count = 0;
  float speed = 1.5f;
  std::string label;
  Vector3 offset;
  Ref<GameObject> target;
  Ref<Probe> partner;
  std::vector<int> list;
  std::string type;  // a field that shares its name with the component key
  float rpm = 0.0f;  // runtime state
  // Records whether partner was already set when Awake ran; looking at the field after the load
  // could not tell.
  bool awakeSawPartner = false;
  void Awake() override {
    wakeOrder.push_back(name() + ".Awake");
    awakeSawPartner = static_cast<bool>(partner);
  }
  void Start() override { wakeOrder.push_back(name() + ".Start"); }
};

}  // namespace

// The scene files use these names as keys. Range makes the loader refuse speeds outside 0 to 50,
// and State makes it refuse rpm altogether.
GC_REFLECT(Probe, Script) {
  type.Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Range(0, 50, "m/s")
      .Field("label", &Probe::label)
      .Field("offset", &Probe::offset)
      .Field("target", &Probe::target)
      .Field("partner", &Probe::partner)
      .Field("list", &Probe::list)
      .Field("type", &Probe::type)
      .State("rpm", &Probe::rpm);
}

namespace {

class SceneTest : public test::TestWorld {
 protected:
  SceneTest() {
    // Must come before any load, since a scene naming an unregistered component is refused.
    GcRegister_Probe();
    wakeOrder.clear();
    // A scene's build index is its place in this list, so A is 0. Bad is listed although its file
    // is written only by the tests that need it.
    Write("build.json", R"({"scenes": ["A", "B", "Bad"]})");
    Write("templates/Crate.json", R"({"name": "Crate", "components": [{"type": "Probe", "count": 7}],
      "children": [{"name": "Lid", "id": "lid"}]})");
    // Hero points to #box before Box appears in the file, so references can be resolved only once
    // the objects exist.
    Write("scenes/A.json", R"({"objects": [
      {"name": "Hero", "id": "hero", "tag": "Player", "layer": 8, "position": [1, 2, 3],
       "components": [{"type": "Probe", "count": 3, "label": "héros", "offset": [0, 1, 0],
                       "target": "#box", "partner": "#box", "list": [1, 2, 3]}]},
      {"name": "Box", "id": "box", "template": "@templates/Crate", "components": [{"type": "Probe", "speed": 9}]},
      {"name": "Off", "active": false, "components": [{"type": "Probe"}]}
    ]})");
    Write("scenes/B.json", R"({"objects": [{"name": "Other", "components": [{"type": "Probe"}]}]})");
  }
  void Write(const std::string& rel, const std::string& text) { content.Write(rel, text); }

  // Members are constructed before the constructor's body runs, so the folder is ready for the
  // Write calls there.
  test::ContentFolder content{"scene_test"};
};

}  // namespace

TEST_F(SceneTest, LoadsObjectsFieldsReferencesAndTemplates) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
  GameObject* hero = GameObject::Find("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->tag(), "Player");
  EXPECT_EQ(hero->layer(), 8);
  EXPECT_EQ(hero->transform()->position(), (Vector3{1, 2, 3}));
  auto* probe = hero->GetComponent<Probe>();
  EXPECT_EQ(probe->count, 3);
  EXPECT_EQ(probe->label, "héros");
  EXPECT_EQ(probe->list, (std::vector<int>{1, 2, 3}));
  GameObject* box = GameObject::Find("Box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(probe->target.get(), box);
  // The same text #box gives the object for target and its Probe for partner: the type of the
  // field decides.
  EXPECT_EQ(probe->partner.get(), box->GetComponent<Probe>());
  EXPECT_TRUE(probe->awakeSawPartner) << "references resolve before anything wakes";
  // The scene's Probe entry names only speed, so it patches the template's Probe and leaves the
  // other fields as the template set them.
  EXPECT_EQ(box->GetComponent<Probe>()->count, 7) << "template value kept";
  EXPECT_FLOAT_EQ(box->GetComponent<Probe>()->speed, 9) << "scene patch applied";
  EXPECT_NE(box->transform()->Find("Lid"), nullptr);
  // Find passes over inactive objects; Off is also missing from the wake order below, as it does
  // not wake.
  EXPECT_EQ(GameObject::Find("Off"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  // Start waits for a frame, while Awake has already run during the load.
  Frames(1);
  // All Awakes come before the first Start, each group in file order.
  EXPECT_EQ(wakeOrder, (std::vector<std::string>{"Hero.Awake", "Box.Awake", "Hero.Start", "Box.Start"}));
}

TEST_F(SceneTest, RefusedFilesNameFileObjectAndFieldAndKeepTheOldScene) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"({"objects": [ {"name": )", "not valid JSON"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "/X: unknown component \"Nope\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "cnt": 1}]}]})",
       "/X: component Probe: unknown field \"cnt\""},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "count": "many"}]}]})",
       "/X: component Probe: field count: expected int, got text"},
      {R"({"objects": [{"name": "X", "children": [{"name": "Y", "components": [{"type": "Probe", "target": "#ghost"}]}]}]})",
       "/X/Y: component Probe: field target: dangling reference #ghost"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "offset": [1, 2]}]}]})",
       "field offset: expected Vector3"},
      // Numbers beyond their type: cast, they would read as some other number.
      {R"({"objects": [{"name": "X", "layer": 1e308}]})",
       "/X: \"layer\" must be a whole number 0..31, got number 1e+308"},
      {R"({"objects": [{"name": "X", "layer": 9223372036854775807}]})", "got integer 9223372036854775807"},
      {R"({"objects": [{"name": "X", "layer": 18446744073709551615}]})", "got integer 18446744073709551615"},
      {R"({"objects": [{"name": "X", "layer": 1e400}]})", "not valid JSON: [json.exception.out_of_range.406]"},
      {R"({"objects": [{"name": 5}]})", "/: \"name\" must be a text, got integer 5"},
      {R"({"objects": [{"name": "X", "tag": 5}]})", "/X: expected text, got integer 5"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "count": 4294967297}]}]})",
       "field count: expected int (a whole number from -2147483648 to 2147483647), got integer 4294967297"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "speed": 1e300}]}]})",
       "field speed: expected number (finite, at most 3.4e38 either way), got number 1e+300"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "speed": -0.5}]}]})",
       "field speed: must lie in 0..50 m/s, got -0.5"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "speed": 50.5}]}]})",
       "field speed: must lie in 0..50 m/s, got 50.5"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "offset": [0, 1e39, 0]}]}]})",
       "field offset: Vector3 element 1 (1e+39) is not finite or outside a float's range"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "list": [1, 2147483648]}]}]})",
       "field list: [1]: expected int"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Probe", "rpm": 900}]}]})",
       "/X: component Probe: field rpm: is runtime state that Probe sets while it plays; a scene cannot set it"},
  };
  // Gives every refused load a running scene to leave untouched.
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  // The large numbers would slip through a plain cast: 4294967297 is 2 to the power 32 plus 1 and
  // would become a count of 1. The speeds -0.5 and 50.5 lie just outside the declared range.
  for (const auto& c : cases) {
    test::LogCapture logs;
    // Reuses one file name, so each load has to read the file again rather than reuse an earlier
    // result.
    Write("scenes/Bad.json", c.text);
    EXPECT_FALSE(SceneManager::LoadSceneNow("Bad")) << c.text;
    // One refusal gives exactly one log line; the capture is new in each round, so earlier lines
    // do not count.
    ASSERT_EQ(logs.lines().size(), 1u) << c.text;
    EXPECT_NE(logs.lines()[0].message.find("Bad.json"), std::string::npos) << logs.lines()[0].message;
    EXPECT_NE(logs.lines()[0].message.find(c.expected), std::string::npos) << logs.lines()[0].message;
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_NE(GameObject::Find("Other"), nullptr);
    EXPECT_EQ(GameObject::Find("X"), nullptr);
  }
}

// While activation is held back the load stops at 0.9 however many frames pass, and the old scene
// keeps running.
TEST_F(SceneTest, HeldBackAsyncLoadCreatesNothingUntilActivation) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  auto op = SceneManager::LoadSceneAsync("A");
  op->allowSceneActivation = false;
  Frames(3);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("Hero"), nullptr);
  // The last event may come only from the old scene; Hero or Box waking early would put another
  // name at the end.
  EXPECT_TRUE(wakeOrder.empty() || wakeOrder.back() == "Other.Start");
  op->allowSceneActivation = true;
  // One frame is enough to swap the scenes once activation is allowed.
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("Hero"), nullptr);
  EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

TEST_F(SceneTest, DirectLoadReplacesHeldBackOneAndUnknownNamesChangeNothing) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  auto op = SceneManager::LoadSceneAsync("A");
  op->allowSceneActivation = false;
  Frames(1);
  // The direct load drops the waiting one, so A must not appear afterwards even though it was
  // requested first.
  SceneManager::LoadScene("B");
  Frames(1);
  EXPECT_EQ(GameObject::Find("Hero"), nullptr);
  test::LogCapture logs;
  SceneManager::LoadScene("Nowhere");
  // The build list holds three scenes, so 17 is out of range; it is logged and ignored like the
  // unknown name.
  SceneManager::LoadScene(17);
  Frames(1);
  EXPECT_EQ(logs.Count("Nowhere"), 1);
  EXPECT_EQ(logs.Count("17"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
}

TEST_F(SceneTest, SurvivorsStayAndTheOldSceneIsGoneBeforeTheNewWakes) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  GameObject* keeper = Create("Keeper");
  Object::DontDestroyOnLoad(keeper);
  // The old and the reloaded scene both hold an object called Other, so a lookup by name cannot
  // tell them apart. The Ref follows this one object and turns false when it is destroyed.
  Ref<GameObject> other(GameObject::Find("Other"));
  // Stays -1 if the callback does not run, so the check below also proves that it was called.
  int seenOthers = -1;
  SceneManager::SubscribeSceneLoaded([&](const Scene&) { seenOthers = GameObject::Find("Other") ? 1 : 0; });
  SceneManager::LoadScene("B");  // reload by its own name
  Frames(1);
  EXPECT_FALSE(other);
  EXPECT_EQ(seenOthers, 1) << "the reloaded scene's own Other";
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST_F(SceneTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
  GameObject* original = Create("Orig");
  GameObject* child = Create("Child", original->transform());
  auto* p = original->AddComponent<Probe>();
  p->count = 42;
  // Both references point inside the copied tree, one to a child and one to the component itself,
  // so the copy must point to its own parts and not to the original's.
  p->target = child;
  p->partner = p;
  Ref<GameObject> outside(Create("Outside"));
  p->list = {5};
  GameObject* copy = Instantiate(original, Vector3{3, 0, 0}, Quaternion::identity());
  auto* q = copy->GetComponent<Probe>();
  ASSERT_NE(q, p);
  EXPECT_EQ(q->count, 42);
  EXPECT_EQ(q->list, std::vector<int>{5});
  // A plain copy of the field would give the original's child here.
  EXPECT_EQ(q->target.get(), copy->transform()->Find("Child")->gameObject());
  EXPECT_EQ(q->partner.get(), q);
  EXPECT_EQ(copy->transform()->position().x, 3);
  EXPECT_EQ(wakeOrder.back(), "Orig.Awake");
}

TEST_F(SceneTest, AComponentNamedByComponentKeyCanSetAFieldCalledType) {
  // When the key component names the type, the key type is free to be an ordinary field; otherwise
  // it would be read as the component's name.
  Write("scenes/B.json",
        R"({"objects": [{"name": "Other", "components": [{"component": "Probe", "type": "Filled"}]}]})");
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  EXPECT_EQ(GameObject::Find("Other")->GetComponent<Probe>()->type, "Filled");
}

TEST_F(SceneTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  // 30,000 children inside each other: the file is refused before anything walks it.
  std::string text = R"({"objects": [)";
  // Each child adds two JSON levels, an object and a list, so the text is about 60,000 levels
  // deep. The second loop closes them in pairs, and the last piece closes the objects list and the
  // root.
  for (int i = 0; i < 30000; ++i) text += R"({"name": "N", "children": [)";
  for (int i = 0; i < 30000; ++i) text += "]}";
  text += "]}";
  Write("scenes/Bad.json", text);
  test::LogCapture logs;
  EXPECT_FALSE(SceneManager::LoadSceneNow("Bad"));
  EXPECT_TRUE(logs.Contains("Bad.json: lists and objects nest deeper than 256 levels")) << logs.lines()[0].message;
  EXPECT_EQ(SceneManager::GetActiveScene().name, "B");

  // A tree made by code meets the builder's own bound.
  Json tree = Json::object({{"name", "Leaf"}});
  // Grows the tree from the leaf outwards and moves it into its new parent; copying it would
  // repeat the whole depth in each round.
  for (int i = 0; i < 30000; ++i) tree = Json::object({{"name", "N"}, {"children", Json::array({std::move(tree)})}});
  SceneBuilder builder("code");
  try {
    // The builder gets the tree directly, so the 256-level limit on files does not apply and its
    // own limit on children must stop it.
    builder.BuildScene(Json::object({{"objects", Json::array({std::move(tree)})}}));
    // Without this line a build that succeeds would let the test pass.
    ADD_FAILURE() << "built";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("children nest deeper than 128 levels"), std::string::npos) << e.what();
  }
}

TEST_F(SceneTest, NamesThatClimbOutOfTheContentFolderAreRefused) {
  // A valid scene and template just outside the content folder.
  std::string outside = "gc_outside_" + std::to_string(::getpid());
  // The file has to exist and be valid, so that the refusal can only come from its name. It lies
  // in a folder shared with other processes, hence the process id in the name.
  Write("../" + outside + ".json", R"({"objects": [{"name": "Stolen"}]})");
  // Reaches the same file through a template: templates/../../ leaves the content folder just as
  // scenes/../../ does.
  Write("scenes/Thief.json", R"({"objects": [{"name": "T", "template": "@templates/../../)" + outside + R"("}]})");
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  struct Case {
    std::string scene, refusedName;
  } cases[] = {{"../../" + outside, "scenes/../../" + outside + ".json"},
               {"Thief", "templates/../../" + outside + ".json"}};
  for (const Case& c : cases) {
    test::LogCapture logs;
    EXPECT_FALSE(SceneManager::LoadSceneNow(c.scene)) << c.scene;
    ASSERT_FALSE(logs.lines().empty());
    EXPECT_TRUE(logs.Contains("content name \"" + c.refusedName + "\" is refused")) << logs.lines()[0].message;
    EXPECT_EQ(GameObject::Find("Stolen"), nullptr);
  }
  // The file lies beside the content folder, not in it, so the test removes it itself.
  std::filesystem::remove(std::filesystem::path(content.path()) / ".." / (outside + ".json"));
}

TEST_F(SceneTest, PartsBuildInPlaceSharingIdsAndReferences) {
  // The part refers to an object of the scene and the scene to an object of the part.
  Write("scenes/parts/rooms/Kitchen.json", R"({"name": "Kitchen", "id": "kitchen",
    "components": [{"type": "Probe", "count": 4, "target": "#hall"}],
    "children": [{"include": "rooms/Pantry"}]})");
  // Part names start at scenes/parts, not at the including file: Kitchen is in rooms itself and
  // still has to write rooms/Pantry.
  Write("scenes/parts/rooms/Pantry.json", R"({"name": "Pantry", "id": "pantry", "position": [0, 0, 2]})");
  // Ids form one set across the scene and its parts, so Hall can name #pantry, which comes in
  // through a part inside another part.
  Write("scenes/B.json", R"({"objects": [
    {"name": "Hall", "id": "hall", "components": [{"type": "Probe", "partner": "#kitchen", "target": "#pantry"}]},
    {"name": "House", "children": [{"include": "rooms/Kitchen"}]}]})");
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  GameObject* kitchen = GameObject::Find("House/Kitchen");
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->GetComponent<Probe>()->count, 4);
  EXPECT_EQ(kitchen->GetComponent<Probe>()->target.get(), GameObject::Find("Hall"));
  Probe* hall = GameObject::Find("Hall")->GetComponent<Probe>();
  EXPECT_EQ(hall->partner.get(), kitchen->GetComponent<Probe>());
  ASSERT_NE(hall->target.get(), nullptr);
  // The included object takes the place of its include entry, so Pantry is a direct child of
  // Kitchen with no extra level between.
  EXPECT_EQ(hall->target->transform()->parent(), kitchen->transform());
  EXPECT_EQ(hall->target->transform()->position(), (Vector3{0, 0, 2}));
}

TEST_F(SceneTest, RefusedPartsNameThePartFileAndWhereItWasIncluded) {
  struct Case {
    std::string part, expected;
  } cases[] = {
      {R"({"name": "P", "components": [{"type": "Probe", "cnt": 1}]})",
       "parts/p/P.json (included at " + content.path() +
           "/scenes/Bad.json: /Holder): /Holder/P: component Probe: "
           "unknown field \"cnt\""},
      {R"({"name": "P", "components": [{"type": "Probe", "target": "#ghost"}]})",
       "parts/p/P.json (included at " + content.path() +
           "/scenes/Bad.json: /Holder): /Holder/P: component Probe: "
           "field target: dangling reference #ghost"},
      {R"({"name": "P", )", "/Holder: include \"p/P\": " + content.path() + "/scenes/parts/p/P.json: not valid JSON"},
      // A part that includes itself, directly or through another, stops at once.
      {R"({"name": "P", "children": [{"include": "p/Q"}]})", "part \"p/P\" includes itself (p/P -> p/Q -> p/P)"},
  };
  // Used by the last case only, where P includes Q and Q includes P again; the error spells out
  // that chain.
  Write("scenes/parts/p/Q.json", R"({"name": "Q", "children": [{"include": "p/P"}]})");
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  for (const Case& c : cases) {
    test::LogCapture logs;
    // The same scene includes the part each time, so only the part's text differs between the
    // cases.
    Write("scenes/parts/p/P.json", c.part);
    Write("scenes/Bad.json", R"({"objects": [{"name": "Holder", "children": [{"include": "p/P"}]}]})");
    EXPECT_FALSE(SceneManager::LoadSceneNow("Bad")) << c.part;
    ASSERT_EQ(logs.lines().size(), 1u) << c.part;
    EXPECT_NE(logs.lines()[0].message.find(c.expected), std::string::npos) << logs.lines()[0].message;
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
  }
  // Entries that are no part name, or one outside the content folder.
  struct Entry {
    const char* entry;
    const char* expected;
  } entries[] = {
      {R"({"include": "p/Missing"})", "/: include \"p/Missing\": "},
      {R"({"include": 5})", "\"include\" must be a part name"},
      {R"({"include": "p/P", "name": "X"})", "an include entry holds only \"include\""},
      {R"({"include": "../../scenes/B"})", "content name \"scenes/parts/../../scenes/B.json\" is refused"},
  };
  // The last name leads back to scenes/B.json, which exists inside the content folder, and is
  // still refused: the steps upward in the name are enough.
  for (const Entry& e : entries) {
    test::LogCapture logs;
    Write("scenes/Bad.json", std::string(R"({"objects": [)") + e.entry + "]}");
    EXPECT_FALSE(SceneManager::LoadSceneNow("Bad")) << e.entry;
    // The message is optional here because Contains also returns false on an empty log, where
    // reading the first line would go out of bounds.
    EXPECT_TRUE(logs.Contains(e.expected)) << (logs.lines().empty() ? "" : logs.lines()[0].message);
  }
}
