/*
 * Turns scene JSON into object trees and refuses the whole text at the first mistake, with a
 * message that names the file and the place in it. Build handles one entry and calls itself for
 * the children; an include entry goes through BuildPart, which reads another file and comes back
 * to Build in the same place. Ids and roots are shared by the whole builder, so a reference can
 * point at an entry that comes later in the text. That is why Finish, which settles references,
 * must run after the last Build: BuildScene calls it itself, callers of BuildObject have to.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"

namespace gc {
namespace {

// Deeper than any file can nest (each level is an object inside a "children" list), so only trees
// made by code meet it; it keeps the recursion below bounded.
constexpr int kMaxObjectDepth = JsonLimits::kMaxDepth / 2;

const char* const kObjectKeys[] = {"name",     "id",    "tag",      "layer",      "active",  "position",
                                   "rotation", "scale", "template", "components", "children"};

bool IsObjectKey(const std::string& key) {
  for (const char* k : kObjectKeys)
    if (key == k) return true;
  return false;
}

}  // namespace

Json SceneBuilder::Parse(const std::string& text, const std::string& fileName) {
  try {
    return ParseJson(text, fileName);
  } catch (const JsonError& e) {
    throw SceneError(e.what());
  }
}

Json SceneBuilder::ReadFile(const std::string& path) {
  try {
    return ReadJsonFile(path);
  } catch (const JsonError& e) {
    throw SceneError(e.what());
  }
}

void SceneBuilder::Fail(const std::string& where, const std::string& what) const {
  throw SceneError(label_ + ": " + where + ": " + what);
}

std::vector<GameObject*> SceneBuilder::BuildScene(const Json& scene) {
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
    Fail("/", "a scene is an object with an \"objects\" list");
  // The empty parent path makes each of these a root, so an object named Player gets the path
  // /Player and its child Gun gets /Player/Gun. Depth counts from 1.
  for (const Json& object : scene["objects"]) roots_.push_back(Build(object, nullptr, "", 1));
  Finish();
  return roots_;
}

GameObject* SceneBuilder::BuildObject(const Json& object, Transform* parent) {
  GameObject* go = Build(object, parent, parent ? parent->gameObject()->path() : "", 1);
  roots_.push_back(go);
  return go;
}

void SceneBuilder::Finish() {
  try {
    RunDeferred();
  } catch (const FieldError& e) {
    throw SceneError(file_ + ": " + e.what());
  } catch (const AssetError& e) {
    throw SceneError(file_ + ": " + e.what());
  }
}

GameObject* SceneBuilder::Build(const Json& object, Transform* parent, const std::string& parentPath, int depth) {
  const std::string& at = parentPath.empty() ? "/" : parentPath;
  if (!object.is_object()) Fail(at, "an object entry must be a JSON object");
  if (depth > kMaxObjectDepth) Fail(at, "children nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  // Comes before the key check because "include" is not an object key; BuildPart checks for itself
  // that nothing stands beside it.
  if (object.contains("include")) return BuildPart(object, parent, parentPath, depth);
  if (object.contains("name") && !object["name"].is_string())
    Fail(at, "\"name\" must be a text, got " + JsonTypeName(object["name"]));
  std::string name = object.value("name", std::string("GameObject"));
  std::string where = parentPath.empty() ? "/" + name : parentPath + "/" + name;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!IsObjectKey(it.key())) Fail(where, "unknown key \"" + it.key() + "\"");

  GameObject* go;
  if (object.contains("template")) {
    const Json& t = object["template"];
    if (!t.is_string()) Fail(where, "\"template\" must be a text like \"@templates/NAME\"");
    GameObject* original;
    try {
      original = Templates::Get(t.get<std::string>());
    } catch (const SceneError& e) {
      Fail(where, e.what());
    }
    go = CloneTree(original, parent);
    // The name is set even when the entry gives none, so such a copy is called GameObject and does
    // not keep the template's name.
    go->SetName(name);
  } else {
    go = GameObject::Create(name, parent);
  }
  if (object.contains("id")) {
    if (!object["id"].is_string()) Fail(where, "\"id\" must be a text");
    // ids_ spans the outer file and all its parts, so the same id in two parts is refused too.
    if (!ids_.emplace(object["id"].get<std::string>(), go).second)
      Fail(where, "id \"" + object["id"].get<std::string>() + "\" is used twice");
  }
  ApplyObjectKeys(go, object, where);
  if (object.contains("components")) ApplyComponents(go, object["components"], where);
  if (object.contains("children")) {
    if (!object["children"].is_array()) Fail(where, "\"children\" must be a list");
    for (const Json& child : object["children"]) Build(child, go->transform(), where, depth + 1);
  }
  if (object.contains("active")) {
    if (!object["active"].is_boolean()) Fail(where, "\"active\" must be true or false");
    go->SetActive(object["active"].get<bool>());
  }
  return go;
}

// {"include": "levels/Level02"} builds the one object of content/scenes/parts/levels/Level02.json
// here, as if its text stood in this file: same ids, same references, same checks.
GameObject* SceneBuilder::BuildPart(const Json& entry, Transform* parent, const std::string& parentPath, int depth) {
  const std::string& at = parentPath.empty() ? "/" : parentPath;
  if (entry.size() != 1) Fail(at, "an include entry holds only \"include\"");
  if (!entry["include"].is_string()) Fail(at, "\"include\" must be a part name like \"levels/Level02\"");
  const std::string part = entry["include"].get<std::string>();
  std::string path;
  try {
    path = Content::Path("scenes/parts/" + part + ".json");
  } catch (const AssetError& e) {
    Fail(at, std::string("include \"") + part + "\": " + e.what());
  }
  // Only parts still being built count here, so the same part may appear twice side by side. If A
  // includes B and B includes A, the list holds A and B, and the message shows A -> B -> A.
  if (std::find(partsOpen_.begin(), partsOpen_.end(), part) != partsOpen_.end()) {
    std::string chain;
    for (const std::string& open : partsOpen_) chain += open + " -> ";
    Fail(at, "part \"" + part + "\" includes itself (" + chain + part + ")");
  }
  Json text;
  try {
    text = ReadFile(path);
  } catch (const SceneError& e) {
    Fail(at, std::string("include \"") + part + "\": " + e.what());
  }
  // Until the restore below, Fail names the part and where it was included. A throw skips the
  // restore, so a builder that has thrown must not be used again.
  std::string outer = label_;
  label_ = path + " (included at " + outer + ": " + at + ")";
  partsOpen_.push_back(part);
  // The part's object takes the place of the include entry, hence the unchanged path and depth. A
  // part that is itself just an include adds no depth, so partsOpen_ is what stops such a chain
  // from going round.
  GameObject* go = Build(text, parent, parentPath, depth);
  partsOpen_.pop_back();
  label_ = outer;
  return go;
}

void SceneBuilder::ApplyObjectKeys(GameObject* go, const Json& object, const std::string& where) {
  // Absent keys leave the object as it is, so a template copy keeps its own tag, layer and
  // transform unless the entry overrides them. Errors from reading a value gain the object's path
  // below.
  try {
    if (object.contains("tag")) {
      std::string tag;
      ValueTraits<std::string>::Read(object["tag"], tag, *this);
      go->SetTag(tag);
    }
    if (object.contains("layer")) {
      std::optional<int> layer = JsonNumberAs<int>(object["layer"]);
      // An empty result means the value did not fit an int; 0 and 31 pass, -1 and 32 are refused.
      if (!layer || *layer < 0 || *layer > 31)
        Fail(where, "\"layer\" must be a whole number 0..31, got " + JsonTypeName(object["layer"]));
      go->SetLayer(*layer);
    }
    Transform* t = go->transform();
    if (object.contains("position")) {
      Vector3 p;
      ValueTraits<Vector3>::Read(object["position"], p, *this);
      t->SetLocalPosition(p);
    }
    if (object.contains("rotation")) {
      Quaternion q;
      ValueTraits<Quaternion>::Read(object["rotation"], q, *this);
      t->SetLocalRotation(q);
    }
    if (object.contains("scale")) {
      Vector3 s;
      ValueTraits<Vector3>::Read(object["scale"], s, *this);
      t->SetLocalScale(s);
    }
  } catch (const FieldError& e) {
    Fail(where, e.what());
  } catch (const Json::exception& e) {
    Fail(where, std::string("wrong type: ") + e.what());
  }
}

void SceneBuilder::ApplyComponents(GameObject* go, const Json& components, const std::string& where) {
  if (!components.is_array()) Fail(where, "\"components\" must be a list");
  std::unordered_map<std::string, int> seen;  // which template component of a type comes next
  for (const Json& entry : components) {
    // A component is named by "type", or by "component" when it has a field called "type".
    const char* nameKey = entry.is_object() && entry.contains("component") ? "component" : "type";
    if (!entry.is_object() || !entry.contains(nameKey) || !entry[nameKey].is_string())
      Fail(where, "each component needs a \"type\" text");
    std::string typeName = entry[nameKey].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) Fail(where, "unknown component \"" + typeName + "\"");
    std::string at = where + ": component " + typeName;
    Component* target = nullptr;
    // The nth entry of a type goes to the nth existing component of that type. On a copy with two
    // components of one type, three entries get index 0, 1 and 2: the first two set the existing
    // ones, the third finds none and is created.
    int index = seen[typeName]++;
    for (const auto& existing : go->components())
      if (TypeRegistry::Of(existing.get()) == type && index-- == 0) {
        target = existing.get();
        break;
      }
    if (!target) {
      // Reached only when no Transform is left for this entry to match, so an entry cannot add a
      // second one.
      if (typeName == "Transform") Fail(at, "every object has its transform already");
      if (!type->create) Fail(at, "this type cannot be added (it is abstract)");
      target = type->create(go);
    }
    ApplyFields(target, *type, entry, nameKey, at);
  }
}

void SceneBuilder::ApplyFields(Component* c, const TypeInfo& type, const Json& entry, const char* nameKey,
                               const std::string& where) {
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    // When the component is named by "component", a "type" key passes this line and is set like
    // the other fields.
    if (it.key() == nameKey) continue;
    const FieldInfo* field = type.FindField(it.key());
    if (!field) Fail(where, "unknown field \"" + it.key() + "\"");
    if (field->isState)
      Fail(where + ": field " + it.key(),
           "is runtime state that " + type.name + " sets while it plays; a scene cannot set it");
    // Checked once every object exists, so the text names the part file it came from.
    this->where = (label_ == file_ ? "" : label_ + ": ") + where + ": field " + it.key();
    try {
      field->read(c, it.value(), *this);
      // After the read, so a value of the wrong type says so first.
      if (field->range && it.value().is_number()) {
        // An empty text means the value is accepted. A refused number has already been stored by
        // read, but the throw abandons the whole build.
        std::string refusal = field->range->Refusal(it.value().get<double>());
        if (!refusal.empty()) throw FieldError(refusal);
      }
    } catch (const FieldError& e) {
      Fail(where + ": field " + it.key(), e.what());
    } catch (const AssetError& e) {
      Fail(where + ": field " + it.key(), e.what());
    }
    // Reads outside component fields, such as a tag or a position, would otherwise carry the name
    // of the last field.
    this->where.clear();
  }
}

GameObject* SceneBuilder::ResolveObject(const std::string& reference) {
  if (reference.rfind("@", 0) == 0) {
    try {
      return Templates::Get(reference);
    } catch (const SceneError& e) {
      // ApplyFields and Finish catch FieldError and add the place to it, so the template's error
      // is passed on as that type.
      throw FieldError(e.what());
    }
  }
  if (reference.empty() || reference[0] != '#')
    throw FieldError("\"" + reference + "\" is not a reference (write \"#id\" or \"@templates/NAME\")");
  std::string key = reference.substr(1);
  // Ids win over paths: an id equal to the whole text after # is taken first.
  if (auto it = ids_.find(key); it != ids_.end()) return it->second;
  // A path of names from one of this file's roots.
  std::string first = key.substr(0, key.find('/'));
  // "#Canvas/Panel/Title" splits into first = Canvas and rest = Panel/Title; "#Canvas" leaves rest
  // empty and means the root itself.
  std::string rest = key.find('/') == std::string::npos ? "" : key.substr(key.find('/') + 1);
  for (GameObject* root : roots_) {
    if (root->name() != first) continue;
    if (rest.empty()) return root;
    // Roots may share a name: when the path is not found under one, the search goes on to the
    // next.
    if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
  }
  throw FieldError("dangling reference " + reference + ": no object of this file has that id or path");
}

}  // namespace gc
