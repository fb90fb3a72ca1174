/*
 * Checks what the canvases turn into for drawing: first the list of UI commands that CanvasSystem
 * builds, then the overlay geometry made from that list. Most tests set up widgets, call
 * BuildDrawList and inspect order, colour, clip and rect; a null camera leaves world-space
 * canvases out. Others go one step further, through RenderService or UiOverlayWriter, and count
 * vertices. The last test stands apart and loads sprite descriptions from a temporary content
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/render/frame/RenderCamera.h"
#include "engine/render/components/RenderService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlayWriter.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::ui::test {
namespace {

class DrawListTest : public UiTest {
 protected:
  CanvasSystem& system() { return CanvasSystem::current(); }
  // Reduces a draw list to readable names in draw order: a text command gives its string, any
  // other command the name of its colour.
  std::vector<std::string> Drawn() {
    UiDrawList list;
    system().BuildDrawList(list, nullptr);
    std::vector<std::string> names;
    for (const UiDrawCommand& c : list.commands())
      names.push_back(c.kind == UiDrawKind::Text ? c.text : ColorName(c.color));
    return names;
  }
  // Tests red first, then green, then blue, so it suits pure colours; white would come out as
  // "red".
  static std::string ColorName(Color c) { return c.r == 1 ? "red" : c.g == 1 ? "green" : c.b == 1 ? "blue" : "other"; }
};

// Bottom was made second but has the lower order, so its widgets come first. Inside it Blue, a
// child of Green, follows its parent and precedes Label, Green's later sibling.
TEST_F(DrawListTest, CanvasesDrawInSortingOrderAndWidgetsInHierarchyOrder) {
  Canvas* top = MakeCanvas("Top", 10);
  Canvas* bottom = MakeCanvas("Bottom", 0);
  MakeImage("Red", top->gameObject(), {0, 0, 10, 10})->color = {1, 0, 0, 1};
  Image* green = MakeImage("Green", bottom->gameObject(), {0, 0, 10, 10});
  green->color = {0, 1, 0, 1};
  MakeImage("Blue", green->gameObject(), {0, 0, 10, 10})->color = {0, 0, 1, 1};
  auto* label = Place("Label", bottom->gameObject(), {0, 0, 10, 10})->AddComponent<Text>();
  label->SetText("300");
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"green", "blue", "300", "red"}));

  label->SetEnabled(false);
  // Switching Green off takes its child Blue along. With Label disabled too, Bottom has nothing
  // left to draw.
  green->gameObject()->SetActive(false);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"red"});
  top->SetEnabled(false);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(DrawListTest, GroupsFadeMasksClipAndTextScalesWithTheCanvas) {
  auto* canvas = Create("Canvas")->AddComponent<Canvas>();
  Screen::SetSize(1920, 1080);  // 1.5 pixels per unit
  GameObject* panel = Place("Panel", canvas->gameObject(), {100, 100, 200, 100});
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  panel->AddComponent<RectMask2D>();
  auto* label = Place("Cash", panel, {0, 0, 400, 50})->AddComponent<Text>();
  label->SetText("YOU HAVE EARNED 200 CASH REWARD");
  label->fontSize = 20;
  label->color = {1, 1, 1, 0.8f};
  UiDrawList list;
  system().BuildDrawList(list, nullptr);
  // The panel has no graphic of its own, so the label gives the one command.
  ASSERT_EQ(list.size(), 1u);
  const UiDrawCommand& c = list.commands()[0];
  // At 1920 / 1280 = 1.5 the font size 20 becomes 30. The label's alpha is multiplied by the
  // group's: 0.8 * 0.5 = 0.4.
  EXPECT_EQ(c.textStyle.fontSize, 30);
  EXPECT_FLOAT_EQ(c.color.a, 0.4f);
  EXPECT_TRUE(c.clipped);
  // The clip is the panel's rect times 1.5, so 200 by 100 gives 300 by 150. The label keeps its
  // full width, 400 * 1.5 = 600; the mask travels as a clip beside the rect and does not trim it.
  EXPECT_EQ(c.clip, (Rect{150, 150, 300, 150}));
  EXPECT_EQ(c.rect, (Rect{150, 150, 600, 75}));

  panel->GetComponent<CanvasGroup>()->alpha = 0;
  // The same list is passed again, so this also relies on BuildDrawList dropping the earlier
  // commands.
  system().BuildDrawList(list, nullptr);
  EXPECT_TRUE(list.empty()) << "a fully faded panel draws nothing";
}

TEST_F(DrawListTest, FramesDrawTheInterfaceIntoTheOverlayOnlyWhenOneIsDrawn) {
  MakeImage("Panel", MakeCanvas()->gameObject(), {0, 0, 10, 10});
  Frames(1);
  EXPECT_TRUE(system().drawList().empty()) << "headless: layout only";
  RenderScene scene;
  RenderService::current().BuildScene(scene, 1280, 720);  // what a drawn frame does
  EXPECT_EQ(system().drawList().size(), 1u);
  EXPECT_EQ(scene.overlay.vertices().size(), 6u) << "one quad";
}

TEST_F(DrawListTest, WorldSpaceCanvasesFaceTheCameraAndLandWhereItSeesThem) {
  auto* bar = Create("HealthBar")->AddComponent<Canvas>();
  bar->SetRenderMode(CanvasRenderMode::WorldSpace);
  bar->transform()->SetPosition({0, 2, 10});
  bar->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});  // 100 units to the metre
  RectTransform::Of(bar->gameObject())->SetSizeDelta({100, 20});
  Image* fill = MakeImage("Fill", bar->gameObject(), {0, 0, 100, 20});
  // Stretched with no size difference, Fill covers the whole bar, so its centre can be compared
  // with the bar's own position below.
  RectTransform::Of(fill->gameObject())->SetAnchorPreset("stretch");
  RectTransform::Of(fill->gameObject())->SetSizeDelta({0, 0});
  fill->type = ImageType::Filled;
  fill->SetFillAmount(0.25f);

  EXPECT_TRUE(Drawn().empty()) << "no camera, no world-space canvas";
  RenderCamera camera;
  camera.position = {0, 2, 0};
  // The camera is turned 20 degrees away from a bar straight ahead along z. The bar therefore
  // lands off the middle of the screen, and a result that merely centred it would fail.
  camera.rotation = Quaternion::Euler({0, 20, 0});
  UiDrawList list;
  // Building the list also turns the canvas to match the camera, as the next check on its rotation
  // shows.
  system().BuildDrawList(list, &camera);
  EXPECT_NEAR(Quaternion::Angle(bar->transform()->rotation(), camera.rotation), 0.0f, 0.01f);
  ASSERT_EQ(list.size(), 1u);
  Vector3 centre = camera.WorldToScreenPoint(bar->transform()->position(), 1280, 720);
  EXPECT_NEAR(list.commands()[0].rect.center().x, centre.x, 0.5f);
  EXPECT_NEAR(list.commands()[0].rect.center().y, centre.y, 0.5f);
  EXPECT_EQ(list.commands()[0].kind, UiDrawKind::FilledSprite);
  // The amount travels as a number beside the full rect. A rect already cut to a quarter would
  // have failed the centre checks above.
  EXPECT_FLOAT_EQ(list.commands()[0].fill.amount, 0.25f);
}

TEST_F(DrawListTest, TheOverlayGetsGeometryForEveryKindOfCommand) {
  Canvas* canvas = MakeCanvas();
  MakeImage("Plain", canvas->gameObject(), {0, 0, 100, 100});
  Image* ring = MakeImage("Ring", canvas->gameObject(), {0, 0, 100, 100});
  ring->type = ImageType::Filled;
  ring->fillMethod = FillMethod::Radial360;
  ring->SetFillAmount(0.5f);
  ring->sprite = Sprite::Solid("white", Color::white());
  auto* label = Place("Label", canvas->gameObject(), {0, 0, 300, 40})->AddComponent<Text>();
  label->SetText("Done!");
  UiDrawList list;
  system().BuildDrawList(list, nullptr);
  Overlay overlay;
  UiOverlayWriter::Write(list, overlay);
  // At six vertices a quad, two images and the five characters of "Done!" need at least 12 + 30 =
  // 42. It is a lower bound because a radial fill may take more than one quad.
  EXPECT_GE(overlay.vertices().size(), 6u * 2 + 6u * 5) << "two quads' worth of images and five glyphs at least";
  bool glyphsTextured = false;
  for (const OverlayCommand& c : overlay.commands()) glyphsTextured |= c.texture != nullptr;
  EXPECT_TRUE(glyphsTextured) << "text is drawn from the font's atlas";
}

TEST_F(DrawListTest, SpritesComeFromContentFilesAndMissingOnesAreNamed) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("gc_ui_sprites_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sprites");
  std::string previous = Content::Root();
  Content::SetRoot(dir.string());
  std::ofstream(dir / "sprites/music_off.json") << R"({"color": "#ff0000", "border": [1, 2, 3, 4]})";
  std::ofstream(dir / "sprites/broken.json") << R"({"colour": "#ff0000"})";
  auto sprite = Assets::LoadText<Sprite>("sprite:music_off");
  // The colour text has no alpha part and reads as opaque.
  EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(sprite->border.top, 4);
  // Turns the outcome into text, so a load that wrongly succeeds yields "loaded" and fails the
  // searches below instead of passing unnoticed.
  auto message = [](const char* text) {
    try {
      Assets::LoadText<Sprite>(text);
    } catch (const AssetError& e) {
      return std::string(e.what());
    }
    return std::string("loaded");
  };
  EXPECT_NE(message("sprite:absent").find("sprites/absent.png"), std::string::npos);
  // An unknown key is an error, not something to skip, so a misspelt one cannot quietly leave the
  // default colour.
  EXPECT_NE(message("sprite:broken").find("colour: unknown key"), std::string::npos);
  // The checks above use EXPECT, which carries on after a failure; an ASSERT would return early
  // and leave the content root on this folder.
  Content::SetRoot(previous);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace gc::ui::test
