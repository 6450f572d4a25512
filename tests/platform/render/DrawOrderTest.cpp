#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SoftwareCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Parallax.h"
#include "platform/render/RenderPass.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRenderer.h"

using namespace engine;

namespace {

class DrawOrderTest : public ::testing::Test {
 protected:
  World world;
  ShapeRenderer* Square(const char* name, int layer, int order, float z, Color color,
                        float size = 2) {
    GameObject* go = world.CreateObject(name);
    go->transform().SetPosition({0, 0, z});
    auto* s = go->AddComponent<ShapeRenderer>();
    s->SetRectangle({size, size});
    s->sortingLayer = layer;
    s->orderInLayer = order;
    s->color = color;
    return s;
  }
  Camera* MakeCamera(Vec2 at, float size) {
    GameObject* go = world.CreateObject("Main Camera");
    go->transform().SetPosition({at.x, at.y, -10});
    auto* c = go->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
  // Draws the world the way the render pass does, onto a software canvas.
  Image Draw(SoftwareCanvas& canvas) {
    const Camera* camera = Camera::Drawing(world);
    Vec2 size = canvas.painter().size();
    RenderContext context{canvas.painter(), size, camera->centre(), camera->PixelsPerMetre(size)};
    std::vector<Renderer*> all = Renderer::InWorld(world);
    SortForDrawing(all);
    for (Renderer* r : all) {
      const Parallax* p = r->parallax();
      Affine2 view = p ? context.View(p->Factors(), p->anchor, p->scale) : context.View();
      r->Draw(context, view * ObjectToWorld(r->transform()));
    }
    return canvas.Read();
  }
};

}  // namespace

TEST_F(DrawOrderTest, SortsByLayerThenOrderThenDepthThenCreation) {
  ShapeRenderer* late = Square("late", 0, 0, 0, {});
  ShapeRenderer* front = Square("front", 2, -5, 0, {});
  ShapeRenderer* back = Square("back", -1, 9, 0, {});
  ShapeRenderer* orderHigh = Square("orderHigh", 0, 3, 0, {});
  ShapeRenderer* far = Square("far", 0, 0, 5, {});
  ShapeRenderer* alsoLate = Square("alsoLate", 0, 0, 0, {});
  std::vector<Renderer*> list = Renderer::InWorld(world);
  SortForDrawing(list);
  std::vector<Renderer*> expected{back, far, late, alsoLate, orderHigh, front};
  EXPECT_EQ(list, expected);

  far->SetEnabled(false);
  list = Renderer::InWorld(world);
  EXPECT_EQ(std::count(list.begin(), list.end(), far), 0) << "a disabled renderer is not drawn";
  back->gameObject()->SetActive(false);
  list = Renderer::InWorld(world);
  EXPECT_EQ(std::count(list.begin(), list.end(), back), 0) << "nor one on an inactive object";
}

TEST_F(DrawOrderTest, LaterInTheOrderCoversEarlier) {
  MakeCamera({0, 0}, 5);
  // Created front first, so creation order alone would draw them the wrong way round.
  Square("red on top", 1, 0, 0, {1, 0, 0, 1});
  Square("blue below", 0, 0, 0, {0, 0, 1, 1}, 4);
  SoftwareCanvas canvas(200, 100);
  canvas.painter().Clear({0, 0, 0, 1});
  Image image = Draw(canvas);
  EXPECT_TRUE(Near(image.PixelAt(100, 50), {1, 0, 0, 1})) << "the centre is the top square";
  EXPECT_TRUE(Near(image.PixelAt(100 + 15, 50), {0, 0, 1, 1})) << "the big square shows around it";
  EXPECT_TRUE(Near(image.PixelAt(5, 5), {0, 0, 0, 1}));
}

TEST_F(DrawOrderTest, MaterialColourReplacesTheColour) {
  MakeCamera({0, 0}, 5);
  ShapeRenderer* flag = Square("flag", 0, 0, 0, {1, 0, 0, 1});
  SoftwareCanvas canvas(200, 100);
  flag->SetMaterialColor({0, 1, 0, 1});
  Image image = Draw(canvas);
  EXPECT_TRUE(Near(image.PixelAt(100, 50), {0, 1, 0, 1}));
}

TEST_F(DrawOrderTest, ParallaxLayersMoveWithAShareOfTheCamera) {
  Camera* camera = MakeCamera({0, 0}, 5);
  GameObject* layer = world.CreateObject("far layer");
  auto* parallax = layer->AddComponent<Parallax>();
  parallax->factor = 0.25f;
  GameObject* hill = world.CreateObject("hill", &layer->transform());
  hill->transform().SetLocalPosition({0, 0, 0});
  auto* shape = hill->AddComponent<ShapeRenderer>();
  shape->SetRectangle({1, 1});
  shape->color = {1, 1, 1, 1};
  SoftwareCanvas canvas(200, 100);
  // 10 px per metre; the camera moves 8 m right: the world shifts 80 px, the layer 20 px.
  camera->transform().SetPosition({8, 0, -10});
  canvas.painter().Clear({0, 0, 0, 1});
  Image image = Draw(canvas);
  EXPECT_TRUE(Near(image.PixelAt(100 - 20, 50), {1, 1, 1, 1}));
  EXPECT_TRUE(Near(image.PixelAt(100, 50), {0, 0, 0, 1}));

  // A vertical share of its own: the camera climbs 4 m, the layer drops 4 px, not 10.
  parallax->verticalFactor = 0.1f;
  camera->transform().SetPosition({8, 4, -10});
  canvas.painter().Clear({0, 0, 0, 1});
  image = Draw(canvas);
  EXPECT_TRUE(Near(image.PixelAt(80, 50 + 4 + 3), {1, 1, 1, 1}));
  EXPECT_TRUE(Near(image.PixelAt(80, 50 + 4 - 7), {0, 0, 0, 1}));

  // Drawn at half size about the anchor: a 1 m square 2 m right of it covers 5 px, 10 px right
  // of the centre.
  parallax->verticalFactor.reset();
  parallax->factor = 0;
  parallax->scale = 0.5f;
  parallax->anchor = {8, 0};
  camera->transform().SetPosition({8, 0, -10});
  hill->transform().SetLocalPosition({10, 0, 0});
  canvas.painter().Clear({0, 0, 0, 1});
  image = Draw(canvas);
  EXPECT_TRUE(Near(image.PixelAt(110, 50), {1, 1, 1, 1}));
  EXPECT_TRUE(Near(image.PixelAt(114, 50), {0, 0, 0, 1}));
  EXPECT_TRUE(Near(image.PixelAt(106, 50), {0, 0, 0, 1}));
}

TEST_F(DrawOrderTest, AYTurnSquashesTheWidth) {
  GameObject* coin = world.CreateObject("coin");
  coin->transform().SetPosition({3, 1, 0});
  for (float degrees : {0.0f, 60.0f, 90.0f, 120.0f, 180.0f}) {
    coin->transform().SetEulerAngles({0, degrees, 0});
    Affine2 m = ObjectToWorld(coin->transform());
    EXPECT_NEAR(m.ApplyVector({1, 0}).x, std::fabs(std::cos(degrees * kDeg2Rad)), 1e-5f) << degrees;
    EXPECT_NEAR(m.ApplyVector({0, 1}).y, 1, 1e-5f) << "the height stays";
    EXPECT_NEAR(m.Apply({0, 0}).x, 3, 1e-5f);
  }
  // Parents rotate and scale their children.
  GameObject* child = world.CreateObject("child", &coin->transform());
  coin->transform().SetEulerAngles({0, 0, 90});
  coin->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({1, 0, 0});
  Vec2 p = ObjectToWorld(child->transform()).Apply({0, 0});
  EXPECT_NEAR(p.x, 3, 1e-5f);
  EXPECT_NEAR(p.y, 3, 1e-5f);
  EXPECT_NEAR(p.x, child->transform().position().x, 1e-5f);
}
