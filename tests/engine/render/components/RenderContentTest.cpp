/*
 * Checks how materials, meshes and scenes named in content files become render objects, and how
 * faulty files are reported. The fixture builds a temporary content folder, points the content
 * root at it and empties the asset cache; tests then write the JSON they need and load it by name
 * through Assets or SceneManager. Root and cache are global, so the fixture cleans up both when a
 * test ends. Loaded assets are shared by name, so a file rewritten under the same name needs a
 * cleared cache before it is read again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/render/components/CharacterModel.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/RenderWorld.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

namespace fs = std::filesystem;

// A content folder of its own with materials, a picture and scenes.
class RenderContentTest : public TestWorld {
 protected:
  RenderContentTest() {
    // The process id keeps test processes that run side by side out of each other's folders. The
    // folder is emptied first in case an earlier run with the same id left files behind.
    dir = fs::temp_directory_path() / ("gc_render_content_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    for (const char* sub : {"materials", "textures", "scenes"}) fs::create_directories(dir / sub);
    // The old root must be saved before SetRoot replaces it, because the destructor restores it.
    // The cache is cleared once the new root is set, so that an asset loaded from the old one
    // cannot answer for the same name.
    previousRoot = Content::Root();
    Content::SetRoot(dir.string());
    Assets::ClearCache();
    Image picture(4, 4, Color::blue());
    picture.SavePng((dir / "textures/water.png").string());
    Write("materials/Water.json", R"({"color": "#80c0ff", "mainTexture": "textures/water.png",
      "mainTextureOffset": [0.25, 0], "mainTextureScale": [4, 2], "renderMode": "Transparent"})");
  }
  ~RenderContentTest() override {
    // Cached assets are dropped so that a later test cannot receive this folder's Water, and the
    // root is put back before the folder is deleted so that it does not point at a missing place.
    Assets::ClearCache();
    Content::SetRoot(previousRoot);
    fs::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before any
  // load. It does not create folders, so the subfolder must be one the constructor made.
  void Write(const std::string& relative, const std::string& text) { std::ofstream(dir / relative) << text; }
  // Gives the error text for a material with this content. Every call reuses the name Bad, so the
  // cache is cleared to have the new text read. A file that is wrongly accepted gives "loaded",
  // which contains no file path and so fails the caller's checks.
  std::string LoadError(const std::string& text) {
    Write("materials/Bad.json", text);
    Assets::ClearCache();
    try {
      Assets::Load<Material>("Bad");
    } catch (const AssetError& e) {
      return e.what();
    }
    return "loaded";
  }

  fs::path dir;
  std::string previousRoot;
};

TEST_F(RenderContentTest, MaterialFilesGiveEveryProperty) {
  auto water = Assets::LoadText<Material>("material:Water");
  // The colour #80c0ff has red 0x80, which is 128 / 255 or about 0.502, and blue 0xff, which is 1.
  EXPECT_NEAR(water->color.r, 0x80 / 255.0f, 1e-3f);
  EXPECT_NEAR(water->color.b, 1.0f, 1e-3f);
  ASSERT_TRUE(water->mainTexture);
  EXPECT_FALSE(water->mainTexture->isPlaceholder());
  EXPECT_EQ(water->mainTextureOffset, (Vector2{0.25f, 0}));
  EXPECT_EQ(water->mainTextureScale, (Vector2{4, 2}));
  EXPECT_EQ(water->renderMode, RenderMode::Transparent);
  EXPECT_EQ(Assets::LoadText<Material>("material:Water"), water) << "one shared material per name";
}

TEST_F(RenderContentTest, BadMaterialFilesNameTheFileAndTheKey) {
  // Pairs a file's text with a piece its error must contain. The cases cover an unknown key, wrong
  // values, broken JSON, a number too large for a float (1e39 against a maximum of about 3.4e38)
  // and paths leading out of the content folder. Elements are counted from zero, so element 2 is
  // the third.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"({"colour": [1, 0, 0]})", "\"colour\": no such material property"},
      {R"({"color": "red"})", "\"color\""},
      {R"({"renderMode": "Glass"})", "\"renderMode\""},
      {R"({"color": [1, 0)", "not valid JSON"},
      {R"({"color": [1, 0, 1e39]})", "\"color\": Color element 2 (1e+39) is not finite or outside a float's range"},
      {R"({"mainTexture": "../../secret.png"})", "\"mainTexture\": content name \"../../secret.png\" is refused"},
      {R"({"mainTexture": "/etc/secret.png"})", "\"mainTexture\": content name \"/etc/secret.png\" is refused"},
  };
  for (const Case& c : cases) {
    std::string error = LoadError(c.text);
    EXPECT_NE(error.find("materials/Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  EXPECT_THROW(Assets::Load<Material>("Nowhere"), AssetError);
  try {
    // The joined path, materials/../materials/Water.json, would lead back to a file that exists.
    // The refusal must therefore come from the form of the name and not from a failed open.
    Assets::LoadText<Material>("material:../materials/Water");
    ADD_FAILURE() << "a material named outside its folder loaded";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("content name \"materials/../materials/Water.json\" is refused"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(RenderContentTest, MaterialWithAMissingPictureShowsTheChecker) {
  LogCapture log;
  Write("materials/Lost.json", R"({"mainTexture": "textures/lost.png"})");
  // A missing picture does not fail the material: it loads with a placeholder texture, and the
  // problem is logged once.
  auto lost = Assets::Load<Material>("Lost");
  ASSERT_TRUE(lost->mainTexture);
  EXPECT_TRUE(lost->mainTexture->isPlaceholder());
  EXPECT_EQ(log.Count("lost.png"), 1);
}

TEST_F(RenderContentTest, MeshAssetsArePrimitivesByName) {
  // Both sides are the same shared mesh, not equal copies, and no file is needed. The lower-case
  // name below finds its mesh as well, while an unknown name throws.
  EXPECT_EQ(Assets::LoadText<Mesh>("mesh:Cube"), PrimitiveMesh::Get(PrimitiveType::Cube));
  EXPECT_EQ(Assets::LoadText<Mesh>("mesh:capsule"), PrimitiveMesh::Get(PrimitiveType::Capsule));
  EXPECT_THROW(Assets::LoadText<Mesh>("mesh:Teapot"), AssetError);
}

TEST_F(RenderContentTest, SceneFilesSetTheRenderComponents) {
  // The hero's "#gun" points to an object by its id, and that child is listed after the component
  // that refers to it, so references can only be resolved once the children exist. The light's
  // kind is written as lightType because "type" already names the component.
  Write("scenes/Street.json", R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2, -10], "components": [
      {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 2, "clearFlags": "SolidColor",
       "backgroundColor": "#202020", "rect": [0, 0, 0.5, 1], "depth": 3}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [
      {"type": "Light", "lightType": "Directional", "intensity": 1.2, "shadows": "Soft"}]},
    {"name": "River", "components": [{"type": "MeshFilter", "mesh": "mesh:Plane"},
      {"type": "MeshRenderer", "material": "material:Water", "castShadows": false}]},
    {"name": "Hero", "components": [{"type": "CharacterModel", "state": "RifleIdle", "shirtColor": [0, 0, 1],
      "rightHand": "#gun"}],
     "children": [{"name": "Gun", "id": "gun"}]},
    {"name": "Dust", "components": [{"type": "ParticleSystem", "loop": false, "burstCount": 30,
      "startLifetime": [0.5, 1.5], "shape": "Sphere", "stopAction": "Destroy", "blend": "Transparent"}]},
    {"name": "World", "components": [{"type": "RenderSettings", "fogMode": "Linear", "fogEndDistance": 250}]}
  ]})");
  // The scene is loaded before this call returns, so its objects can be looked up at once without
  // running a frame.
  ASSERT_TRUE(SceneManager::LoadSceneNow("Street"));
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->fieldOfView, 50);
  EXPECT_EQ(camera->nearClipPlane, 2);
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->rect, (Rect{0, 0, 0.5f, 1}));
  Light* sun = GameObject::Find("Sun")->GetComponent<Light>();
  EXPECT_EQ(sun->type, LightType::Directional);
  EXPECT_EQ(sun->shadows, LightShadows::Soft);
  MeshRenderer* river = GameObject::Find("River")->GetComponent<MeshRenderer>();
  // The scene's material is the very object that Assets returns for Water, so scenes and code
  // share one copy.
  EXPECT_EQ(river->sharedMaterial(), Assets::Load<Material>("Water"));
  EXPECT_FALSE(river->castShadows);
  CharacterModel* hero = GameObject::Find("Hero")->GetComponent<CharacterModel>();
  EXPECT_EQ(hero->state, "RifleIdle");
  EXPECT_EQ(hero->rightHand.get(), GameObject::Find("Hero/Gun")->transform());
  ParticleSystem* dust = GameObject::Find("Dust")->GetComponent<ParticleSystem>();
  // A two-number array fills a range, the first as min and the second as max.
  EXPECT_EQ(dust->startLifetime.min, 0.5f);
  EXPECT_EQ(dust->startLifetime.max, 1.5f);
  EXPECT_EQ(dust->stopAction, ParticleStopAction::Destroy);
  EXPECT_EQ(GameObject::Find("World")->GetComponent<RenderSettings>()->environment().fogMode, FogMode::Linear);
}

TEST_F(RenderContentTest, SceneWithAMisspelledCameraFieldIsRefused) {
  // The field that exists is nearClipPlane. One unknown name refuses the whole scene instead of
  // being skipped, and it is reported by a false result and a log line, not by an exception.
  Write("scenes/Typo.json", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "nearClip": 2}]}]})");
  LogCapture log;
  EXPECT_FALSE(SceneManager::LoadSceneNow("Typo"));
  EXPECT_TRUE(log.Contains("unknown field \"nearClip\""));
}

}  // namespace
}  // namespace gc::test
