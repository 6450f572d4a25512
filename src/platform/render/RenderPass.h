#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/Affine2.h"
#include "platform/render/LightFlash.h"
#include "platform/render/ScreenCoverage.h"

namespace engine {

class Camera;
class Display;
class Painter;
class Renderer;
class World;

/// The world's drawing, run at the frame's render phase: the drawing camera's sky, every
/// renderer in order, the light flash, then the UI pass; then the display shows the frame (or
/// keeps it for a capture). Headless frames nobody captures skip the drawing.
class RenderPass {
 public:
  /// Hooks itself into `world`'s render phase. The display must outlive the pass; the pass may
  /// go before the world (its hook then does nothing).
  RenderPass(World& world, Display& display);
  ~RenderPass();
  RenderPass(const RenderPass&) = delete;
  RenderPass& operator=(const RenderPass&) = delete;

  /// Draws the UI over the world in each drawn frame (screen pixels).
  std::function<void(Painter&)> uiPass;
  /// Leaves out the sky and ground that nearer opaque ground covers (the picture stays the
  /// same; fewer pixels are filled).
  bool skipHidden = true;

  /// One render phase: advances the flash, and draws and ends the frame if it is drawn.
  void Run();
  /// Draws the world as the drawing camera sees it (no UI, no present).
  void DrawWorld(Painter& painter);

  /// The flash strength now, 0 to 1.
  float flashLevel() const { return flash_.level(); }
  /// Renderers drawn in the last drawn frame (after skipping what is off screen).
  int renderersDrawn() const { return drawn_; }

 private:
  void DrawSky(Painter& painter, const Camera* camera, const ScreenCoverage* coverage);

  World& world_;
  Display& display_;
  FlashEnvelope flash_;
  Color flashColor_{1, 1, 1, 1};
  int drawn_ = 0;
  struct Item {
    Renderer* renderer;
    Affine2 toScreen;
    int coverage;  // index into coverages_ of what nearer ground covers, or -1
  };
  std::vector<Renderer*> renderers_;
  std::vector<Item> items_;
  std::vector<ScreenCoverage> coverages_;
  std::shared_ptr<RenderPass*> self_;  // the hook's way to tell this pass is gone
};

}  // namespace engine
