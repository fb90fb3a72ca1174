/*
 * Makes a fixed city once and refills the render scene from it for each frame. The constructor
 * draws sizes, colors and walkers from one seeded stream and merges buildings into block meshes;
 * Update clears the scene, then adds the camera, sun, fog, static geometry, people, cars and
 * interface. Scene items hold raw pointers to meshes and materials owned here, so this object must
 * outlive any use of the scene it filled.
 */
#include "benchmarks/render/CityView.h"

#include <cmath>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/PrimitiveMesh.h"

namespace gc::bench {

namespace {

constexpr int kColumns = 40, kRows = 50;
constexpr int kBlockColumns = 5, kBlockRows = 5;  // buildings per block
constexpr float kPitch = 14.0f;

// A small deterministic stream, so every run draws the same city.
struct Dice {
  uint32_t state = 12345;
  // The state wraps at 32 bits. Its upper 24 bits fit a float exactly, so the result is at least 0
  // and always below 1.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Rows of lit windows on a wall.
std::shared_ptr<Texture> WindowTexture() {
  Image image(32, 32, {0.85f, 0.85f, 0.82f, 1});
  // Every 8-pixel cell holds a 4 by 4 window at offsets 2 to 5, which gives 16 windows with a wall
  // margin of 2 pixels around each.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (x % 8 >= 2 && x % 8 <= 5 && y % 8 >= 2 && y % 8 <= 5) image.SetPixel(x, y, {0.35f, 0.45f, 0.55f, 1});
  return std::make_shared<Texture>("windows", std::move(image));
}

const Mesh* Cube() { return PrimitiveMesh::Get(PrimitiveType::Cube).get(); }

}  // namespace

CityView::CityView() {
  Dice dice;
  walls_.mainTexture = WindowTexture();
  const Color palette[] = {{0.90f, 0.85f, 0.75f, 1}, {0.75f, 0.80f, 0.88f, 1}, {0.88f, 0.70f, 0.62f, 1},
                           {0.70f, 0.78f, 0.70f, 1}, {0.95f, 0.92f, 0.85f, 1}, {0.65f, 0.65f, 0.72f, 1}};
  // Ten rows of eight blocks with 25 buildings each make 2,000, the number kBuildings states;
  // change them together.
  for (int blockRow = 0; blockRow < kRows / kBlockRows; ++blockRow)
    for (int blockCol = 0; blockCol < kColumns / kBlockColumns; ++blockCol) {
      MeshBuilder block;
      for (int r = 0; r < kBlockRows; ++r)
        for (int c = 0; c < kBlockColumns; ++c) {
          int col = blockCol * kBlockColumns + c, row = blockRow * kBlockRows + r;
          // Separate declarators are evaluated in order, so width, depth and height take fixed
          // places in the stream. As function arguments their order would be unspecified.
          float w = dice.Range(6, 10), d = dice.Range(6, 10), h = dice.Range(8, 45);
          // Column 0 lies at x -280 and column 39 at 266. Half the height as y stands the box on
          // the ground.
          Vector3 at{(col - kColumns / 2) * kPitch, h * 0.5f, row * kPitch};
          // Truncation turns the range up to 5.99 into an index from 0 to 5, one for each of the
          // six colors.
          Color color = palette[static_cast<size_t>(dice.Range(0, 5.99f))];
          // The vertical factor is rounded to a whole number, about one per 3.5 units of height: a
          // building 35 high gets 10.
          block.AddBox(Matrix4x4::TRS(at, Quaternion::identity(), {w, h, d}), color, {2.0f, std::round(h / 3.5f)},
                       false);
          buildingBounds_.push_back({at, {w * 0.5f, h * 0.5f, d * 0.5f}});
        }
      blocks_.push_back(block.Build("city block"));
    }
  // The half-column shift centers each road between building columns, from x -287 to 273. One road
  // more than there are columns closes the far side.
  for (int col = 0; col <= kColumns; ++col)
    roads_.push_back(Matrix4x4::TRS({(col - kColumns / 2 - 0.5f) * kPitch, 0.02f, kRows * kPitch * 0.5f},
                                    Quaternion::identity(), {4.0f, 0.04f, kRows * kPitch}));
  road_.color = {0.25f, 0.25f, 0.27f, 1};
  ground_.color = {0.45f, 0.55f, 0.42f, 1};
  const Color cars[] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.95f, 0.8f, 0.1f, 1}, {0.9f, 0.9f, 0.9f, 1}};
  for (int i = 0; i < 4; ++i) carBody_[i].color = cars[i];
  MeshBuilder car;
  car.AddBox(Matrix4x4::TRS({0, 0.7f, 0}, {}, {1.8f, 0.7f, 4.2f}));
  // The cabin brings its own color, while the body box above names none and is left to the car's
  // material.
  car.AddBox(Matrix4x4::TRS({0, 1.3f, -0.3f}, {}, {1.6f, 0.6f, 2.2f}), {0.2f, 0.3f, 0.4f, 1}, Vector2::one(), false);
  // k % 2 picks the side and k / 2 the end, so 0 to 3 reach all four wheels.
  for (int k = 0; k < 4; ++k) {
    Vector3 at{k % 2 ? 0.85f : -0.85f, 0.35f, k / 2 ? 1.3f : -1.3f};
    // The 90 degree turn about z lays the cylinder's y axis along x, as an axle needs.
    car.AddCylinder(Matrix4x4::TRS(at, Quaternion::Euler(0, 0, 90), {0.7f, 0.15f, 0.7f}), {0.08f, 0.08f, 0.08f, 1}, 6);
  }
  car_ = car.Build("car");
  skin_.color = {0.93f, 0.75f, 0.60f, 1};
  shirt_[0].color = {0.85f, 0.2f, 0.2f, 1};
  shirt_[1].color = {0.2f, 0.6f, 0.3f, 1};
  shirt_[2].color = {0.9f, 0.9f, 0.9f, 1};
  pants_.color = {0.2f, 0.25f, 0.45f, 1};
  shoes_.color = {0.15f, 0.1f, 0.08f, 1};
  const char* states[] = {"Walk", "Run", "Idle", "RifleIdle", "Punch", "Walk"};
  // Ten walkers stand in a row: number 23 is in column 3 of row 2, at x -35 and z 58.
  for (int i = 0; i < kCharacters; ++i)
    walkers_.push_back({{(i % 10 - 5) * kPitch - kPitch * 0.5f, 0, (i / 10) * 9.0f + 40.0f}, dice.Range(0, 360),
                        dice.Range(1, 4), dice.Next(), states[i % 6]});
}

RenderCamera CityView::Camera() {
  RenderCamera camera;
  camera.position = {0, 140, -110};
  camera.rotation = Quaternion::Euler(33, 0, 0);
  camera.farClipPlane = 1400;
  camera.fieldOfView = 60;
  return camera;
}

// Uses the same camera as Update. Buildings hidden behind others still count, since only the
// frustum is tested.
int CityView::VisibleBuildings(int width, int height) const {
  Frustum view(Camera().ViewProjection(width, height));
  int n = 0;
  for (const Bounds& b : buildingBounds_) n += view.Intersects(b);
  return n;
}

void CityView::Update(float time, int width, int height, RenderScene& scene) {
  // The scene is reused between frames, so it must be emptied before this frame's items go in.
  scene.Clear();
  scene.cameras.push_back(Camera());
  RenderLight sun;
  sun.type = LightType::Directional;
  sun.rotation = Quaternion::Euler(50, -35, 0);
  sun.shadows = LightShadows::Hard;
  sun.shadowStrength = 0.8f;
  scene.lights.push_back(sun);
  scene.environment.fogMode = FogMode::Linear;
  scene.environment.fogStartDistance = 250;
  scene.environment.fogEndDistance = 1100;
  scene.environment.shadowDistance = 200;

  // Flat ground casts no shadow worth its cost.
  scene.items.push_back({PrimitiveMesh::Get(PrimitiveType::Plane).get(), &ground_,
                         Matrix4x4::TRS({0, 0, kRows * kPitch * 0.5f}, Quaternion::identity(), {140, 1, 140}), 0, false});
  for (const Matrix4x4& r : roads_) scene.items.push_back({Cube(), &road_, r, 0, false});
  for (const auto& block : blocks_) scene.items.push_back({block.get(), &walls_, Matrix4x4::identity()});
  AddCharacters(time, scene);
  AddCars(time, scene);
  AddInterface(time, width, height, scene);
}

void CityView::AddCharacters(float time, RenderScene& scene) const {
  for (size_t i = 0; i < walkers_.size(); ++i) {
    const Walker& w = walkers_[i];
    CharacterPose pose;
    // The walker's own phase shifts its animation time, so people in the same state do not move in
    // lockstep.
    pose.layers.push_back({w.state, time * 0.8f + w.phase, 1.0f});
    CharacterRig::Result rig = CharacterRig::Evaluate(pose);
    Quaternion facing = Quaternion::Euler(0, w.heading, 0);
    // The distance wraps after 6 units and the walker starts over: speed 2 at time 4 gives 8,
    // which becomes 2.
    Vector3 at = w.start + facing * Vector3::forward() * std::fmod(time * w.speed, 6.0f);
    const std::array<const Material*, kBodySlotCount> dress = {&skin_, &shirt_[i % 3], &pants_, &shoes_};
    CharacterRig::AppendDrawItems(rig, Matrix4x4::TRS(at, facing, Vector3::one()), dress, 0, scene.items);
  }
}

void CityView::AddCars(float time, RenderScene& scene) const {
  for (int i = 0; i < kCars; ++i) {
    // Odd cars keep one unit to the +x side of the road's middle, even ones to the -x side: car 3
    // drives at x -20 on the road at -21.
    float lane = (i % 8 - 4) * kPitch - kPitch * 0.5f + (i % 2 ? 1.0f : -1.0f);
    // Odd cars move toward +z and even ones toward -z, matching the headings below. Car 1 at time
    // 10 has 17 + 80 + 400 = 497, which wraps to 97 and gives z 137.
    float z = 40.0f + std::fmod(i * 17.0f + time * 8.0f * (i % 2 ? 1.0f : -1.0f) + 400.0f, 200.0f);
    Matrix4x4 car = Matrix4x4::TRS({lane, 0, z}, Quaternion::Euler(0, i % 2 ? 0.0f : 180.0f, 0), Vector3::one());
    scene.items.push_back({car_.get(), &carBody_[i % 4], car});
  }
}

void CityView::AddInterface(float time, int width, int height, RenderScene& scene) const {
  Font& font = *Font::Default();
  Overlay& ui = scene.overlay;
  TextStyle big{28, Color::white(), TextAnchor::MiddleLeft, false, 1.0f};
  TextStyle small{16, Color::white(), TextAnchor::UpperLeft, true, 1.0f};
  float w = static_cast<float>(width), h = static_cast<float>(height);
  ui.DrawRect({10, h - 60, 260, 50}, {0, 0, 0, 0.45f});
  // The amount grows by 5 for each whole unit of time, so the text changes as the run goes on:
  // time 2.9 shows 1260.
  ui.DrawText(font, "$ " + std::to_string(1250 + static_cast<int>(time) * 5), {20, h - 60, 240, 50}, big);
  ui.DrawRect({w - 330, h - 110, 320, 100}, {0, 0, 0, 0.45f});
  ui.DrawText(font, "Mission 3: reach the harbour before the police cars close the bridge.",
              {w - 320, h - 110, 300, 90}, small);
  // Maps the sine from -1..1 to a fill of 0..1, so the bar keeps changing.
  ImageFill health{FillMethod::Horizontal, 0.5f + 0.5f * std::sin(time), 0, true};
  ui.DrawRect({10, 10, 300, 24}, {0, 0, 0, 0.5f});
  // Inset by 2 on every side, which leaves the dark panel showing as a border.
  ui.DrawFilledImage({12, 12, 296, 20}, nullptr, {0.9f, 0.2f, 0.2f, 1}, health);
  ui.DrawRect({w - 170, 10, 160, 160}, {0.1f, 0.15f, 0.1f, 0.8f});  // the minimap's frame
}

}  // namespace gc::bench
