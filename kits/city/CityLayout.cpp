/*
 * Turns a CityDescription into plain data, making no engine objects. Square blocks lie between
 * roads, with north towards +Z and the harbour on the negative side of z = 0. One Builder carries
 * the growing layout and the random generator through each step: boxes first, then the lane graph,
 * the footpath graph and the road markings. Lanes and paths come from the same road positions as
 * the boxes, so they line up without searching them. Random draws happen in a fixed order, so
 * adding or removing one changes what is drawn after it.
 */
#include "kits/city/CityLayout.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "kits/city/RoadMarkings.h"

namespace gc {
namespace {

// A readable palette: warm brick, concrete, sandstone and painted facades.
const Color kBuildingPalette[] = {
    {0.72f, 0.42f, 0.33f}, {0.62f, 0.62f, 0.60f}, {0.80f, 0.72f, 0.55f}, {0.45f, 0.52f, 0.60f},
    {0.85f, 0.80f, 0.70f}, {0.55f, 0.35f, 0.30f}, {0.40f, 0.45f, 0.42f}, {0.76f, 0.60f, 0.45f},
};
// Harbour warehouses in brick reds and browns.
const Color kBrickPalette[] = {
    {0.72f, 0.40f, 0.30f}, {0.62f, 0.34f, 0.27f}, {0.78f, 0.50f, 0.38f}, {0.55f, 0.30f, 0.25f},
    {0.68f, 0.45f, 0.36f}, {0.60f, 0.38f, 0.32f}, {0.74f, 0.44f, 0.34f}, {0.66f, 0.36f, 0.28f},
};
constexpr Color kRoof{0.38f, 0.37f, 0.36f};
constexpr float kRoofLedge = 0.35f, kRoofThickness = 0.5f;
constexpr Color kRoad{0.18f, 0.18f, 0.20f};
constexpr Color kSidewalk{0.66f, 0.66f, 0.63f};
constexpr Color kKerb{0.80f, 0.79f, 0.75f};
constexpr float kKerbWidth = 0.3f, kKerbHeight = 0.17f;
constexpr Color kGround{0.36f, 0.40f, 0.30f};
constexpr Color kGrass{0.30f, 0.55f, 0.25f};
constexpr Color kWater{0.15f, 0.35f, 0.55f, 0.85f};
constexpr Color kWood{0.45f, 0.33f, 0.20f};
constexpr Color kFence{0.35f, 0.40f, 0.30f};
constexpr Color kLeaves{0.20f, 0.45f, 0.18f};
constexpr Color kHelipad{0.25f, 0.25f, 0.28f};
constexpr Color kShopFront{0.80f, 0.15f, 0.12f};

// Upper limit, in metres, between neighbouring nodes of a lane; AddLaneRun shortens the step so
// that nodes fall on both ends.
constexpr float kLaneSpacing = 15.0f;

// Good for a single Build, which moves the finished layout out.
class Builder {
 public:
  // The extra road width closes the grid with a road on its far side. Two blocks of 50 m with 10 m
  // roads give a pitch of 60 and a width of 130, so x0_ is -60 and the roads run at x = -60, 0 and
  // 60; in Z they start at 5.
  explicit Builder(const CityDescription& d) : d_(d), rng_(d.seed) {
    pitch_ = d.blockSize + d.roadWidth;
    layout_.description = d;
    layout_.width = d.blocksX * pitch_ + d.roadWidth;
    layout_.depth = d.blocksZ * pitch_ + d.roadWidth;
    layout_.minZ = -d.harbourDepth;
    layout_.maxZ = layout_.depth;
    x0_ = -layout_.width / 2 + d.roadWidth / 2;
    z0_ = d.roadWidth / 2;
  }

  // Blocks are the only step that draws random numbers, so the order of these two loops decides
  // which block gets which values.
  CityLayout Build() {
    AddGroundAndWater();
    AddRoads();
    for (int bx = 0; bx < d_.blocksX; ++bx)
      for (int bz = 0; bz < d_.blocksZ; ++bz) AddBlock(bx, bz);
    AddPiers();
    AddLanes();
    AddPaths();
    AddRoadMarkings(layout_);
    return std::move(layout_);
  }

 private:
  // Centre line of road i, from 0 to blocksX inclusive: there is one more road than blocks, and
  // block bx lies between roads bx and bx + 1.
  float RoadX(int i) const { return x0_ + i * pitch_; }
  float RoadZ(int j) const { return z0_ + j * pitch_; }
  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  // Both ends of the distribution are included, hence n - 1: Pick(8) gives 0 to 7. n must be at
  // least 1.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void Box(CityPartKind kind, Vector3 center, Vector3 size, Color color, float yaw = 0,
           FacadeStyle facade = FacadeStyle::Plain) {
    layout_.boxes.push_back({kind, center, size, color, yaw, facade});
  }

  // The districts: brick warehouses along the quay, offices in the middle with blocks of flats
  // among them, and flats to the north.
  FacadeStyle DistrictOf(int bx, int bz) const {
    // The quay test comes first, so in a shallow city brick wins over flats. With six rows, 0 and
    // 1 are brick, 4 and 5 are flats, and 2 and 3 are offices except where bx + bz divides by
    // three, as at block (1, 2).
    if (bz <= 1) return FacadeStyle::Brick;
    if (bz >= d_.blocksZ - 2 || (bx + bz) % 3 == 0) return FacadeStyle::Tenement;
    return FacadeStyle::Offices;
  }

  void AddGroundAndWater() {
    // The centre lies half the thickness down, which puts the ground's top at y = 0, the level
    // that other heights are measured from.
    Box(CityPartKind::Ground, {0, -0.5f, layout_.depth / 2}, {layout_.width, 1.0f, layout_.depth}, kGround);
    // The water reaches 100 m past the city on either side, and its surface lies at -1.5, below
    // the quay.
    float waterWidth = layout_.width + 200.0f;
    Box(CityPartKind::Water, {0, -1.75f, -d_.harbourDepth / 2}, {waterWidth, 0.5f, d_.harbourDepth}, kWater);
  }

  void AddRoads() {
    float w = d_.roadWidth;
    for (int j = 0; j <= d_.blocksZ; ++j)
      Box(CityPartKind::Road, {0, 0.01f, RoadZ(j)}, {layout_.width, 0.02f, w}, kRoad);
    // These roads sit a millimetre higher than the crossing ones, so that the two tops do not
    // flicker against each other at junctions.
    for (int i = 0; i <= d_.blocksX; ++i)
      Box(CityPartKind::Road, {RoadX(i), 0.011f, layout_.depth / 2}, {w, 0.02f, layout_.depth}, kRoad);
  }

  // The block between roads bx and bx+1 (X) and bz and bz+1 (Z).
  void AddBlock(int bx, int bz) {
    float minX = RoadX(bx) + d_.roadWidth / 2, maxX = RoadX(bx + 1) - d_.roadWidth / 2;
    float minZ = RoadZ(bz) + d_.roadWidth / 2, maxZ = RoadZ(bz + 1) - d_.roadWidth / 2;
    float s = d_.sidewalkWidth;
    Vector3 centre{(minX + maxX) / 2, 0, (minZ + maxZ) / 2};
    // The pitch is the same along X and Z, so blocks are square and one size serves both axes.
    float size = maxX - minX;
    // A raised kerb all round, as four strips.
    Box(CityPartKind::Sidewalk, {centre.x, 0.075f, minZ + s / 2}, {size, 0.15f, s}, kSidewalk);
    Box(CityPartKind::Sidewalk, {centre.x, 0.075f, maxZ - s / 2}, {size, 0.15f, s}, kSidewalk);
    // The side strips are shorter by two sidewalk widths, so they meet the other two at the
    // corners without overlapping.
    Box(CityPartKind::Sidewalk, {minX + s / 2, 0.075f, centre.z}, {s, 0.15f, size - 2 * s}, kSidewalk);
    Box(CityPartKind::Sidewalk, {maxX - s / 2, 0.075f, centre.z}, {s, 0.15f, size - 2 * s}, kSidewalk);
    // Its edge to the road is a kerb of pale stone, standing a little proud of the paving.
    float k = kKerbWidth, y = kKerbHeight / 2;
    Box(CityPartKind::Kerb, {centre.x, y, minZ + k / 2}, {size, kKerbHeight, k}, kKerb);
    Box(CityPartKind::Kerb, {centre.x, y, maxZ - k / 2}, {size, kKerbHeight, k}, kKerb);
    Box(CityPartKind::Kerb, {minX + k / 2, y, centre.z}, {k, kKerbHeight, size - 2 * k}, kKerb);
    Box(CityPartKind::Kerb, {maxX - k / 2, y, centre.z}, {k, kKerbHeight, size - 2 * k}, kKerb);
    float inner = size - 2 * s;
    // The first match wins if two special places share a block. The gun shop comes last, so on a
    // park, base or helipad block it is not built and its door is not set.
    if (bx == d_.parkX && bz == d_.parkZ) return AddPark(centre, inner);
    if (bx == d_.baseX && bz == d_.baseZ) return AddBase(centre, inner);
    if (bx == d_.helipadX && bz == d_.helipadZ) return AddHelipad(centre, inner);
    AddBuildings(centre, inner, bx == d_.gunShopX && bz == d_.gunShopZ, DistrictOf(bx, bz));
  }

  void AddBuildings(Vector3 centre, float inner, bool gunShop, FacadeStyle district) {
    int n = std::max(1, d_.lotsPerSide);
    float lot = inner / n;
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b) {
        // Lot centres are spread evenly about the block's centre: with an inner side of 40 and two
        // lots, they fall 10 m to either side.
        float cx = centre.x - inner / 2 + lot * (a + 0.5f);
        float cz = centre.z - inner / 2 + lot * (b + 0.5f);
        // Leaves 1 to 2.5 m free on each side of the building. Lots must be wider than 5 m for the
        // footprint to stay positive.
        float footprint = lot - Range(2.0f, 5.0f);
        float height = Range(d_.minBuildingHeight, d_.maxBuildingHeight);
        bool shop = gunShop && a == 0 && b == 0;
        // The shop's height replaces one already drawn, but its fixed colour skips the Pick below,
        // so moving the shop shifts the later draws.
        if (shop) height = 7.0f;
        const Color* palette = district == FacadeStyle::Brick ? kBrickPalette : kBuildingPalette;
        // Pick(8) relies on both palettes having exactly eight entries.
        Color color = shop ? Color{0.30f, 0.28f, 0.26f} : palette[Pick(8)];
        Box(CityPartKind::Building, {cx, height / 2, cz}, {footprint, height, footprint}, color, 0,
            shop ? FacadeStyle::Plain : district);
        // A flat roof with a ledge standing out over the walls.
        float roof = footprint + 2 * kRoofLedge;
        Box(CityPartKind::Roof, {cx, height + kRoofThickness / 2, cz}, {roof, kRoofThickness, roof}, kRoof);
        if (shop) {
          // The shop front faces the road to the south, with its door on the sidewalk.
          float front = cz - footprint / 2;
          // Its back is flush with the wall and it stands out 0.3 m.
          Box(CityPartKind::ShopFront, {cx, 1.6f, front - 0.15f}, {footprint * 0.6f, 3.2f, 0.3f}, kShopFront);
          layout_.gunShopDoor = {cx, 0.15f, front - 1.5f};
        }
      }
  }

  void AddPark(Vector3 centre, float inner) {
    layout_.parkCentre = centre;
    Box(CityPartKind::Park, {centre.x, 0.05f, centre.z}, {inner, 0.1f, inner}, kGrass);
    for (int t = 0; t < 14; ++t) {
      // Trunks keep 3 m from the park's edge, so even the widest crown, reaching 2 m from its
      // trunk, stays inside. The inner side must exceed 6 m.
      float x = centre.x + Range(-inner / 2 + 3, inner / 2 - 3);
      float z = centre.z + Range(-inner / 2 + 3, inner / 2 - 3);
      float h = Range(3.0f, 5.0f);
      Box(CityPartKind::Tree, {x, h / 2, z}, {0.5f, h, 0.5f}, kWood);
      float c = Range(2.5f, 4.0f);
      // The crown is sunk half a metre over the trunk's top so that no gap shows between them.
      Box(CityPartKind::Tree, {x, h + c / 2 - 0.5f, z}, {c, c, c}, kLeaves);
    }
  }

  void AddBase(Vector3 centre, float inner) {
    float half = inner / 2, h = 3.0f, t = 0.3f, gate = 10.0f;
    Box(CityPartKind::Fence, {centre.x, h / 2, centre.z + half}, {inner, h, t}, kFence);
    Box(CityPartKind::Fence, {centre.x - half, h / 2, centre.z}, {t, h, inner}, kFence);
    Box(CityPartKind::Fence, {centre.x + half, h / 2, centre.z}, {t, h, inner}, kFence);
    // With an inner side of 40 each piece is 15 m long, leaving 10 m open around the centre.
    float side = (inner - gate) / 2;  // the south fence has a gate in its middle
    Box(CityPartKind::Fence, {centre.x - half + side / 2, h / 2, centre.z - half}, {side, h, t}, kFence);
    Box(CityPartKind::Fence, {centre.x + half - side / 2, h / 2, centre.z - half}, {side, h, t}, kFence);
    layout_.baseGate = {centre.x, 0.0f, centre.z - half};
    for (int k = 0; k < 2; ++k)
      Box(CityPartKind::Building, {centre.x - inner / 4 + k * inner / 2, 2.5f, centre.z + inner / 5},
          {inner / 3, 5.0f, inner / 5}, {0.42f, 0.46f, 0.36f});
  }

  void AddHelipad(Vector3 centre, float inner) {
    Box(CityPartKind::Helipad, {centre.x, 0.15f, centre.z}, {14.0f, 0.3f, 14.0f}, kHelipad);
    // The landing point is on the pad's top face, not at its centre.
    layout_.helipad = {centre.x, 0.3f, centre.z};
    // The building ends 2 m short of the block's north inner edge and starts 10 m from it, so it
    // clears the 14 m pad only if the inner side is over 34 m.
    Box(CityPartKind::Building, {centre.x, 4.0f, centre.z + inner / 2 - 6}, {inner - 8, 8.0f, 8.0f},
        kBuildingPalette[1]);
  }

  void AddPiers() {
    int n = std::max(0, d_.pierCount);
    for (int p = 0; p < n; ++p) {
      // Each pier stands in the middle of an equal share of the width: two piers on 130 m stand at
      // -32.5 and 32.5. With no piers the loop never reaches this division.
      float x = -layout_.width / 2 + layout_.width * (p + 0.5f) / n;
      float length = d_.harbourDepth * 0.6f;
      // Starts at the quay and runs out over the water, its deck level with the ground at y = 0.
      Box(CityPartKind::Pier, {x, -0.4f, -length / 2}, {8.0f, 0.8f, length}, kWood);
    }
  }

  // ----- lanes -----

  struct LaneRun {
    // Indices into the layout's lanes, which stay valid as that vector grows.
    int first = -1, last = -1;
  };

  // A lane along one road segment, from junction `from` to junction `to`, kept to the right.
  LaneRun AddLaneRun(Vector3 from, Vector3 to) {
    Vector3 dir = (to - from).normalized();
    // Up crossed with the direction of travel points to the driver's right: north gives east, and
    // east gives south.
    Vector3 right = Vector3::Cross(Vector3::up(), dir);
    Vector3 offset = right * (d_.roadWidth / 4);
    float clear = d_.roadWidth / 2 + 1.0f;  // start and stop short of the junction box
    float length = Vector3::Distance(from, to) - 2 * clear;
    // At least two nodes, so the division by count - 1 below is sound. Junctions 60 m apart on 10
    // m roads leave 48 m, which makes five nodes 12 m apart.
    int count = std::max(2, static_cast<int>(std::ceil(length / kLaneSpacing)) + 1);
    LaneRun run;
    for (int k = 0; k < count; ++k) {
      Vector3 p = from + dir * (clear + length * k / (count - 1)) + offset;
      int index = static_cast<int>(layout_.lanes.size());
      // Only the last node is marked as a junction; its `next` stays empty until AddLanes joins
      // the runs.
      layout_.lanes.push_back({{p.x, 0.05f, p.z}, dir, {}, k == count - 1});
      if (k > 0) layout_.lanes[index - 1].next.push_back(index);
      if (k == 0) run.first = index;
      run.last = index;
    }
    return run;
  }

  void AddLanes() {
    int nx = d_.blocksX, nz = d_.blocksZ;
    auto junction = [&](int i, int j) { return Vector3{RoadX(i), 0, RoadZ(j)}; };
    // east/west along horizontal roads, north/south along vertical roads
    std::vector<LaneRun> east(nx * (nz + 1)), west(nx * (nz + 1)), north((nx + 1) * nz), south((nx + 1) * nz);
    // These two number the segments row by row and column by column; the sizes of the four vectors
    // above must match them.
    auto h = [&](int i, int j) { return j * nx + i; };  // segment from junction (i,j) to (i+1,j)
    auto v = [&](int i, int j) { return i * nz + j; };  // segment from junction (i,j) to (i,j+1)
    for (int j = 0; j <= nz; ++j)
      for (int i = 0; i < nx; ++i) {
        east[h(i, j)] = AddLaneRun(junction(i, j), junction(i + 1, j));
        west[h(i, j)] = AddLaneRun(junction(i + 1, j), junction(i, j));
      }
    for (int i = 0; i <= nx; ++i)
      for (int j = 0; j < nz; ++j) {
        north[v(i, j)] = AddLaneRun(junction(i, j), junction(i, j + 1));
        south[v(i, j)] = AddLaneRun(junction(i, j + 1), junction(i, j));
      }
    // At each junction, every arriving lane links to every leaving lane but its own reverse.
    for (int i = 0; i <= nx; ++i)
      for (int j = 0; j <= nz; ++j) {
        // One arm of a junction: the lane coming in along it and the lane going out along the same
        // road.
        struct Way {
          LaneRun arrive, leave;
        };
        std::vector<Way> ways;
        if (i > 0) ways.push_back({east[h(i - 1, j)], west[h(i - 1, j)]});
        if (i < nx) ways.push_back({west[h(i, j)], east[h(i, j)]});
        if (j > 0) ways.push_back({north[v(i, j - 1)], south[v(i, j - 1)]});
        if (j < nz) ways.push_back({south[v(i, j)], north[v(i, j)]});
        // All runs must exist by now, since this joins the end of one to the start of another.
        // Skipping a == b rules out U-turns: an inner junction has four arms and gives each
        // arriving lane three exits, a corner of the city just one.
        for (size_t a = 0; a < ways.size(); ++a)
          for (size_t b = 0; b < ways.size(); ++b)
            if (a != b) layout_.lanes[ways[a].arrive.last].next.push_back(ways[b].leave.first);
      }
    // Parked cars by the kerb of every third east-bound segment.
    for (int j = 0; j <= nz; ++j)
      for (int i = 0; i < nx; i += 3) {
        // East-bound traffic keeps to the south side, hence the minus on z below. On a 10 m road
        // the lane runs 2.5 m from the middle and the parked car stands at 4.05 m.
        Vector3 mid = (junction(i, j) + junction(i + 1, j)) * 0.5f;
        // Close to the kerb, so that traffic in the lane passes a parked car.
        layout_.parkingSpots.push_back({mid.x, 0.0f, mid.z - (d_.roadWidth / 2 - 0.95f)});
        // Pushed together with the spot, so both vectors share an index.
        layout_.parkingDirections.push_back(Vector3::right());
      }
  }

  // ----- pedestrian paths: the corners and side midpoints of every block's sidewalk -----

  void AddPaths() {
    int nx = d_.blocksX, nz = d_.blocksZ;
    // Puts the nodes on the middle line of the sidewalk.
    float inset = d_.roadWidth / 2 + d_.sidewalkWidth / 2;
    // Nodes of block (bx, bz): 0 SW, 1 S mid, 2 SE, 3 E mid, 4 NE, 5 N mid, 6 NW, 7 W mid (a ring).
    auto node = [&](int bx, int bz, int k) { return (bz * nx + bx) * 8 + k; };
    // Sized for every block up front, so that nodes can be linked by index in any order. With
    // three blocks along X, the north-east corner of block (1, 2) is node (2 * 3 + 1) * 8 + 4 =
    // 60.
    layout_.paths.resize(static_cast<size_t>(nx * nz * 8));
    for (int bx = 0; bx < nx; ++bx)
      for (int bz = 0; bz < nz; ++bz) {
        float minX = RoadX(bx) + inset, maxX = RoadX(bx + 1) - inset;
        float minZ = RoadZ(bz) + inset, maxZ = RoadZ(bz + 1) - inset;
        float mx = (minX + maxX) / 2, mz = (minZ + maxZ) / 2;
        Vector3 ring[8] = {{minX, 0.15f, minZ}, {mx, 0.15f, minZ}, {maxX, 0.15f, minZ}, {maxX, 0.15f, mz},
                           {maxX, 0.15f, maxZ}, {mx, 0.15f, maxZ}, {minX, 0.15f, maxZ}, {minX, 0.15f, mz}};
        for (int k = 0; k < 8; ++k) {
          PathNode& p = layout_.paths[node(bx, bz, k)];
          p.position = ring[k];
          p.links.push_back(node(bx, bz, (k + 1) % 8));
          // Adding 7 steps back by one around the ring without a negative remainder: from node 0
          // it gives 7.
          p.links.push_back(node(bx, bz, (k + 7) % 8));
        }
      }
    auto link = [&](int a, int b) {
      layout_.paths[a].links.push_back(b);
      layout_.paths[b].links.push_back(a);
    };
    // Crossings over the roads between neighbouring blocks.
    for (int bx = 0; bx < nx; ++bx)
      for (int bz = 0; bz < nz; ++bz) {
        // Each block looks only east and north, and `link` writes both directions, so a crossing
        // is added once.
        if (bx + 1 < nx) {
          link(node(bx, bz, 2), node(bx + 1, bz, 0));
          link(node(bx, bz, 4), node(bx + 1, bz, 6));
        }
        if (bz + 1 < nz) {
          link(node(bx, bz, 6), node(bx, bz + 1, 0));
          link(node(bx, bz, 4), node(bx, bz + 1, 2));
        }
      }
  }

  // A reference, so the description must outlive the builder.
  const CityDescription& d_;
  std::mt19937_64 rng_;
  CityLayout layout_;
  float pitch_ = 0, x0_ = 0, z0_ = 0;
};

}  // namespace

// The temporary Builder is gone once Build returns, while the caller's description lives on.
CityLayout CityLayout::Generate(const CityDescription& description) { return Builder(description).Build(); }

size_t CityLayout::CountOf(CityPartKind kind) const {
  return static_cast<size_t>(
      std::count_if(boxes.begin(), boxes.end(), [kind](const CityBox& b) { return b.kind == kind; }));
}

}  // namespace gc
