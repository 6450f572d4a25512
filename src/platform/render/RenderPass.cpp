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
#include "platform/render/ScreenCoverage.h"

namespace engine {
namespace {

// The software renderer's sky: flat bands, one plain fill each (a smooth ramp there is
// interpolated pixel by pixel).
constexpr int kSkyBands = 20;
// How far the sky reaches under ground that covers it, so no seam shows.
constexpr float kSeamPixels = 2;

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

void RenderPass::DrawSky(Painter& painter, const Camera* camera, const ScreenCoverage* coverage) {
  Vec2 size = painter.size();
  if (!camera) {
    painter.Clear(Color::Hex(0x202830));
    return;
  }
  // A plain clear costs next to nothing; only the gradient above the horizon is filled.
  painter.Clear(camera->skyBottom.WithAlpha(1));
  float horizon = size.y * std::clamp(camera->skyHorizon, 0.0f, 1.0f);
  auto skyAt = [&](float y) {
    return Color::Lerp(camera->skyTop, camera->skyBottom, horizon > 0 ? y / horizon : 1)
        .WithAlpha(1);
  };
  if (painter.software() || !coverage) {
    // Software: full-width bands are plain memory fills, cheaper than anything cut finer.
    for (int i = 0; i < kSkyBands; ++i) {
      float y0 = std::floor(horizon * float(i) / kSkyBands);
      float y1 = std::floor(horizon * float(i + 1) / kSkyBands);
      painter.FillRect({0, y0, size.x, y1 - y0}, skyAt(horizon * float(i) / (kSkyBands - 1)));
    }
    return;
  }
  // A smooth gradient in columns, each only down to where ground covers it.
  int bins = coverage->binCount();
  float binWidth = coverage->binPixels();
  std::vector<float> visibleTo(size_t(bins), horizon);
  for (int b = 0; b < bins; ++b) {
    ScreenCoverage::Span s =
        coverage->Covered(float(b) * binWidth + 0.5f, float(b + 1) * binWidth - 0.5f);
    if (!s.empty() && s.bottom >= horizon) {
      visibleTo[size_t(b)] = std::clamp(std::ceil(s.top) + kSeamPixels, 0.0f, horizon);
    }
  }
  // Down to the highest ground, one rectangle across the screen (whole tiles, the cheapest
  // fill for a software rasteriser); below it, columns each down to its ground.
  float common = *std::min_element(visibleTo.begin(), visibleTo.end());
  std::vector<Vertex> quads;
  std::vector<int> indices;
  auto addQuad = [&](float x0, float x1, float y0, float y1) {
    int first = int(quads.size());
    Color top = skyAt(y0), bottom = skyAt(y1);
    quads.push_back({{x0, y0}, top, {}});
    quads.push_back({{x1, y0}, top, {}});
    quads.push_back({{x1, y1}, bottom, {}});
    quads.push_back({{x0, y1}, bottom, {}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  };
  if (common > 0) addQuad(0, size.x, 0, common);
  for (int b = 0; b < bins;) {
    int end = b + 1;
    while (end < bins && visibleTo[size_t(end)] == visibleTo[size_t(b)]) ++end;
    float x0 = float(b) * binWidth, x1 = std::min(float(end) * binWidth, size.x),
          y1 = visibleTo[size_t(b)];
    if (y1 > common) addQuad(x0, x1, common, y1);
    b = end;
  }
  painter.FillIndexed(quads, indices);
}

void RenderPass::DrawWorld(Painter& painter) {
  const Camera* camera = Camera::Drawing(world_);
  drawn_ = 0;
  if (!camera) {
    DrawSky(painter, nullptr, nullptr);
    return;
  }
  Vec2 size = painter.size();
  RenderContext context{painter, size, camera->centre(), camera->PixelsPerMetre(size)};
  renderers_ = Renderer::InWorld(world_);
  SortForDrawing(renderers_);
  items_.clear();
  for (Renderer* r : renderers_) {
    const Parallax* layer = r->parallax();
    Affine2 view =
        layer ? context.View(layer->Factors(), layer->anchor, layer->scale) : context.View();
    Affine2 toScreen = view * ObjectToWorld(r->transform());
    if (auto bounds = r->LocalBounds(); bounds && OffScreen(*bounds, toScreen, size)) continue;
    items_.push_back({r, toScreen, -1});
  }
  // Nearest first, note what the ground drawn later hides of what is drawn before it.
  coverages_.clear();
  ScreenCoverage covered(size);
  for (size_t i = items_.size(); skipHidden && i-- > 0;) {
    Item& item = items_[i];
    ScreenCoverage before = covered;
    if (item.renderer->AddCoverage(item.toScreen, covered)) {
      item.coverage = int(coverages_.size());
      coverages_.push_back(std::move(before));
    }
  }
  DrawSky(painter, camera, skipHidden ? &covered : nullptr);
  for (Item& item : items_) {
    context.coverage = item.coverage >= 0 ? &coverages_[size_t(item.coverage)] : nullptr;
    item.renderer->Draw(context, item.toScreen);
    ++drawn_;
  }
}

}  // namespace engine
