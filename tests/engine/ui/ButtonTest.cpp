/*
 * Drives UI buttons by pointer taps, by Click on the event system and by Press, then compares what
 * their bindings called with an expected list. The first fixture builds its button in code; the
 * second writes scene files to a temporary content folder and loads them, so that bindings are
 * parsed from text. In both, a CallRecorder is the target and keeps one string per call, such as
 * "TakeInt(3)", which lets one comparison check method, argument and order together. Failure cases
 * also look at captured logs or at the reason Click gives back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::ui::test {
namespace {

namespace fs = std::filesystem;

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    canvas = MakeCanvas();
    recorder = Create("Receiver")->AddComponent<CallRecorder>();
    button = MakeButton("Music", canvas->gameObject(), {100, 100, 200, 80});
  }
  // The middle of the Music button's rect: 100 + 200 / 2 = 200 across and 100 + 80 / 2 = 140 up.
  Vector2 centre() const { return {200, 140}; }

  Canvas* canvas;
  CallRecorder* recorder;
  Button* button;
};

TEST_F(ButtonTest, BindingsPassEachKindOfArgument) {
  GameObject* extra = Create("Extra");
  struct Case {
    const char* method;
    MethodArg arg;
    const char* expected;
  } cases[] = {
      {"Ping", {}, "Ping()"},
      {"TakeBool", true, "TakeBool(true)"},
      {"TakeInt", 3, "TakeInt(3)"},
      {"TakeFloat", 2.5f, "TakeFloat(2.500000)"},
      {"TakeFloat", 2, "TakeFloat(2.000000)"},  // an int where a float is wanted
      {"TakeText", std::string("GamePlay"), "TakeText(GamePlay)"},
      {"TakeObject", static_cast<Object*>(extra), "TakeObject(Extra)"},
  };
  for (const Case& c : cases) {
    // Both lists are emptied for each case. A binding left from the case before would run again on
    // this tap and add a second entry.
    recorder->calls.clear();
    button->onClick.bindings.clear();
    button->onClick.AddBinding(recorder->gameObject(), c.method, c.arg);
    Tap(centre());
    EXPECT_EQ(recorder->calls, std::vector<std::string>{c.expected}) << c.method;
  }
}

TEST_F(ButtonTest, SeveralBindingsRunInOrderAndAFailingOneDoesNotStopTheRest) {
  // Capture starts before the bindings are added, so a complaint is caught whether it comes at
  // that point or at the tap.
  gc::test::LogCapture logs;
  button->onClick.AddBinding(recorder->gameObject(), "TakeInt", 1);
  // The next three bindings fail in different ways: the method throws, the method does not exist,
  // and the argument is text where an int is wanted. The good calls on either side, with 1 and 2,
  // show that the list is still walked to its end.
  button->onClick.AddBinding(recorder->gameObject(), "Throw");
  button->onClick.AddBinding(recorder->gameObject(), "NoSuchMethod");
  button->onClick.AddBinding(recorder->gameObject(), "TakeInt", std::string("not a number"));
  button->onClick.AddBinding(recorder->gameObject(), "TakeInt", 2);
  button->onClick.AddListener([&] { recorder->calls.push_back("listener"); });
  Tap(centre());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"TakeInt(1)", "TakeInt(2)", "listener"}));
  EXPECT_TRUE(logs.Contains("recorder refused"));
  EXPECT_TRUE(logs.Contains("has a method NoSuchMethod"));
  EXPECT_TRUE(logs.Contains("takes an int"));
}

// Each case spoils the button in one way, then tries three routes: a tap at its position, Click on
// its object and Press on the component itself. None may reach the binding.
TEST_F(ButtonTest, ButtonsThatCannotBeOperatedIgnorePresses) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"not interactable", [&] { button->SetInteractable(false); }},
      {"inactive", [&] { button->gameObject()->SetActive(false); }},
      {"under an inactive parent", [&] { canvas->gameObject()->SetActive(false); }},
      {"button disabled", [&] { button->SetEnabled(false); }},
      {"canvas disabled", [&] { canvas->SetEnabled(false); }},
      {"group not interactable", [&] { canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
  };
  button->onClick.AddBinding(recorder->gameObject(), "Ping");
  for (const Case& c : cases) {
    // Gives the changes that restored the previous case a frame to settle before the next one
    // starts.
    Frames(1);
    c.spoil();
    Tap(centre());
    std::string why;
    // A refused Click must also say why, so that a caller can report the reason.
    EXPECT_FALSE(events().Click(button->gameObject(), &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    button->Press();
    EXPECT_TRUE(recorder->calls.empty()) << c.what;
    // A refused press leaves no trace in the event system. No press has succeeded yet in this
    // test, so the last pressed object is still null.
    EXPECT_EQ(events().lastPressedObject(), nullptr) << c.what;
    // Put everything back for the next case.
    button->SetInteractable(true);
    button->SetEnabled(true);
    canvas->SetEnabled(true);
    button->gameObject()->SetActive(true);
    canvas->gameObject()->SetActive(true);
    // The group exists just in the last case. Left in place, it would keep the button blocked for
    // the closing check, which is why a frame passes before that tap.
    if (auto* group = canvas->GetComponent<CanvasGroup>()) Object::Destroy(group);
  }
  Frames(1);
  Tap(centre());
  // The recorder is not cleared anywhere in this test, so a single Ping also proves that the
  // spoiled cases added none.
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"Ping()"}) << "restored, the button works";
}

TEST_F(ButtonTest, ThePressedObjectIsKnownWhileItsBindingsRun) {
  Button* play = MakeButton("Play", canvas->gameObject(), {400, 100, 200, 80});
  std::vector<std::string> seen;
  // Reads both objects from inside the callback and follows the pointers unchecked, so they have
  // to be set before listeners run.
  auto note = [&] {
    seen.push_back(events().lastPressedObject()->name() + "/" + events().currentSelectedGameObject()->name());
  };
  button->onClick.AddListener(note);
  play->onClick.AddListener(note);
  Tap(centre());
  Tap({500, 140});
  // Click takes an object, not a position, yet it must update the pressed and selected objects
  // just as a tap does.
  ASSERT_TRUE(events().Click(button->gameObject()));
  EXPECT_EQ(seen, (std::vector<std::string>{"Music/Music", "Play/Play", "Music/Music"}));
  Tap({1000, 600});  // nothing there
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
  EXPECT_EQ(events().lastPressedObject()->name(), "Music") << "the last press is kept";
}

// Scene text builds a button whose bindings name their target, method and argument.
class ButtonSceneTest : public UiTest {
 protected:
  ButtonSceneTest() {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    dir = fs::temp_directory_path() / ("gc_ui_scene_" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // The content root is shared state, so the old one is kept and put back by the destructor
    // before the folder is removed.
    previousRoot = Content::Root();
    Content::SetRoot(dir.string());
    Write("build.json", R"({"scenes": ["Menu", "BadMethod", "BadArg", "Hud"]})");
  }
  ~ButtonSceneTest() override {
    Content::SetRoot(previousRoot);
    fs::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a scene
  // load reads it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // The bindings text is spliced in unquoted as the value of "onClick", so it has to be a complete
  // JSON array. The name must also be listed in build.json above.
  void WriteMenu(const std::string& name, const std::string& bindings) {
    Write("scenes/" + name + ".json", R"({"objects": [
      {"name": "Receiver", "id": "rx", "components": [{"type": "CallRecorder"}]},
      {"name": "Canvas", "components": [{"type": "Canvas", "uiScaleMode": "ConstantPixelSize"}],
       "children": [{"name": "Play", "components": [
         {"type": "RectTransform", "anchor": "center", "sizeDelta": [200, 80]},
         {"type": "Image", "color": "#336699"},
         {"type": "Button", "onClick": )" +
                                          bindings + R"(}]}]}]})");
  }

  fs::path dir;
  std::string previousRoot;
};

TEST_F(ButtonSceneTest, SceneBindingsCallInOrderWithTheirArguments) {
  // A "#" string is a reference, either to an id (#rx) or to a path (#Canvas/Play). The object
  // forms settle what a bare value would leave open: {"text": "#1"} stays text, and {"float": 2}
  // arrives as 2.000000.
  WriteMenu("Menu", R"([
    {"target": "#rx", "method": "Ping"},
    {"target": "#rx", "method": "TakeBool", "arg": false},
    {"target": "#rx", "method": "TakeInt", "arg": 7},
    {"target": "#rx", "method": "TakeFloat", "arg": {"float": 2}},
    {"target": "#rx", "method": "TakeText", "arg": "Menu"},
    {"target": "#rx", "method": "TakeText", "arg": {"text": "#1"}},
    {"target": "#rx", "component": "CallRecorder", "method": "TakeObject", "arg": "#Canvas/Play"}])");
  ASSERT_TRUE(SceneManager::LoadSceneNow("Menu"));
  Frames(1);
  ASSERT_TRUE(events().Click(GameObject::Find("Canvas/Play")));
  EXPECT_EQ(GameObject::Find("Receiver")->GetComponent<CallRecorder>()->calls,
            (std::vector<std::string>{"Ping()", "TakeBool(false)", "TakeInt(7)", "TakeFloat(2.000000)",
                                      "TakeText(Menu)", "TakeText(#1)", "TakeObject(Play)"}));
}

TEST_F(ButtonSceneTest, BindingsThatCannotWorkAreRefusedWithTheirPlace) {
  gc::test::LogCapture logs;
  WriteMenu("BadMethod", R"([{"target": "#rx", "method": "Pong"}])");
  // A binding that cannot work makes the whole load fail, so the mistake shows up at load time and
  // not at the first press.
  EXPECT_FALSE(SceneManager::LoadSceneNow("BadMethod"));
  EXPECT_TRUE(logs.Contains("Canvas/Play")) << "the object path is named";
  EXPECT_TRUE(logs.Contains("has a method Pong"));
  WriteMenu("BadArg", R"([{"target": "#rx", "method": "TakeInt", "arg": "three"}])");
  EXPECT_FALSE(SceneManager::LoadSceneNow("BadArg"));
  EXPECT_TRUE(logs.Contains("takes an int"));
}

TEST_F(ButtonSceneTest, PointerTriggersFromSceneTextAndCopiesBindToTheirOwnTree) {
  Write("scenes/Hud.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas", "uiScaleMode": "ConstantPixelSize"}], "children": [
      {"name": "Fire", "components": [
        {"type": "RectTransform", "anchor": "bottom-right", "anchoredPosition": [-20, 20], "sizeDelta": [100, 100]},
        {"type": "Image"},
        {"type": "CallRecorder"},
        {"type": "EventTrigger", "triggers": [
          {"eventID": "PointerDown", "callback": [{"target": "#Canvas/Fire", "method": "TakeBool", "arg": true}]},
          {"eventID": "PointerUp", "callback": [{"target": "#Canvas/Fire", "method": "TakeBool", "arg": false}]}]}]}]}]})");
  ASSERT_TRUE(SceneManager::LoadSceneNow("Hud"));
  Frames(1);
  GameObject* fire = GameObject::Find("Canvas/Fire");
  // Fire is 100 square and sits 20 in from the bottom right corner of the 1280 by 720 screen. Its
  // centre is 1280 - 20 - 50 = 1210 across and 20 + 50 = 70 up.
  events().PointerDown(0, {1210, 70});
  events().PointerUp(0, {1210, 70});
  EXPECT_EQ(fire->GetComponent<CallRecorder>()->calls, (std::vector<std::string>{"TakeBool(true)", "TakeBool(false)"}));

  // A copy's bindings call the copy, not the original.
  GameObject* copy = Instantiate(fire, fire->transform()->parent());
  // Moves the copy clear of the original: its centre is now 1280 - 200 - 50 = 1030 across, so the
  // next press can hit just one of them.
  RectTransform::Of(copy)->SetAnchoredPosition({-200, 20});
  events().PointerDown(0, {1030, 70});
  // One entry, though the original had recorded two before it was copied: recorded calls are not
  // carried over to the copy.
  EXPECT_EQ(copy->GetComponent<CallRecorder>()->calls, std::vector<std::string>{"TakeBool(true)"});
  EXPECT_EQ(fire->GetComponent<CallRecorder>()->calls.size(), 2u);
}

}  // namespace
}  // namespace gc::ui::test
