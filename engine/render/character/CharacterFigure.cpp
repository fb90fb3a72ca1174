/*
 * Turns a posed character rig into a short list of boxes, each a matrix that stretches and places
 * a unit cube, paired with the material slot it wears. A caller picks a level from the figure's
 * height in pixels, then has the boxes for that level written into an array of fixed size. The
 * finest level copies the rig's parts as they are; the coarser ones merge them, spanning several
 * parts with one box derived from their matrices. Face and hair pieces are placed in the space of
 * the head or torso box, so they follow its pose and size.
 */
#include "engine/render/character/CharacterFigure.h"

#include <cmath>

namespace gc {

namespace {

using Rig = CharacterRig;

Matrix4x4 Move(float x, float y, float z) { return Matrix4x4::Translate({x, y, z}); }
Matrix4x4 Box(float x, float y, float z) { return Matrix4x4::Scale({x, y, z}); }

Vector3 Point(const Matrix4x4& box, float x, float y, float z) { return box.MultiplyPoint3x4({x, y, z}); }
// Part matrices carry their size in their axes, so the length of a transformed unit axis is the
// box's extent that way.
float Width(const Matrix4x4& box, Vector3 axis) { return box.MultiplyVector(axis).magnitude(); }

// A box running from `from` to `to`, as thick as `like` is across, turned as `like` is about
// its length.
Matrix4x4 BoxBetween(Vector3 from, Vector3 to, const Matrix4x4& like) {
  Vector3 along = to - from;
  float length = along.magnitude();
  // Ends that coincide give no direction; up stands in, so nothing is divided by zero.
  Vector3 y = length > 1e-5f ? along / length : Vector3::up();
  Vector3 x = like.MultiplyVector(Vector3::right());
  // Removing the part of x that lies along y keeps the box square-cornered when the limb's line
  // differs from the upper part's own axis, as with a bent knee.
  x = x - y * Vector3::Dot(x, y);
  x = x.sqrMagnitude() > 1e-8f ? x.normalized() : Vector3::Cross(y, Vector3::forward()).normalized();
  Vector3 z = Vector3::Cross(x, y);
  float wx = Width(like, Vector3::right()), wz = Width(like, Vector3::forward());
  Vector3 mid = (from + to) * 0.5f;
  Matrix4x4 m = Matrix4x4::identity();
  for (int row = 0; row < 3; ++row) {
    m.At(row, 0) = x[row] * wx;
    m.At(row, 1) = y[row] * length;
    m.At(row, 2) = z[row] * wz;
    m.At(row, 3) = mid[row];
  }
  return m;
}

class Filler {
 public:
  explicit Filler(CharacterFigure::Boxes& out) : out_(out) {}
  void Add(const Matrix4x4& box, BodySlot slot) {
    // Boxes past the array's capacity are dropped, and entries from count() on keep what they held
    // before.
    if (count_ < CharacterFigure::kMaxBoxes) out_[static_cast<size_t>(count_++)] = {box, slot};
  }
  int count() const { return count_; }

 private:
  CharacterFigure::Boxes& out_;
  int count_ = 0;
};

const Matrix4x4& PartOf(const Rig::Result& rig, Rig::Part p) { return rig.parts[static_cast<size_t>(p)]; }

// Hair, glasses, a robot's visor and chest light: what tells one face from another up close.
void AddFaceAndHair(const Rig::Result& rig, bool closeUp, Filler& f) {
  const Matrix4x4& head = PartOf(rig, Rig::Head);
  if (rig.shape.style == BodyStyle::Robot) {
    // In the head's unit space the front face is at z = 0.5, so this visor spans 0.46 to 0.54 and
    // stands out of it.
    f.Add(head * Move(0, 0.1f, 0.5f) * Box(0.86f, 0.22f, 0.08f), BodySlot::Glow);
    if (closeUp) f.Add(PartOf(rig, Rig::Torso) * Move(0.22f, 0.22f, 0.5f) * Box(0.2f, 0.14f, 0.08f), BodySlot::Glow);
    return;
  }
  switch (rig.shape.hair) {
    case HairStyle::None: break;
    case HairStyle::Short: f.Add(head * Move(0, 0.4f, -0.05f) * Box(1.08f, 0.26f, 1.0f), BodySlot::Hair); break;
    case HairStyle::Long:
      f.Add(head * Move(0, 0.4f, -0.05f) * Box(1.08f, 0.26f, 1.0f), BodySlot::Hair);
      if (closeUp) f.Add(head * Move(0, -0.2f, -0.48f) * Box(1.1f, 1.15f, 0.16f), BodySlot::Hair);
      break;
    case HairStyle::Mohawk: f.Add(head * Move(0, 0.6f, -0.05f) * Box(0.22f, 0.3f, 0.95f), BodySlot::Hair); break;
  }
  if (rig.shape.sunglasses && closeUp) f.Add(head * Move(0, 0.12f, 0.5f) * Box(0.92f, 0.16f, 0.08f), BodySlot::Lens);
}

// The torso and pelvis as one box.
Matrix4x4 Trunk(const Rig::Result& rig, float widen) {
  // Spans y from -0.84 to 0.5 in the torso's space: the top stays put and the bottom reaches 0.34
  // torso heights lower, over the pelvis.
  return PartOf(rig, Rig::Torso) * Move(0, -0.17f, 0) * Box(widen, 1.34f, 1.0f);
}

// An arm or leg as one straight box from its top joint to its far end.
Matrix4x4 Limb(const Rig::Result& rig, Rig::Part top, Rig::Part end) {
  const Matrix4x4& upper = PartOf(rig, top);
  return BoxBetween(Point(upper, 0, 0.5f, 0), Point(PartOf(rig, end), 0, -0.5f, 0), upper);
}

}  // namespace

FigureDetail CharacterFigure::DetailFor(float pixelsTall) {
  // A height exactly at a threshold gets the finer level.
  if (pixelsTall < kFarBelowPixels) return FigureDetail::Far;
  if (pixelsTall < kMiddleBelowPixels) return FigureDetail::Middle;
  return FigureDetail::Full;
}

int CharacterFigure::Build(const Rig::Result& rig, FigureDetail detail, Boxes& out) {
  Filler f(out);
  BodyStyle style = rig.shape.style;
  auto slot = [&](Rig::Part p) { return Rig::SlotOf(p, style); };
  switch (detail) {
    case FigureDetail::Full:
      for (int p = 0; p < Rig::PartCount; ++p)
        f.Add(rig.parts[static_cast<size_t>(p)], slot(static_cast<Rig::Part>(p)));
      AddFaceAndHair(rig, true, f);
      break;
    case FigureDetail::Middle:
      f.Add(Trunk(rig, 1.0f), BodySlot::Shirt);
      f.Add(PartOf(rig, Rig::Head), BodySlot::Skin);
      f.Add(Limb(rig, Rig::LeftUpperArm, Rig::LeftForearm), slot(Rig::LeftUpperArm));
      f.Add(Limb(rig, Rig::RightUpperArm, Rig::RightForearm), slot(Rig::RightUpperArm));
      f.Add(Limb(rig, Rig::LeftThigh, Rig::LeftShin), BodySlot::Pants);
      f.Add(Limb(rig, Rig::RightThigh, Rig::RightShin), BodySlot::Pants);
      // Without close-up pieces this adds at most one box: a visor or the top hair.
      AddFaceAndHair(rig, false, f);
      break;
    case FigureDetail::Far:
      // The arms are folded into a wider trunk.
      f.Add(Trunk(rig, 1.5f), BodySlot::Shirt);
      f.Add(PartOf(rig, Rig::Head), BodySlot::Skin);
      f.Add(Limb(rig, Rig::LeftThigh, Rig::LeftShin), BodySlot::Pants);
      f.Add(Limb(rig, Rig::RightThigh, Rig::RightShin), BodySlot::Pants);
      break;
  }
  return f.count();
}

}  // namespace gc
