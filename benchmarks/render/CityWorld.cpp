/*
 * Builds a repeatable city scene with buildings, ground, roads, people, cars and an overlay, and
 * counts how much of it the camera sees. The constructor makes the world first, then camera, sun
 * and fog, and fills the scene in four steps. The scripts on people and cars work out each
 * position from a start point and the clock, so no error builds up over frames. The counting
 * methods test stored building boxes or current object positions against the main camera's
 * frustum.
 */
#include "benchmarks/render/CityWorld.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Script.h"
#include "engine/core/Time.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/CharacterModel.h"
#include "engine/render/text/Font.h"
#include "engine/render/batching/Frustum.h"
#include "engine/render/components/Light.h"
#include "engine/render/resources/MeshBuilder.h"
#include "engine/render/components/MeshFilter.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/resources/PrimitiveMesh.h"
#include "engine/render/components/RenderService.h"
#include "engine/render/components/RenderSettings.h"

namespace gc::bench {

namespace {

// Both counts must be whole multiples of the block sizes, because BuildCity divides them: 40 / 10
// and 50 / 5 give 4 by 10 blocks, and a remainder would go unbuilt. Their product has to match
// kBuildings in the header.
constexpr int kColumns = 40, kRows = 50;
constexpr int kBlockColumns = 10, kBlockRows = 5;  // buildings per block
// Fits the widest building, 10 m, plus a 4 m road.
constexpr float kPitch = 14.0f;
constexpr int kGroundSquares = 4;  // a side, each kGroundSquare metres
constexpr float kGroundSquare = 350.0f;

// A small deterministic stream, so every run builds the same city.
struct Dice {
  uint32_t state = 12345;
  // Unsigned overflow wraps by definition. The top 24 bits fit a float exactly, so the result runs
  // from 0 up to, but not including, 1.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Walks (or runs) back and forth along its heading.
class Walker : public Script {
 public:
  Vector3 start;
  float speed = 1.5f;
  void Update() override {
    // A triangle wave from 0 to 6 m: at 1.5 m/s the walker is 6 m out after 4 s and back after 8
    // s. Speed 0 holds it at start.
    float along = Mathf::PingPong(Time::time() * speed, 6.0f);
    transform()->SetPosition(start + transform()->forward() * along);
  }
};

// Drives up and down its lane.
class Driver : public Script {
 public:
  Vector3 start;
  float speed = 8.0f;
  void Update() override {
    // Uses the world's forward axis, not the car's own, so cars turned by 180 degrees cover the
    // same 200 m stretch beyond their start.
    transform()->SetPosition(start + Vector3::forward() * Mathf::PingPong(Time::time() * speed, 200.0f));
  }
};

std::shared_ptr<Material> Paint(Color color, std::shared_ptr<Texture> texture = nullptr) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->mainTexture = std::move(texture);
  return m;
}

// Rows of lit windows on a wall.
std::shared_ptr<Texture> WindowTexture() {
  Image image(32, 32, {0.85f, 0.85f, 0.82f, 1});
  // The pattern repeats every 8 pixels: 2 to 5 are glass and the rest wall, which makes 4 by 4
  // windows in the image.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (x % 8 >= 2 && x % 8 <= 5 && y % 8 >= 2 && y % 8 <= 5) image.SetPixel(x, y, {0.35f, 0.45f, 0.55f, 1});
  return std::make_shared<Texture>("windows", std::move(image));
}

GameObject* Drawn(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                  const Matrix4x4* place = nullptr, bool castShadows = true) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  MeshRenderer* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(std::move(material));
  r->castShadows = castShadows;
  // Without a place the object keeps its default transform, which suits blocks whose vertices are
  // already in city coordinates. With one, the mapped origin gives the position and the lengths of
  // the mapped axes give the scale. Rotation is not carried over, so a place must be unrotated.
  if (place) {
    go->transform()->SetPosition(place->MultiplyPoint3x4(Vector3::zero()));
    go->transform()->SetLocalScale({place->MultiplyVector(Vector3::right()).magnitude(),
                                    place->MultiplyVector(Vector3::up()).magnitude(),
                                    place->MultiplyVector(Vector3::forward()).magnitude()});
  }
  return go;
}

}  // namespace

CityWorld::CityWorld() : world_(std::make_unique<World>()) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform()->SetPosition({0, 165, -185});
  camera->transform()->SetRotation(Quaternion::Euler(33, 0, 0));
  Camera* lens = camera->AddComponent<Camera>();
  lens->farClipPlane = 1400;
  lens->fieldOfView = 64;
  GameObject* sun = GameObject::Create("Sun");
  // Light from the left, so shadows fall across the streets the camera looks along.
  sun->transform()->SetRotation(Quaternion::Euler(40, 65, 0));
  Light* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  light->shadows = LightShadows::Hard;
  light->shadowStrength = 0.8f;
  RenderSettings* settings = GameObject::Create("Render Settings")->AddComponent<RenderSettings>();
  // Fog is complete at 1100 m, before the far plane at 1400 m, so geometry has faded out by the
  // time it is clipped.
  settings->fogMode = FogMode::Linear;
  settings->fogStartDistance = 250;
  settings->fogEndDistance = 1100;
  settings->shadowDistance = 450;
  BuildCity();
  AddPeople();
  AddCars();
  AddInterface();
}

CityWorld::~CityWorld() = default;

void CityWorld::BuildCity() {
  Dice dice;
  auto walls = Paint(Color::white(), WindowTexture());
  const Color palette[] = {{0.90f, 0.85f, 0.75f, 1}, {0.75f, 0.80f, 0.88f, 1}, {0.88f, 0.70f, 0.62f, 1},
                           {0.70f, 0.78f, 0.70f, 1}, {0.95f, 0.92f, 0.85f, 1}, {0.65f, 0.65f, 0.72f, 1}};
  for (int blockRow = 0; blockRow < kRows / kBlockRows; ++blockRow)
    for (int blockCol = 0; blockCol < kColumns / kBlockColumns; ++blockCol) {
      MeshBuilder block;
      for (int r = 0; r < kBlockRows; ++r)
        for (int c = 0; c < kBlockColumns; ++c) {
          int col = blockCol * kBlockColumns + c, row = blockRow * kBlockRows + r;
          // The order of draws is part of the city: adding, removing or swapping one changes each
          // building after it. Separate declarators run left to right, which function arguments
          // would not guarantee.
          float w = dice.Range(6, 10), d = dice.Range(6, 10), h = dice.Range(8, 45);
          // Columns are centred on x = 0, from -273 to 273, and rows run from z = 0 to 686. Half
          // the height as y stands the box on the ground.
          Vector3 at{(static_cast<float>(col) - (kColumns - 1) * 0.5f) * kPitch, h * 0.5f, row * kPitch};
          // Stopping at 5.99 keeps the truncated index within 0 to 5, the palette's six entries.
          Color color = palette[static_cast<size_t>(dice.Range(0, 5.99f))];
          block.AddBox(Matrix4x4::TRS(at, Quaternion::identity(), {w, h, d}), color, {2.0f, std::round(h / 3.5f)},
                       false);
          // The box is unrotated, so centre and half sizes describe it exactly. VisibleBuildings
          // counts these, not the merged blocks.
          buildingBounds_.push_back({at, {w * 0.5f, h * 0.5f, d * 0.5f}});
        }
      blocks_.push_back(block.Build("city block"));
      Drawn("Block", blocks_.back(), walls);
    }
  // Flat ground casts no shadow worth its cost. It is laid in squares, as the game's city lays
  // its ground sector by sector, so that each is culled and shadowed on its own.
  MeshBuilder square;
  square.AddPlane(Matrix4x4::identity());
  std::shared_ptr<Mesh> groundSquare = square.Build("ground square");
  auto grass = Paint({0.45f, 0.55f, 0.42f, 1});
  for (int i = 0; i < kGroundSquares; ++i)
    for (int j = 0; j < kGroundSquares; ++j) {
      // Centres fall at -525, -175, 175 and 525 on x, and at the same offsets around the city's
      // middle, z = 350, so the ground reaches beyond the buildings on all sides.
      Vector3 at{(i - kGroundSquares * 0.5f + 0.5f) * kGroundSquare, 0,
                 kRows * kPitch * 0.5f + (j - kGroundSquares * 0.5f + 0.5f) * kGroundSquare};
      Matrix4x4 place = Matrix4x4::TRS(at, Quaternion::identity(), {kGroundSquare, 1, kGroundSquare});
      Drawn("Ground", groundSquare, grass, &place, false);
    }
  auto asphalt = Paint({0.25f, 0.25f, 0.27f, 1});
  // One road more than there are columns, so the outer columns have a road on both sides: x runs
  // from -280 to 280, 7 m off the building centres. Each slab spans y = 0 to 0.04, which lifts its
  // top clear of the ground plane.
  for (int col = 0; col <= kColumns; ++col) {
    // Roads run between the columns of buildings, on whole multiples of the pitch.
    Matrix4x4 road = Matrix4x4::TRS({(col - kColumns / 2) * kPitch, 0.02f, kRows * kPitch * 0.5f},
                                    Quaternion::identity(), {4.0f, 0.04f, kRows * kPitch});
    Drawn("Road", PrimitiveMesh::Get(PrimitiveType::Cube), asphalt, &road, false);
  }
}

void CityWorld::AddPeople() {
  Dice dice;
  const char* states[] = {"Walk", "Run", "Idle", "RifleIdle", "Punch", "Walk"};
  const Color shirts[] = {{0.85f, 0.2f, 0.2f, 1}, {0.2f, 0.6f, 0.3f, 1}, {0.9f, 0.9f, 0.9f, 1}};
  for (int i = 0; i < kCharacters; ++i) {
    GameObject* person = GameObject::Create("Person");
    people_.push_back(person);
    person->transform()->SetRotation(Quaternion::Euler(0, dice.Range(0, 360), 0));
    CharacterModel* model = person->AddComponent<CharacterModel>();
    model->state = states[i % 6];
    // Playback rates from 0.8 to 1.8 keep people in the same state from moving in step.
    model->stateSpeed = 0.8f + dice.Next();
    model->shirtColor = shirts[i % 3];
    Walker* walker = person->AddComponent<Walker>();
    // Ten people to a row, 1 m right of a road's centre line; person 23 starts at x = -27, z = 58.
    walker->start = {(i % 10 - 5) * kPitch + 1.0f, 0, (i / 10) * 9.0f + 40.0f};
    // States other than Run and Walk get speed 0, so Walker leaves them in place.
    walker->speed = model->state == std::string("Run") ? 4.0f : model->state == std::string("Walk") ? 1.5f : 0.0f;
  }
}

void CityWorld::AddCars() {
  MeshBuilder car, body;
  // Both meshes get the same hull and cabin; only the full car gets the wheels below.
  for (MeshBuilder* b : {&car, &body}) {
    b->AddBox(Matrix4x4::TRS({0, 0.7f, 0}, {}, {1.8f, 0.7f, 4.2f}));
    b->AddBox(Matrix4x4::TRS({0, 1.3f, -0.3f}, {}, {1.6f, 0.6f, 2.2f}), {0.2f, 0.3f, 0.4f, 1}, Vector2::one(), false);
  }
  for (int k = 0; k < 4; ++k) {
    // The low bit of k picks the side and the high bit the end. A wheel 0.7 m across centred at
    // 0.35 m just touches the ground.
    Vector3 at{k % 2 ? 0.85f : -0.85f, 0.35f, k / 2 ? 1.3f : -1.3f};
    car.AddCylinder(Matrix4x4::TRS(at, Quaternion::Euler(0, 0, 90), {0.7f, 0.15f, 0.7f}), {0.08f, 0.08f, 0.08f, 1}, 6);
  }
  car_ = car.Build("car");
  // A car a couple of dozen pixels long shows no wheels worth their triangles.
  car_->SetCoarser(body.Build("car body"), 24.0f);
  const Color paints[] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.95f, 0.8f, 0.1f, 1}, {0.9f, 0.9f, 0.9f, 1}};
  std::shared_ptr<Material> bodies[4];
  for (int i = 0; i < 4; ++i) bodies[i] = Paint(paints[i]);
  for (int i = 0; i < kCars; ++i) {
    GameObject* go = Drawn("Car", car_, bodies[i % 4]);
    cars_.push_back(go);
    // Odd cars keep 1 m right of the centre line and face forward, even ones 1 m left and face
    // back: car 0 gets x = -57, car 1 gets -41.
    float lane = (i % 8 - 4) * kPitch + (i % 2 ? 1.0f : -1.0f);
    go->transform()->SetRotation(Quaternion::Euler(0, i % 2 ? 0.0f : 180.0f, 0));
    Driver* driver = go->AddComponent<Driver>();
    driver->start = {lane, 0, 40.0f + (i / 8) * 5.0f};
    driver->speed = 6.0f + static_cast<float>(i % 5);
  }
}

void CityWorld::AddInterface() {
  // What the interface draws each frame: cash, the mission text, a health bar and the minimap frame.
  RenderService::Of(*world_).AddOverlayDrawer(0, [](Overlay& ui, int width, int height) {
    Font& font = *Font::Default();
    TextStyle big{28, Color::white(), TextAnchor::MiddleLeft, false, 1.0f};
    TextStyle small{16, Color::white(), TextAnchor::UpperLeft, true, 1.0f};
    // Offsets from the far edges are panel size plus a 10 unit margin, such as 320 + 10 = 330, so
    // panels follow the target's size.
    float w = static_cast<float>(width), h = static_cast<float>(height);
    ui.DrawRect({10, h - 60, 260, 50}, {0, 0, 0, 0.45f});
    ui.DrawText(font, "$ " + std::to_string(1250 + static_cast<int>(Time::time()) * 5), {20, h - 60, 240, 50}, big);
    ui.DrawRect({w - 330, h - 110, 320, 100}, {0, 0, 0, 0.45f});
    ui.DrawText(font, "Mission 3: reach the harbour before the police cars close the bridge.",
                {w - 320, h - 110, 300, 90}, small);
    // Maps the sine's -1 to 1 onto a fill of 0 to 1.
    ImageFill health{FillMethod::Horizontal, 0.5f + 0.5f * std::sin(Time::time()), 0, true};
    ui.DrawRect({10, 10, 300, 24}, {0, 0, 0, 0.5f});
    ui.DrawFilledImage({12, 12, 296, 20}, nullptr, {0.9f, 0.2f, 0.2f, 1}, health);
    ui.DrawRect({w - 170, 10, 160, 160}, {0.1f, 0.15f, 0.1f, 0.8f});
  });
}

int CityWorld::VisibleBuildings(int width, int height) const {
  const Camera* camera = Camera::main();
  if (!camera) return 0;
  Frustum view(camera->ToRenderCamera().ViewProjection(width, height));
  int n = 0;
  for (const Bounds& b : buildingBounds_) n += view.Intersects(b);
  return n;
}

// Each object counts as a 2 m cube around its position, whatever its mesh. AddPeople and AddCars
// leave positions to the scripts, so a frame must have run before the count means anything.
int CityWorld::Visible(const std::vector<GameObject*>& objects, int width, int height) {
  const Camera* camera = Camera::main();
  if (!camera) return 0;
  Frustum view(camera->ToRenderCamera().ViewProjection(width, height));
  int n = 0;
  for (const GameObject* go : objects) n += view.Intersects(Bounds{go->transform()->position(), {1, 1, 1}});
  return n;
}

}  // namespace gc::bench
