#pragma once

namespace gc {

class GraphicsContext;

// What the renderer does for the hardware that draws its pixels, chosen once from the context.
//
// A software rasteriser (Mesa's llvmpipe) pays for every block of pixels a triangle touches and
// for every shader feature a pixel runs, and starts on a frame's pixels only when told to. Its
// profile hands it the frame in growing shares (the flush cadence), waits for the sun's map
// before a pass samples it (the finish), keeps freed heap memory for the next frame, and splits
// draws so that fewer pixels pay for the shadow map: by the rows where shadows fall, faces
// turned from the sun apart, groups of faces turned from the view left out, and the faces of a
// city block's boxes that nearer boxes hide never sent.
//
// A GPU pays for draw calls instead, so its profile draws each batch once, instanced, and leaves
// the driver to order and hand over the work.
class RasterProfile {
 public:
  static RasterProfile Software();
  static RasterProfile Gpu();
  static RasterProfile For(const GraphicsContext& context);

  bool software() const { return software_; }
  const char* name() const { return software_ ? "software rasteriser" : "GPU"; }

  // Once, when the renderer starts: the heap tuning.
  void Start() const;
  // A camera's colour pass begins: its first few hundred triangles go to the rasteriser at once,
  // so that it is not idle while the rest are sent, then ever larger shares.
  void BeginPass();
  // After each batch of the pass is sent.
  void Sent(int triangles);
  // Before a pass samples a shadow map the rasteriser may still be drawing.
  void FinishMap() const;
  // Whether showing a frame in a window also finishes everything sent before it (the map too).
  bool ShowingFinishes(bool offscreen) const { return software_ && !offscreen; }

  // The split draws: each is on only for the software rasteriser.
  bool splitByShadowRows() const { return software_; }
  bool sunwardFacesApart() const { return software_; }
  bool facingGroupsLeftOut() const { return software_; }
  bool hiddenBoxesLeftOut() const { return software_; }

 private:
  explicit RasterProfile(bool software) : software_(software) {}

  bool software_;
  int unflushedTriangles_ = 0, flushTriangles_ = 0;
};

}  // namespace gc
