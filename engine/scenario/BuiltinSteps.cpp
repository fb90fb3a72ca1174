// The steps and checks every scenario can use: time, reflected calls and fields, scenes,
// pause, the wall clock, saved keys, logs, analytics, links, native calls and quitting.
#include <algorithm>
#include <cmath>

#include "engine/core/JsonNumber.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativePrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WallClock.h"
#include "engine/scenario/Scenario.h"
#include "engine/scene/SceneManager.h"
#include "engine/scenario/ScenarioRegistration.h"

namespace gc {
namespace {

// Resolves "#path" arguments to objects; other values pass as they are.
class ArgContext : public LoadContext {
 public:
  // Drops the first character, so "#Canvas/Panel" is looked up as "Canvas/Panel". A miss throws
  // FieldError, the type that Place turns into a ScenarioError.
  GameObject* ResolveObject(const std::string& reference) override {
    GameObject* go = FindObjectAnywhere(reference.substr(1));
    if (!go) throw FieldError("no object \"" + reference.substr(1) + "\"");
    return go;
  }
};

// Keeps both values as JSON text, so a failed check shows them side by side. Even with the default
// tolerance of 0, numbers match within the 1e-9 that JsonMatches adds.
CheckResult Compare(const Json& got, const Json& expected, double tolerance = 0.0) {
  return {JsonMatches(got, expected, tolerance), expected.dump(), got.dump()};
}

// Tests for the key first, because operator[] on a const JSON object must not be given an absent
// one. The reference returned points into the step, so it is good only while the step lives. The
// value's type is left to the caller.
const Json& Require(const Json& step, const char* key) {
  if (!step.contains(key)) throw ScenarioError(std::string("needs \"") + key + "\"");
  return step[key];
}

// When a step gives both keys, "frames" wins and "seconds" is not read.
void Advance(const Json& step, ScenarioContext& ctx) {
  if (step.contains("frames")) {
    ctx.AdvanceFrames(RequireFrames(step, "frames", 1));
    return;
  }
  const Json& value = Require(step, "seconds");
  std::optional<double> seconds = JsonNumberAs<double>(value);
  // The cap is 216000 / 60 = 3600 seconds, the same hour that bounds "frames". It is tested before
  // the cast to int below, so a huge number cannot overflow that conversion.
  if (!seconds || *seconds <= 0.0 || *seconds > kMaxStepFrames / 60.0) {
    throw ScenarioError("\"seconds\" must be a number above 0 and at most " + std::to_string(kMaxStepFrames / 60) +
                        ", not " + value.dump());
  }
  // Adding 0.5 before the cast rounds to the nearest frame: 0.33 seconds is 19.8 frames, which
  // becomes 20.3 and runs 20.
  ctx.AdvanceFrames(static_cast<int>(*seconds * 60.0 + 0.5));
}

// With a "component", the method goes to the first component of that type and to no other. Without
// one, the registry is given the object itself, and a false result means that no method of that
// name was found.
void Call(const Json& step, ScenarioContext& ctx) {
  GameObject* go = ctx.RequireObject(step);
  std::string method = Require(step, "method").get<std::string>();
  ArgContext args;
  MethodArg arg = step.contains("arg") ? ArgFromJson(step["arg"], &args) : MethodArg{};
  if (step.contains("component")) {
    std::string wanted = step["component"].get<std::string>();
    // A component the registry does not know gives a null type and is passed over.
    for (const auto& c : go->components())
      if (const TypeInfo* t = TypeRegistry::Of(c.get()); t && t->name == wanted) {
        // A matching type without the method fails at once; a second component of the same type is
        // not tried.
        if (!TypeRegistry::Call(c.get(), method, arg)) throw ScenarioError(wanted + " has no method " + method);
        return;
      }
    throw ScenarioError("\"" + go->path() + "\" has no component " + wanted);
  }
  if (!TypeRegistry::Call(go, method, arg))
    throw ScenarioError("no component of \"" + go->path() + "\" has a method " + method);
}

void SetField(const Json& step, ScenarioContext& ctx) {
  std::string field = Require(step, "field").get<std::string>();
  Component* c = ctx.RequireComponent(step, field);
  const FieldInfo* info = TypeRegistry::Of(c)->FindField(field);
  // When the step names a component, RequireComponent matches it by type name alone, so the field
  // can still be missing here.
  if (!info) throw ScenarioError(c->typeName() + " has no field " + field);
  ArgContext refs;
  info->read(c, Require(step, "value"), refs);
  // Runs whatever the read queued in refs. It has to happen before refs goes out of scope, or that
  // work would be lost.
  refs.RunDeferred();
}

// get<bool> accepts only true or false, so "active": 1 fails the step with a type error.
void SetActive(const Json& step, ScenarioContext& ctx) {
  ctx.RequireObject(step)->SetActive(Require(step, "active").get<bool>());
}

// Moves an object to a world position (and rotation), as a teleport.
void Place(const Json& step, ScenarioContext& ctx) {
  GameObject* go = ctx.RequireObject(step);
  ArgContext none;
  // Reading a malformed vector or quaternion throws FieldError; it is rethrown with the same text
  // as a ScenarioError, like the other failures of a step.
  try {
    Vector3 p;
    ValueTraits<Vector3>::Read(Require(step, "position"), p, none);
    go->transform()->SetPosition(p);
    if (step.contains("rotation")) {
      Quaternion q;
      ValueTraits<Quaternion>::Read(step["rotation"], q, none);
      go->transform()->SetRotation(q);
    }
  } catch (const FieldError& e) {
    throw ScenarioError(e.what());
  }
}

void Load(const Json& step, ScenarioContext&) {
  std::string scene = Require(step, "scene").get<std::string>();
  if (!SceneManager::LoadSceneNow(scene)) throw ScenarioError("scene \"" + scene + "\" was refused");
}

// "set" is applied before "advance", so a step with both moves on from the new time. Text that
// does not parse throws before the clock is touched.
void Clock(const Json& step, ScenarioContext&) {
  if (step.contains("set")) {
    auto time = WallClock::ParseDateTime(step["set"].get<std::string>());
    if (!time) throw ScenarioError("clock text " + step["set"].dump() + " is not a date and time");
    WallClock::Set(*time);
  }
  if (step.contains("advance")) WallClock::Advance(step["advance"].get<double>());
}

// Any "store" other than "native" reads the game's own saved keys.
CheckResult Pref(const Json& check, ScenarioContext&) {
  std::string key = Require(check, "key").get<std::string>();
  PrefsStore& store =
      check.value("store", std::string("game")) == "native" ? NativePrefs::store() : PlayerPrefs::store();
  const Json& expected = Require(check, "equals");
  // The type of the expected value picks the getter: "equals": "5" reads the key as a text, while
  // "equals": 5 reads it as an integer.
  Json got = expected.is_string() ? Json(store.GetString(key)) : Json(store.GetInt(key));
  return Compare(got, expected);
}

CheckResult Active(const Json& check, ScenarioContext&) {
  bool expected = check.value("equals", true);
  GameObject* go = FindObjectAnywhere(Require(check, "object").get<std::string>());
  // A missing object counts as inactive, so the check passes when "equals" is false and fails when
  // it is true or left out.
  if (!go) return {!expected, expected ? "an active object" : "inactive or absent", "no such object"};
  return Compare(go->activeInHierarchy(), expected);
}

// Reads the field through its reflected write function, which gives JSON, so one comparison serves
// every field type. "tolerance" also reaches the numbers inside arrays, such as the parts of a
// vector.
CheckResult Field(const Json& check, ScenarioContext& ctx) {
  std::string field = Require(check, "field").get<std::string>();
  Component* c = ctx.RequireComponent(check, field);
  const auto* reflected = TypeRegistry::Of(c)->FindField(field);
  if (!reflected) throw ScenarioError("no field \"" + field + "\" on " + TypeRegistry::Of(c)->name);
  Json got = reflected->write(c);
  return Compare(got, Require(check, "equals"), check.value("tolerance", 0.0));
}

// Where an object stands in the world: each coordinate given (null: any) within `tolerance`.
CheckResult Position(const Json& check, ScenarioContext& ctx) {
  Vector3 at = ctx.RequireObject(check)->transform()->position();
  const Json& expected = Require(check, "equals");
  if (!expected.is_array() || expected.size() != 3) throw ScenarioError("\"equals\" is [x, y, z], null for any");
  double tolerance = check.value("tolerance", 0.01);
  const float got[3] = {at.x, at.y, at.z};
  bool near = true;
  // Each axis is judged alone, not by distance. With [1, null, 3] and the default 0.01, a position
  // of (1.005, 50, 3) passes because y is skipped; x at 1.02 would fail.
  for (size_t i = 0; i < 3; ++i)
    if (!expected[i].is_null()) near = near && std::abs(expected[i].get<double>() - got[i]) <= tolerance;
  return {near, expected.dump() + " within " + std::to_string(tolerance), Json({got[0], got[1], got[2]}).dump()};
}

// Searches the lines gathered since the run's context was built. With "seen": false the check is
// turned round and passes only if no line holds the fragment.
CheckResult LogSeen(const Json& check, ScenarioContext& ctx) {
  std::string fragment = Require(check, "contains").get<std::string>();
  bool expected = check.value("seen", true);
  const auto& lines = ctx.logLines();
  bool seen = std::any_of(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
  return {seen == expected, (expected ? "a log line with " : "no log line with ") + Json(fragment).dump(),
          seen ? "it was logged" : "not logged (" + std::to_string(lines.size()) + " lines)"};
}

// Passes on the first event that fits both filters. An empty or absent "status" or "text" fits any
// event, so with neither given one sent event is enough.
CheckResult AnalyticsSeen(const Json& check, ScenarioContext&) {
  std::string status = check.value("status", std::string());
  std::string text = check.value("text", std::string());
  std::string last = "none";
  for (const AnalyticsEvent& e : Analytics::sentEvents()) {
    std::string s = ProgressionStatusName(e.status);
    // Remembered on each pass so that a failure can show the latest event, or "none" when nothing
    // was sent.
    last = s + " \"" + e.text + "\"";
    if ((status.empty() || s == status) && (text.empty() || e.text == text)) return {true, "", ""};
  }
  return {false, "an analytics event " + status + " \"" + text + "\"",
          std::to_string(Analytics::sentEvents().size()) + " events, last " + last};
}

// Any address opened so far may match, by exact text; the failure message shows just the latest
// one.
CheckResult UrlOpened(const Json& check, ScenarioContext&) {
  std::string url = Require(check, "equals").get<std::string>();
  const auto& urls = Application::openedUrls();
  bool opened = std::find(urls.begin(), urls.end(), url) != urls.end();
  return {opened, "the address " + url + " opened", urls.empty() ? "none opened" : "opened " + urls.back()};
}

// An absent "class" accepts the method on any class. Arguments play no part in the match, and one
// matching call anywhere in the log is enough.
CheckResult NativeCalled(const Json& check, ScenarioContext&) {
  std::string cls = check.value("class", std::string());
  std::string method = Require(check, "method").get<std::string>();
  for (const NativeCall& c : NativeBridge::callLog())
    if ((cls.empty() || c.className == cls) && c.method == method) return {true, "", ""};
  const auto& log = NativeBridge::callLog();
  return {false, "a native call " + cls + "." + method,
          log.empty() ? "no native calls" : "last " + log.back().ToText()};
}

CheckResult QuitRequested(const Json& check, ScenarioContext&) {
  return Compare(Application::quitRequested(), check.value("equals", true));
}

// The name is compared as JSON, so an "equals" that is not a text never matches.
CheckResult SceneIs(const Json& check, ScenarioContext&) {
  return Compare(SceneManager::GetActiveScene().name, Require(check, "equals"));
}

}  // namespace

// Must run before a scenario does, since the runner looks handlers up by these kinds. Adding a
// kind assigns its entry, so a second call just puts the same handlers back.
void RegisterBuiltinScenarioSteps() {
  ScenarioRegistry::AddStep("advance", Advance);
  ScenarioRegistry::AddStep("call", Call);
  ScenarioRegistry::AddStep("set", SetField);
  ScenarioRegistry::AddStep("activate", SetActive);
  ScenarioRegistry::AddStep("place", Place);
  ScenarioRegistry::AddStep("load", Load);
  // Pause and resume need nothing from the context: RunContext subscribes to this notice and
  // broadcasts it to its world.
  ScenarioRegistry::AddStep("pause", [](const Json&, ScenarioContext&) { Application::NotifyPause(true); });
  ScenarioRegistry::AddStep("resume", [](const Json&, ScenarioContext&) { Application::NotifyPause(false); });
  ScenarioRegistry::AddStep("clock", Clock);
  ScenarioRegistry::AddCheck("pref", Pref);
  ScenarioRegistry::AddCheck("active", Active);
  ScenarioRegistry::AddCheck("field", Field);
  ScenarioRegistry::AddCheck("position", Position);
  ScenarioRegistry::AddCheck("log", LogSeen);
  ScenarioRegistry::AddCheck("analytics", AnalyticsSeen);
  ScenarioRegistry::AddCheck("url", UrlOpened);
  ScenarioRegistry::AddCheck("native", NativeCalled);
  ScenarioRegistry::AddCheck("quit", QuitRequested);
  ScenarioRegistry::AddCheck("scene", SceneIs);
}

}  // namespace gc
