#include "platform/render/RenderPass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Painter.h"
#include "platform/render/Parallax.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Flat bands rather than a smooth ramp: one plain fill each, and the look is the art's own.
constexpr int kSkyBands = 24;

// True when a local box seen through `toScreen` misses the screen.
bool OffScreen(const Bounds& b, const Affine2& toScreen, Vec2 screen) {
  Vec2 corners[4] = {toScreen.Apply(b.min), toScreen.Apply({b.max.x, b.min.y}),
                     toScreen.Apply(b.max), toScreen.Apply({b.min.x, b.max.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return x1 < 0 || y1 < 0 || x0 > screen.x || y0 > screen.y;
}

}  // namespace

RenderPass::RenderPass(World& world, Display& display)
    : world_(world), display_(display), self_(std::make_shared<RenderPass*>(this)) {
  std::weak_ptr<RenderPass*> weak = self_;
  world_.AddFrameHook(FramePhase::Render, [weak] {
    if (auto pass = weak.lock()) (*pass)->Run();
  });
}

RenderPass::~RenderPass() = default;

void RenderPass::Run() {
  float target = 0;
  for (LightFlash* light : LightFlash::InWorld(world_)) {
    if (light->intensity > target) {
      target = light->intensity;
      flashColor_ = light->color;
    }
  }
  flash_.Step(std::min(target, 1.0f), Time::deltaTime());
  if (!display_.BeginFrame()) {
    display_.EndFrame();
    return;
  }
  Painter& painter = display_.painter();
  DrawWorld(painter);
  if (flash_.level() > 0) {
    Vec2 size = painter.size();
    painter.AddRect({0, 0, size.x, size.y}, flashColor_.WithAlpha(flash_.level()));
  }
  if (uiPass) {
    painter.Flush();
    uiPass(painter);
  }
  display_.EndFrame();
}

void RenderPass::DrawSky(Painter& painter, const Camera* camera) {
  Vec2 size = painter.size();
  if (!camera) {
    painter.Clear(Color::Hex(0x202830));
    return;
  }
  for (int i = 0; i < kSkyBands; ++i) {
    float y0 = std::floor(size.y * float(i) / kSkyBands),
          y1 = std::floor(size.y * float(i + 1) / kSkyBands);
    Color c = Color::Lerp(camera->skyTop, camera->skyBottom, (float(i) + 0.5f) / kSkyBands);
    painter.FillRect({0, y0, size.x, y1 - y0}, c.WithAlpha(1));
  }
}

void RenderPass::DrawWorld(Painter& painter) {
  const Camera* camera = Camera::Drawing(world_);
  DrawSky(painter, camera);
  drawn_ = 0;
  if (!camera) return;
  Vec2 size = painter.size();
  RenderContext context{painter, size, camera->centre(), camera->PixelsPerMetre(size)};
  renderers_ = Renderer::InWorld(world_);
  SortForDrawing(renderers_);
  for (Renderer* r : renderers_) {
    const Parallax* layer = r->parallax();
    Affine2 view = layer ? context.View(layer->factor, layer->anchor) : context.View();
    Affine2 toScreen = view * ObjectToWorld(r->transform());
    if (auto bounds = r->LocalBounds(); bounds && OffScreen(*bounds, toScreen, size)) continue;
    r->Draw(context, toScreen);
    ++drawn_;
  }
}

}  // namespace engine
