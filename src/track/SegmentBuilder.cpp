#include "track/SegmentBuilder.h"

#include <cmath>
#include <map>
#include <set>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/TextRenderer.h"
#include "race/Checkpoint.h"
#include "race/CoinScript.h"
#include "race/FinishLineTrigger.h"
#include "race/fuelRefill.h"
#include "track/ActiveSwitch.h"
#include "track/DistantBodiesSleep.h"
#include "track/TrackSegment.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

struct SurfaceLook {
  Color body, strip, bottom;
  float friction;
};

SurfaceLook LookOf(const std::string& surface) {
  static const std::map<std::string, SurfaceLook, std::less<>> looks = {
      {"grass", {Color::Hex(0x5c8a3a), Color::Hex(0x86c95a), Color::Hex(0x4a3526), 0.8f}},
      {"dirt", {Color::Hex(0x9a6b43), Color::Hex(0xb98a5a), Color::Hex(0x5a3a28), 0.85f}},
      {"street", {Color::Hex(0x4d4f55), Color::Hex(0x74777e), Color::Hex(0x2e2f33), 1.0f}},
      {"wood", {Color::Hex(0x8c6239), Color::Hex(0xb08050), Color::Hex(0x4a3320), 0.9f}},
      {"metal", {Color::Hex(0x6f7780), Color::Hex(0xa5adb6), Color::Hex(0x3d4248), 0.75f}},
  };
  auto it = looks.find(surface);
  return it != looks.end() ? it->second : looks.at("dirt");
}

// Parts the builder makes look the same on every segment.
constexpr Vec2 kGateTrigger{1.2f, 4.5f};
constexpr float kGateHeight = 4.2f;
constexpr float kCoinRadius = 0.45f;
constexpr Vec2 kFuelTrigger{0.9f, 1.1f};
// The finish counts for a vehicle jumping over the gate too.
constexpr Vec2 kFinishVolume{1.0f, 30.0f};
const Color kGateColor = Color::Hex(0xd83b2f);
const Color kStartColor = Color::Hex(0xf4f4f4);
const Color kPoleColor = Color::Hex(0x2b2e33);
// A taken gate's cloth: a grass green that reads on the sky, not a pure screen green.
const Color kTakenColor = Color::Hex(0x43b649);
// Half the start arch's width between its posts, metres.
constexpr float kArchHalfWidth = 0.9f;

// The track's first and last ground run on, level, out of sight: no edge of the world shows
// behind the start or past the finish, and what shows there can be ridden.
constexpr float kRunOutBefore = 40;
constexpr float kRunOutAfter = 60;

std::vector<Vec2> RunOut(const SegmentDescription& s, size_t piece) {
  std::vector<Vec2> points = s.ground[piece].points;
  if (s.kind == SegmentKind::Start && piece == 0) {
    points.insert(points.begin(), {points.front().x - kRunOutBefore, points.front().y});
  }
  if (s.kind == SegmentKind::End && piece + 1 == s.ground.size()) {
    points.push_back({points.back().x + kRunOutAfter, points.back().y});
  }
  return points;
}

GameObject* Child(GameObject& parent, std::string name, Vec2 at, float z = 0) {
  GameObject* g = parent.world().CreateObject(std::move(name), &parent.transform());
  g->transform().SetLocalPosition({at.x, at.y, z});
  return g;
}

engine::ShapeRenderer* Box(GameObject& g, Vec2 size, Vec2 centre, Color color, int order,
                           int sortingLayer) {
  auto* r = g.AddComponent<engine::ShapeRenderer>();
  r->SetRectangle(size, centre);
  r->color = color;
  r->orderInLayer = order;
  r->sortingLayer = sortingLayer;
  return r;
}

engine::BoxCollider* Trigger(GameObject& g, Vec2 size, Vec2 offset) {
  auto* c = g.AddComponent<engine::BoxCollider>();
  c->size = size;
  c->offset = offset;
  c->isTrigger = true;
  return c;
}

int LevelTriggersLayer() {
  return engine::LayerMask::NameToLayer("LevelTriggers");
}

// A cloth hanging from its top corner at the object's origin, `size` metres, with a soft wave
// along it.
std::vector<Vec2> Cloth(Vec2 size) {
  std::vector<Vec2> top, bottom;
  constexpr int kSteps = 6;
  for (int i = 0; i <= kSteps; ++i) {
    float x = size.x * float(i) / kSteps;
    float wave = 0.07f * std::sin(float(i) * 1.3f) * float(i) / kSteps;
    top.push_back({x, wave});
    bottom.push_back({x, wave - size.y * (1 - 0.15f * float(i) / kSteps)});
  }
  std::vector<Vec2> outline(top.begin(), top.end());
  outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
  return outline;
}

// Swings the object a little about its origin once the gate is taken.
engine::Animator* Wave(GameObject& g) {
  auto* wave = g.AddComponent<engine::Animator>();
  engine::AnimationClip clip;
  clip.name = "Wave";
  clip.length = 0.8f;
  clip.tracks.push_back({"localEulerAngles.z", {{0, 0}, {0.5f, 8}, {1, 0}}});
  wave->AddState("Wave", clip);
  wave->SetEnabled(false);
  return wave;
}

// A checkpoint is a flag on a pole whose cloth turns green once taken; the start line is an
// arch with a "START" banner that turns green as the race starts.
GameObject* BuildGate(GameObject& parent, const char* name, Vec2 at, bool startLine,
                      int sortingLayer) {
  GameObject* gate = Child(parent, name, at);
  gate->tag = "Checkpoint";
  gate->layer = LevelTriggersLayer();
  Trigger(*gate, kGateTrigger, {0, kGateTrigger.y / 2});
  engine::Renderer* changing = nullptr;
  engine::Animator* wave = nullptr;
  Vec2 sparkleAt;
  if (startLine) {
    for (float side : {-1.0f, 1.0f}) {
      GameObject* post = Child(*gate, "Gate Post", {side * kArchHalfWidth, kGateHeight / 2}, 0.5f);
      Box(*post, {0.24f, kGateHeight}, {}, kPoleColor, 1, sortingLayer);
    }
    GameObject* beam = Child(*gate, "Gate Beam", {0, kGateHeight}, 0.5f);
    Box(*beam, {2 * kArchHalfWidth + 0.5f, 0.3f}, {}, kPoleColor, 1, sortingLayer);
    GameObject* banner = Child(*gate, "Gate Banner", {0, kGateHeight - 0.55f}, 0.5f);
    changing = Box(*banner, {2 * kArchHalfWidth - 0.3f, 0.6f}, {}, kStartColor, 2, sortingLayer);
    GameObject* words = Child(*banner, "Gate Words", {}, -0.05f);
    auto* text = words->AddComponent<engine::TextRenderer>();
    text->text = "START";
    text->size = 0.42f;
    text->color = kPoleColor;
    text->orderInLayer = 3;
    text->sortingLayer = sortingLayer;
    sparkleAt = {0, kGateHeight - 0.55f};
  } else {
    GameObject* pole = Child(*gate, "Gate Pole", {0, kGateHeight / 2}, 0.5f);
    Box(*pole, {0.14f, kGateHeight}, {}, kPoleColor, 1, sortingLayer);
    GameObject* knob = Child(*gate, "Gate Knob", {0, kGateHeight + 0.06f}, 0.5f);
    auto* cap = knob->AddComponent<engine::ShapeRenderer>();
    cap->SetCircle(0.13f);
    cap->color = Color::Hex(0xf2c230);
    cap->orderInLayer = 2;
    cap->sortingLayer = sortingLayer;
    GameObject* flag = Child(*gate, "Gate Flag", {0.06f, kGateHeight - 0.08f}, 0.5f);
    auto* cloth = flag->AddComponent<engine::ShapeRenderer>();
    cloth->SetPolygon(Cloth({1.5f, 0.95f}));
    cloth->color = kGateColor;
    cloth->orderInLayer = 2;
    cloth->sortingLayer = sortingLayer;
    changing = cloth;
    wave = Wave(*flag);
    sparkleAt = {0.8f, kGateHeight - 0.5f};
  }
  GameObject* sparkle = Child(*gate, "Gate Sparkle", sparkleAt, 0.4f);
  auto* burst = sparkle->AddComponent<engine::ParticleSystem>();
  engine::ConfigureFlipBurst(*burst);
  burst->playOnAwake = false;
  burst->SetStartColor(Color::Hex(0x8dff6a));
  burst->sortingLayer = sortingLayer;
  burst->orderInLayer = 4;

  auto* audio = gate->AddComponent<engine::AudioSource>();
  audio->SetPlayOnAwake(false);
  audio->SetClip(engine::AudioSystem::Clip("checkpoint"));
  auto* checkpoint = gate->AddComponent<Checkpoint>();
  checkpoint->isStartLineCheckpoint = startLine;
  checkpoint->activatedColor = kTakenColor;
  checkpoint->objectToChangeColor = changing;
  checkpoint->objectToAnimate = wave;
  checkpoint->audioSource = audio;
  return gate;
}

void BuildCoin(GameObject& parent, int number, Vec2 at, int sortingLayer) {
  GameObject* coin = Child(parent, "Coin " + std::to_string(number), at);
  coin->tag = "Coin";
  coin->layer = LevelTriggersLayer();
  auto* trigger = coin->AddComponent<engine::CircleCollider>();
  trigger->radius = kCoinRadius;
  trigger->isTrigger = true;
  coin->AddComponent<CoinScript>();
  GameObject* face = Child(*coin, "coin", {}, -0.2f);
  auto* sprite = face->AddComponent<engine::SpriteRenderer>();
  sprite->picture = "coin";
  sprite->size = {0.8f, 0.8f};
  sprite->orderInLayer = 5;
  sprite->sortingLayer = sortingLayer;
}

void BuildFuelCan(GameObject& can, int sortingLayer) {
  can.tag = "Fuel";
  auto* sprite = can.AddComponent<engine::SpriteRenderer>();
  sprite->picture = "fuel";
  sprite->size = {0.8f, 0.8f};
  sprite->orderInLayer = 5;
  sprite->sortingLayer = sortingLayer;
  GameObject* refill = Child(can, "fuelRefill", {});
  refill->tag = "Fuel";
  refill->layer = LevelTriggersLayer();
  Trigger(*refill, kFuelTrigger, {});
  refill->AddComponent<fuelRefill>();
}

GameObject* BuildFinish(GameObject& parent, const FinishDescription& finish, int sortingLayer) {
  GameObject* gate = Child(parent, SegmentBuilder::kFinishGateName, finish.at);
  gate->layer = LevelTriggersLayer();
  Trigger(*gate, kFinishVolume, {0, kFinishVolume.y / 2});
  auto* trigger = gate->AddComponent<FinishLineTrigger>();
  trigger->applyAutoAccel = finish.applyAutoAccel;
  trigger->applyAutoBrake = finish.applyAutoBrake;
  trigger->enableObjectRandom = finish.enableObjectRandom;
  GameObject* volume = Child(*gate, SegmentBuilder::kFinishVolumeName, {});
  volume->tag = "Finish";
  volume->layer = LevelTriggersLayer();
  Trigger(*volume, kFinishVolume, {0, kFinishVolume.y / 2});
  for (int k = 0; k < 8; ++k) {
    GameObject* square = Child(*gate, "Finish Line " + std::to_string(k), {0, 0.05f}, -0.1f);
    Box(*square, {0.5f, 0.1f}, {(k % 2 ? 0.25f : -0.25f), 0},
        k % 2 ? Color::Hex(0x111111) : kStartColor, 2, sortingLayer);
  }
  return gate;
}

using Named = std::map<std::string, GameObject*, std::less<>>;

GameObject* BuildObject(const ObjectDescription& d, GameObject& parent, int sortingLayer,
                        const SegmentBuilder& builder, Named& named);

// Gives an object what its description holds, builds what is below it, and notes it by name.
void Fill(const ObjectDescription& d, GameObject* g, int sortingLayer,
          const SegmentBuilder& builder, Named& named) {
  named.emplace(d.name, g);
  g->transform().SetLocalEulerAngles({0, 0, d.rotation});
  g->transform().SetLocalScale({d.scale.x, d.scale.y, 1});
  g->tag = d.tag;
  g->layer = d.layer;
  if (d.shape) {
    auto* r = g->AddComponent<engine::ShapeRenderer>();
    const ShapeDescription& s = *d.shape;
    switch (s.kind) {
      case ShapeDescription::Kind::Box:
        r->SetRectangle(s.size, s.offset);
        break;
      case ShapeDescription::Kind::Circle:
        r->SetCircle(s.radius, s.offset);
        break;
      case ShapeDescription::Kind::Polygon:
        r->SetPolygon(s.points);
        break;
      case ShapeDescription::Kind::Line:
        r->SetLine(s.points, s.width);
        break;
    }
    r->color = s.color;
    r->orderInLayer = s.order;
    r->sortingLayer = sortingLayer + s.sortingLayer;
  }
  if (d.text) {
    auto* t = g->AddComponent<engine::TextRenderer>();
    t->text = *d.text;
    t->sortingLayer = sortingLayer;
  }
  if (d.particles) {
    auto* p = g->AddComponent<engine::ParticleSystem>();
    d.particles(*p);
    p->sortingLayer = sortingLayer;
  }
  if (d.body) {
    auto* b = g->AddComponent<engine::Rigidbody>();
    b->mass = d.body->mass;
    b->drag = d.body->drag;
    b->angularDrag = d.body->angularDrag;
    b->isKinematic = d.body->kinematic;
    b->useGravity = d.body->gravity;
    b->freezeRotation = d.body->freezeRotation;
  }
  for (const ColliderDescription& c : d.colliders) {
    engine::Collider* collider = nullptr;
    switch (c.kind) {
      case ColliderDescription::Kind::Box: {
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->size = c.size;
        collider = box;
        break;
      }
      case ColliderDescription::Kind::Circle: {
        auto* circle = g->AddComponent<engine::CircleCollider>();
        circle->radius = c.radius;
        collider = circle;
        break;
      }
      case ColliderDescription::Kind::Polygon: {
        auto* polygon = g->AddComponent<engine::PolygonCollider>();
        polygon->points = c.points;
        collider = polygon;
        break;
      }
      case ColliderDescription::Kind::Edge: {
        auto* edge = g->AddComponent<engine::EdgeCollider>();
        edge->points = c.points;
        collider = edge;
        break;
      }
    }
    collider->offset = c.offset;
    collider->isTrigger = c.trigger;
    collider->material = {c.friction, c.bounciness};
  }
  if (d.sound) {
    auto* a = g->AddComponent<engine::AudioSource>();
    a->SetPlayOnAwake(d.sound->playOnAwake);
    a->SetLoop(d.sound->loop);
    a->SetVolume(d.sound->volume);
    a->SetClip(engine::AudioSystem::Clip(d.sound->clip));
  }
  if (!d.effect.empty()) g->world().Instantiate(builder.Effect(d.effect), &g->transform());
  for (const ObjectDescription& child : d.children) {
    BuildObject(child, *g, sortingLayer, builder, named);
  }
}

GameObject* BuildObject(const ObjectDescription& d, GameObject& parent, int sortingLayer,
                        const SegmentBuilder& builder, Named& named) {
  GameObject* g = Child(parent, d.name, d.at, d.z);
  Fill(d, g, sortingLayer, builder, named);
  return g;
}

class NamedLinks final : public SegmentLinks {
 public:
  NamedLinks(const Named& named, const SegmentBuilder& builder)
      : named_(named), builder_(builder) {}
  GameObject* Object(const std::string& name) const override {
    auto it = named_.find(name);
    return it != named_.end() ? it->second : nullptr;
  }
  const engine::Prefab& Effect(const std::string& name) const override {
    auto it = effects_.find(name);
    if (it == effects_.end()) it = effects_.emplace(name, builder_.Effect(name)).first;
    return it->second;
  }

 private:
  const Named& named_;
  const SegmentBuilder& builder_;
  mutable std::map<std::string, engine::Prefab, std::less<>> effects_;
};

// Components go on once every object exists, so they can name each other.
void AttachComponents(const ObjectDescription& d, const NamedLinks& links,
                      const std::set<std::string, std::less<>>& switched) {
  GameObject* g = links.Object(d.name);
  if (switched.count(d.name)) g->AddComponent<ActiveSwitch>();
  for (const ComponentDescription& c : d.components) {
    engine::Behaviour* added = c.attach(*g, links);
    if (!c.enabled) added->SetEnabled(false);
  }
  for (const ObjectDescription& child : d.children) AttachComponents(child, links, switched);
}

void CollectSwitched(const ObjectDescription& d, std::set<std::string, std::less<>>& out) {
  for (const ComponentDescription& c : d.components) {
    for (const EventDescription& e : c.events) {
      if (e.call == "SetActive") out.insert(e.target);
    }
  }
  for (const ObjectDescription& child : d.children) CollectSwitched(child, out);
}

void ApplyActive(const ObjectDescription& d, const NamedLinks& links) {
  for (const ObjectDescription& child : d.children) ApplyActive(child, links);
  if (!d.active) links.Object(d.name)->SetActive(false);
}

}  // namespace

SegmentBuilder::SegmentBuilder(std::shared_ptr<const EffectDescriptions> effects)
    : effects_(std::move(effects)) {}

engine::Prefab SegmentBuilder::Effect(const std::string& name) const {
  auto effects = effects_;
  auto it = effects->find(name);
  if (it == effects->end()) return {name, nullptr};
  const ObjectDescription* d = &it->second;
  SegmentBuilder self = *this;
  return {name, [self, effects, d](GameObject& root) {
            Named named;
            Fill(*d, &root, 0, self, named);
            NamedLinks links(named, self);
            AttachComponents(*d, links, {});
          }};
}

engine::Prefab SegmentBuilder::FuelCan() {
  return {"FuelCan", [](GameObject& root) { BuildFuelCan(root, 0); }};
}

engine::Prefab SegmentBuilder::Template(std::shared_ptr<const SegmentDescription> segment,
                                        int segmentID) const {
  SegmentBuilder self = *this;
  return {segment->name, [self, segment, segmentID](GameObject& root) {
            const SegmentDescription& s = *segment;
            int sorting = s.sortingLayer;
            auto* ts = root.AddComponent<TrackSegment>();
            ts->segmentID = segmentID;
            ts->segmentLength = s.EndPoint().x;
            ts->nextSegmentDistanceMinMax = s.gap;
            ts->nextSegmentHeightMinMax = s.height;
            ts->resetOnCheckpoint = s.resetOnCheckpoint;
            ts->coinsNameRef = kCoinsName;
            ts->checkPointNameRef = kCheckpointName;
            ts->endpointNameRef = kEndPointName;
            ts->instantFuelTank = FuelCan();
            root.AddComponent<DistantBodiesSleep>();

            GameObject* terrain = Child(root, TrackSegment::kTerrainChildName, {}, s.z);
            for (size_t i = 0; i < s.ground.size(); ++i) {
              const GroundDescription& piece = s.ground[i];
              SurfaceLook look = LookOf(piece.surface);
              GameObject* g = Child(*terrain, "Ground " + std::to_string(i + 1), {});
              g->tag = piece.surface;
              std::vector<Vec2> points = RunOut(s, i);
              if (piece.collide) {
                auto* edge = g->AddComponent<engine::EdgeCollider>();
                edge->points = points;
                edge->material.friction = look.friction;
              }
              auto* body = g->AddComponent<engine::TerrainRenderer>();
              body->SetSurface(std::move(points), piece.depth);
              body->color = piece.color.value_or(look.body);
              body->stripColor = piece.stripColor.value_or(look.strip);
              body->bottomColor = piece.bottomColor.value_or(look.bottom);
              body->sortingLayer = sorting;
            }
            Child(root, kEndPointName, s.EndPoint());

            if (s.checkpoint) BuildGate(root, kCheckpointName, *s.checkpoint, false, sorting);
            if (s.startLine) BuildGate(root, kStartLineName, *s.startLine, true, sorting);
            if (s.spawn) Child(root, kSpawnPointName, *s.spawn);
            if (s.backgroundHeight) {
              ts->startSegmentBGHeightReference =
                  &Child(root, "BGHeight", {0, *s.backgroundHeight})->transform();
            }
            if (s.levelSign) {
              GameObject* sign = Child(root, "LevelSign", *s.levelSign, 0.4f);
              auto* text = sign->AddComponent<engine::TextRenderer>();
              text->size = 0.9f;
              text->orderInLayer = 3;
              text->sortingLayer = sorting;
              GameObject* board = Child(*sign, "Sign Board", {}, 0.1f);
              Box(*board, {1.8f, 1.1f}, {}, Color::Hex(0x2a4d7a), 2, sorting);
              ts->startSegLevelNumberTextRef = sign;
            }
            if (!s.coins.empty()) {
              GameObject* coins = Child(root, kCoinsName, {});
              for (size_t i = 0; i < s.coins.size(); ++i) {
                BuildCoin(*coins, int(i + 1), s.coins[i], sorting);
              }
            }
            if (s.fuel) {
              GameObject* can = Child(root, "FuelCan", *s.fuel);
              BuildFuelCan(*can, sorting);
              ts->fuelContainer = can;
            }

            Named named;
            for (const ObjectDescription& o : s.objects) {
              BuildObject(o, root, sorting, self, named);
            }
            if (s.finish) {
              GameObject* gate = BuildFinish(root, *s.finish, sorting);
              auto* trigger = gate->GetComponent<FinishLineTrigger>();
              for (const std::string& name : s.finish->objectsToEnable) {
                trigger->objectsToEnable.emplace_back(named.at(name));
              }
            }
            NamedLinks links(named, self);
            std::set<std::string, std::less<>> switched;
            for (const ObjectDescription& o : s.objects) CollectSwitched(o, switched);
            for (const ObjectDescription& o : s.objects) AttachComponents(o, links, switched);
            for (const ObjectDescription& o : s.objects) ApplyActive(o, links);
            ts->getRef();
          }};
}
