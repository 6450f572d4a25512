#include "track/SegmentFile.h"

#include <algorithm>
#include <set>

#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "track/ContentReading.h"
#include "track/TrackObjectTypes.h"

using engine::ContentNode;
using engine::Vec2;

namespace {

const char* const kSurfaces[] = {"street", "dirt", "grass", "wood", "metal"};
// getRef finds the checkpoint, coins and end point by these name fragments.
const char* const kReservedFragments[] = {"CheckPoint", "Coins", "EndPoint"};

engine::MinMax ReadMinMax(const ContentNode& node) {
  try {
    return engine::MinMax(node.Float());
  } catch (const engine::ContentError&) {
  }
  Vec2 range = ReadRange(node);
  return {range.x, range.y};
}

std::function<void(engine::ParticleSystem&)> ReadParticles(const ContentNode& n) {
  n.AllowOnly(
      {"preset",          "duration",        "looping",       "playOnAwake",     "startLifetime",
       "startSpeed",      "startSize",       "startRotation", "angularVelocity", "startColor",
       "startColorB",     "gravityModifier", "drag",          "simulationSpace", "maxParticles",
       "destroyWhenDone", "emissionEnabled", "rateOverTime",  "bursts",          "direction",
       "spread",          "emitBox",         "emitRadius",    "endTint",         "endSize",
       "shape",           "streakSeconds"});
  using System = engine::ParticleSystem;
  std::vector<std::function<void(System&)>> steps;
  if (auto preset = n.Find("preset")) {
    static const std::map<std::string, void (*)(System&), std::less<>> presets = {
        {"dust", engine::ConfigureDust},          {"flipBurst", engine::ConfigureFlipBurst},
        {"fire", engine::ConfigureFire},          {"explosion", engine::ConfigureExplosion},
        {"rain", engine::ConfigureRain},          {"coinSparkle", engine::ConfigureCoinSparkle},
        {"starBurst", engine::ConfigureStarBurst}};
    auto it = presets.find(preset->String());
    if (it == presets.end()) preset->Fail("no particle preset \"" + preset->String() + "\"");
    steps.push_back(it->second);
  }
  auto number = [&](const char* key, float System::*field) {
    if (auto v = n.Find(key)) steps.push_back([f = v->Float(), field](System& s) { s.*field = f; });
  };
  auto flag = [&](const char* key, bool System::*field) {
    if (auto v = n.Find(key)) steps.push_back([b = v->Bool(), field](System& s) { s.*field = b; });
  };
  auto range = [&](const char* key, engine::MinMax System::*field) {
    if (auto v = n.Find(key)) {
      steps.push_back([m = ReadMinMax(*v), field](System& s) { s.*field = m; });
    }
  };
  auto colour = [&](const char* key, engine::Color System::*field) {
    if (auto v = n.Find(key))
      steps.push_back([c = ReadColor(*v), field](System& s) { s.*field = c; });
  };
  number("duration", &System::duration);
  flag("looping", &System::looping);
  flag("playOnAwake", &System::playOnAwake);
  range("startLifetime", &System::startLifetime);
  range("startSpeed", &System::startSpeed);
  range("startSize", &System::startSize);
  range("startRotation", &System::startRotation);
  range("angularVelocity", &System::angularVelocity);
  colour("startColor", &System::startColor);
  colour("startColorB", &System::startColorB);
  number("gravityModifier", &System::gravityModifier);
  number("drag", &System::drag);
  flag("destroyWhenDone", &System::destroyWhenDone);
  flag("emissionEnabled", &System::emissionEnabled);
  number("rateOverTime", &System::rateOverTime);
  number("direction", &System::direction);
  number("spread", &System::spread);
  number("emitRadius", &System::emitRadius);
  colour("endTint", &System::endTint);
  number("endSize", &System::endSize);
  number("streakSeconds", &System::streakSeconds);
  if (auto v = n.Find("maxParticles")) {
    steps.push_back([m = v->Int()](System& s) { s.maxParticles = m; });
  }
  if (auto v = n.Find("emitBox")) steps.push_back([b = ReadVec2(*v)](System& s) { s.emitBox = b; });
  if (auto v = n.Find("bursts")) {
    std::vector<engine::ParticleBurst> bursts;
    for (size_t i = 0; i < v->Size(); ++i) {
      Vec2 b = ReadVec2(v->At(i));
      bursts.push_back({b.x, int(b.y)});
    }
    steps.push_back([bursts](System& s) { s.bursts = bursts; });
  }
  if (auto v = n.Find("simulationSpace")) {
    std::string space = v->String();
    if (space != "Local" && space != "World") v->Fail("expected \"Local\" or \"World\"");
    steps.push_back([world = space == "World"](System& s) {
      s.simulationSpace = world ? engine::SimulationSpace::World : engine::SimulationSpace::Local;
    });
  }
  if (auto v = n.Find("shape")) {
    static const std::map<std::string, engine::ParticleShape, std::less<>> shapes = {
        {"Square", engine::ParticleShape::Square},
        {"Triangle", engine::ParticleShape::Triangle},
        {"Streak", engine::ParticleShape::Streak}};
    auto it = shapes.find(v->String());
    if (it == shapes.end()) v->Fail("expected \"Square\", \"Triangle\" or \"Streak\"");
    steps.push_back([shape = it->second](System& s) { s.shape = shape; });
  }
  return [steps](System& s) {
    for (const auto& step : steps) step(s);
  };
}

ShapeDescription ReadShape(const ContentNode& n) {
  n.AllowOnly(
      {"box", "circle", "polygon", "line", "width", "offset", "color", "sortingLayer", "order"});
  ShapeDescription s;
  int kinds = 0;
  if (auto v = n.Find("box")) {
    s.kind = ShapeDescription::Kind::Box;
    s.size = ReadVec2(*v);
    ++kinds;
  }
  if (auto v = n.Find("circle")) {
    s.kind = ShapeDescription::Kind::Circle;
    s.radius = v->Float();
    ++kinds;
  }
  if (auto v = n.Find("polygon")) {
    s.kind = ShapeDescription::Kind::Polygon;
    s.points = ReadPoints(*v, 3);
    ++kinds;
  }
  if (auto v = n.Find("line")) {
    s.kind = ShapeDescription::Kind::Line;
    s.points = ReadPoints(*v, 2);
    s.width = n.FloatOr("width", 0.1f);
    ++kinds;
  }
  if (kinds != 1) n.Fail("a shape is one of \"box\", \"circle\", \"polygon\" or \"line\"");
  if (auto v = n.Find("offset")) s.offset = ReadVec2(*v);
  if (auto v = n.Find("color")) s.color = ReadColor(*v);
  s.sortingLayer = n.IntOr("sortingLayer", 0);
  s.order = n.IntOr("order", 0);
  return s;
}

ColliderDescription ReadCollider(const ContentNode& n) {
  n.AllowOnly({"box", "circle", "polygon", "edge", "offset", "trigger", "friction", "bounciness"});
  ColliderDescription c;
  int kinds = 0;
  if (auto v = n.Find("box")) {
    c.kind = ColliderDescription::Kind::Box;
    c.size = ReadVec2(*v);
    if (c.size.x <= 0 || c.size.y <= 0) v->Fail("a box has a positive width and height");
    ++kinds;
  }
  if (auto v = n.Find("circle")) {
    c.kind = ColliderDescription::Kind::Circle;
    c.radius = v->Float();
    if (c.radius <= 0) v->Fail("a circle has a positive radius");
    ++kinds;
  }
  if (auto v = n.Find("polygon")) {
    c.kind = ColliderDescription::Kind::Polygon;
    c.points = ReadPoints(*v, 3);
    ++kinds;
  }
  if (auto v = n.Find("edge")) {
    c.kind = ColliderDescription::Kind::Edge;
    c.points = ReadPoints(*v, 2);
    ++kinds;
  }
  if (kinds != 1) n.Fail("a collider is one of \"box\", \"circle\", \"polygon\" or \"edge\"");
  if (auto v = n.Find("offset")) c.offset = ReadVec2(*v);
  c.trigger = n.BoolOr("trigger", false);
  c.friction = n.FloatOr("friction", c.friction);
  c.bounciness = n.FloatOr("bounciness", c.bounciness);
  return c;
}

BodyDescription ReadBody(const ContentNode& n) {
  n.AllowOnly({"mass", "drag", "angularDrag", "kinematic", "gravity", "freezeRotation"});
  BodyDescription b;
  b.mass = n.FloatOr("mass", b.mass);
  if (b.mass <= 0) n.At("mass").Fail("must be above 0");
  b.drag = n.FloatOr("drag", b.drag);
  b.angularDrag = n.FloatOr("angularDrag", b.angularDrag);
  b.kinematic = n.BoolOr("kinematic", b.kinematic);
  b.gravity = n.BoolOr("gravity", b.gravity);
  b.freezeRotation = n.BoolOr("freezeRotation", b.freezeRotation);
  return b;
}

SoundDescription ReadSound(const ContentNode& n) {
  n.AllowOnly({"clip", "volume", "loop", "playOnAwake"});
  SoundDescription s;
  ContentNode clip = n.At("clip");
  s.clip = clip.String();
  if (!IsSoundClip(s.clip)) clip.Fail("no sound clip named \"" + s.clip + "\"");
  s.volume = n.FloatOr("volume", 1);
  s.loop = n.BoolOr("loop", false);
  s.playOnAwake = n.BoolOr("playOnAwake", false);
  return s;
}

bool HasComponent(const ObjectDescription& o, std::string_view type) {
  return std::any_of(o.components.begin(), o.components.end(),
                     [&](const ComponentDescription& c) { return c.type == type; });
}

bool Answers(const ObjectDescription& o, const std::string& call) {
  if (call == "SetActive") return true;  // every target can be shown or hidden
  for (const ComponentDescription& c : o.components) {
    const auto& ops = OperationsOf(c.type);
    if (std::find(ops.begin(), ops.end(), call) != ops.end()) return true;
  }
  return false;
}

}  // namespace

const char* SegmentKindName(SegmentKind kind) {
  switch (kind) {
    case SegmentKind::Start:
      return "start";
    case SegmentKind::Middle:
      return "middle";
    case SegmentKind::Bonus:
      return "bonus";
    case SegmentKind::End:
      return "end";
    case SegmentKind::Background:
      return "background";
  }
  return "";
}

ObjectDescription ReadObject(const ContentNode& n) {
  n.AllowOnly({"name", "at", "z", "rotation", "scale", "tag", "layer", "active", "shape", "text",
               "particles", "effect", "collider", "colliders", "body", "sound", "components",
               "children"});
  ObjectDescription o;
  o.path = n.Path();
  o.name = n.At("name").String();
  if (o.name.empty()) n.At("name").Fail("an object needs a name");
  if (auto v = n.Find("at")) o.at = ReadVec2(*v);
  o.z = n.FloatOr("z", 0);
  o.rotation = n.FloatOr("rotation", 0);
  if (auto v = n.Find("scale")) o.scale = ReadVec2(*v);
  o.tag = StringOr(n, "tag", o.tag);
  if (auto v = n.Find("layer")) o.layer = ReadLayer(*v);
  o.active = n.BoolOr("active", true);
  if (auto v = n.Find("shape")) o.shape = ReadShape(*v);
  if (auto v = n.Find("text")) o.text = v->String();
  if (auto v = n.Find("particles")) o.particles = ReadParticles(*v);
  o.effect = StringOr(n, "effect", "");
  if (auto v = n.Find("collider")) o.colliders.push_back(ReadCollider(*v));
  if (auto v = n.Find("colliders")) {
    for (size_t i = 0; i < v->Size(); ++i) o.colliders.push_back(ReadCollider(v->At(i)));
  }
  if (auto v = n.Find("body")) o.body = ReadBody(*v);
  if (auto v = n.Find("sound")) o.sound = ReadSound(*v);
  if (auto v = n.Find("components")) {
    for (size_t i = 0; i < v->Size(); ++i) o.components.push_back(ReadComponent(v->At(i)));
  }
  if (auto v = n.Find("children")) {
    for (size_t i = 0; i < v->Size(); ++i) o.children.push_back(ReadObject(v->At(i)));
  }
  return o;
}

EffectDescriptions ReadEffectsFile(const std::filesystem::path& file) {
  engine::ContentDocument document(file);
  ContentNode root = document.Root();
  EffectDescriptions effects;
  // The reader lists no keys, so effects are an array of objects named by their "name".
  for (size_t i = 0; i < root.Size(); ++i) {
    ObjectDescription effect = ReadObject(root.At(i));
    for (const ComponentDescription& c : effect.components) {
      if (!c.events.empty() || !c.references.empty()) {
        root.At(i).Fail("effects are plain templates: no events or names of other objects");
      }
    }
    std::string name = effect.name;
    if (!effects.emplace(name, std::move(effect)).second) {
      root.At(i).At("name").Fail("a second effect named \"" + name + "\"");
    }
  }
  return effects;
}

SegmentDescription ReadSegmentFile(const std::filesystem::path& file, SegmentKind expected,
                                   const EffectDescriptions& effects) {
  engine::ContentDocument document(file);
  ContentNode n = document.Root();
  n.AllowOnly({"kind", "name", "next", "resetOnCheckpoint", "z", "sortingLayer", "ground",
               "checkpoint", "coins", "fuel", "startLine", "spawn", "backgroundHeight", "levelSign",
               "finish", "objects"});
  SegmentDescription s;
  s.file = file;
  ContentNode kind = n.At("kind");
  if (kind.String() != SegmentKindName(expected)) {
    kind.Fail(std::string("listed as a ") + SegmentKindName(expected) + " segment but marked \"" +
              kind.String() + "\"");
  }
  s.kind = expected;
  s.name = n.At("name").String();
  if (s.name.empty()) n.At("name").Fail("a segment needs a name");
  if (auto next = n.Find("next")) {
    next->AllowOnly({"gap", "height"});
    if (auto v = next->Find("gap")) s.gap = ReadRange(*v);
    if (auto v = next->Find("height")) s.height = ReadRange(*v);
    if (s.gap.x < 0) next->At("gap").Fail("a gap is not negative");
  }
  s.resetOnCheckpoint = n.BoolOr("resetOnCheckpoint", false);
  if (s.resetOnCheckpoint && expected != SegmentKind::Middle) {
    n.At("resetOnCheckpoint").Fail("only middle segments of normal levels are re-created");
  }
  s.z = n.FloatOr("z", 0);
  s.sortingLayer = n.IntOr("sortingLayer", 0);

  ContentNode ground = n.At("ground");
  if (ground.Size() == 0) ground.Fail("a segment needs ground");
  float lastX = 0;
  for (size_t i = 0; i < ground.Size(); ++i) {
    ContentNode g = ground.At(i);
    g.AllowOnly({"surface", "points", "depth", "collide", "color", "stripColor", "bottomColor"});
    GroundDescription piece;
    ContentNode surface = g.At("surface");
    piece.surface = surface.String();
    if (std::find(std::begin(kSurfaces), std::end(kSurfaces), piece.surface) ==
        std::end(kSurfaces)) {
      surface.Fail("a surface is \"street\", \"dirt\", \"grass\", \"wood\" or \"metal\"");
    }
    ContentNode points = g.At("points");
    piece.points = ReadPoints(points, 2);
    for (size_t k = 1; k < piece.points.size(); ++k) {
      if (piece.points[k].x <= piece.points[k - 1].x) points.At(k).Fail("x must keep increasing");
    }
    if (i == 0 && !(piece.points.front() == Vec2{0, 0})) {
      points.At(size_t{0}).Fail("the ground starts at [0, 0], where the segment attaches");
    }
    if (i > 0 && piece.points.front().x < lastX) {
      points.At(size_t{0}).Fail("a ground piece starts where the one before it ends, or later");
    }
    lastX = piece.points.back().x;
    piece.depth = g.FloatOr("depth", piece.depth);
    if (piece.depth <= 0) g.At("depth").Fail("must be above 0");
    piece.collide = g.BoolOr("collide", expected != SegmentKind::Background);
    if (piece.collide && expected == SegmentKind::Background) {
      g.At("collide").Fail("background pieces are scenery: they don't collide");
    }
    if (auto v = g.Find("color")) piece.color = ReadColor(*v);
    if (auto v = g.Find("stripColor")) piece.stripColor = ReadColor(*v);
    if (auto v = g.Find("bottomColor")) piece.bottomColor = ReadColor(*v);
    s.ground.push_back(std::move(piece));
  }
  if (s.EndPoint().x <= 0) ground.Fail("the segment has no length");

  auto point = [&](const char* key) -> std::optional<Vec2> {
    if (auto v = n.Find(key)) return ReadVec2(*v);
    return std::nullopt;
  };
  s.checkpoint = point("checkpoint");
  s.fuel = point("fuel");
  s.startLine = point("startLine");
  s.spawn = point("spawn");
  s.levelSign = point("levelSign");
  if (auto v = n.Find("backgroundHeight")) s.backgroundHeight = v->Float();
  if (auto v = n.Find("coins")) {
    for (size_t i = 0; i < v->Size(); ++i) s.coins.push_back(ReadVec2(v->At(i)));
  }
  if (auto f = n.Find("finish")) {
    f->AllowOnly(
        {"at", "applyAutoAccel", "applyAutoBrake", "enableObjectRandom", "objectsToEnable"});
    FinishDescription finish;
    finish.at = ReadVec2(f->At("at"));
    finish.applyAutoAccel = f->BoolOr("applyAutoAccel", false);
    finish.applyAutoBrake = f->BoolOr("applyAutoBrake", false);
    finish.enableObjectRandom = f->BoolOr("enableObjectRandom", false);
    if (auto list = f->Find("objectsToEnable")) finish.objectsToEnable = ReadStrings(*list);
    s.finish = finish;
  }

  // What each kind must and must not have.
  auto require = [&](bool has, const char* key, const char* why) {
    if (!has) n.Fail(std::string("missing \"") + key + "\": " + why);
  };
  auto forbid = [&](const char* key) {
    if (n.Find(key))
      n.At(key).Fail(std::string("a ") + SegmentKindName(expected) + " segment has no \"" + key +
                     "\"");
  };
  switch (expected) {
    case SegmentKind::Start:
      require(s.startLine.has_value(), "startLine", "the start line gate");
      require(s.backgroundHeight.has_value(), "backgroundHeight", "the background row's height");
      require(s.levelSign.has_value(), "levelSign", "the level number sign");
      forbid("finish");
      break;
    case SegmentKind::Middle:
    case SegmentKind::Bonus:
      require(s.checkpoint.has_value(), "checkpoint",
              "the track's middle checkpoint may fall here");
      for (const char* key : {"startLine", "spawn", "backgroundHeight", "levelSign", "finish"}) {
        forbid(key);
      }
      break;
    case SegmentKind::End:
      require(s.finish.has_value(), "finish", "the finish gate");
      for (const char* key : {"startLine", "spawn", "backgroundHeight", "levelSign"}) forbid(key);
      break;
    case SegmentKind::Background:
      for (const char* key : {"checkpoint", "coins", "fuel", "startLine", "spawn",
                              "backgroundHeight", "levelSign", "finish"}) {
        forbid(key);
      }
      break;
  }

  if (auto objects = n.Find("objects")) {
    for (size_t i = 0; i < objects->Size(); ++i) s.objects.push_back(ReadObject(objects->At(i)));
  }

  // Names: unique, clear of the segment's own parts, and everything referred to is there.
  std::map<std::string, const ObjectDescription*, std::less<>> byName;
  std::function<void(const ObjectDescription&)> index = [&](const ObjectDescription& o) {
    for (const char* fragment : kReservedFragments) {
      if (o.name.find(fragment) != std::string::npos) {
        throw engine::ContentError(file, o.path,
                                   std::string("object names must not contain \"") + fragment +
                                       "\": the segment finds its own parts by it");
      }
    }
    if (!byName.emplace(o.name, &o).second) {
      throw engine::ContentError(file, o.path, "a second object named \"" + o.name + "\"");
    }
    for (const ObjectDescription& child : o.children) index(child);
  };
  for (const ObjectDescription& o : s.objects) index(o);

  auto find = [&](const std::string& name, const std::string& path) -> const ObjectDescription& {
    auto it = byName.find(name);
    if (it == byName.end()) {
      throw engine::ContentError(file, path, "no object named \"" + name + "\" in this segment");
    }
    return *it->second;
  };
  std::function<void(const ObjectDescription&)> check = [&](const ObjectDescription& o) {
    if (!o.effect.empty() && !effects.count(o.effect)) {
      throw engine::ContentError(file, o.path + "/effect", "no effect named \"" + o.effect + "\"");
    }
    for (const ComponentDescription& c : o.components) {
      for (const ReferenceDescription& r : c.references) {
        if (r.need == ReferenceDescription::Need::Effect) {
          if (!effects.count(r.name)) {
            throw engine::ContentError(file, r.path, "no effect named \"" + r.name + "\"");
          }
          continue;
        }
        const ObjectDescription& target = find(r.name, r.path);
        if (r.need == ReferenceDescription::Need::Body && !target.body) {
          throw engine::ContentError(file, r.path, "\"" + r.name + "\" has no \"body\"");
        }
        if (r.need == ReferenceDescription::Need::Animator && !HasComponent(target, "Animator")) {
          throw engine::ContentError(file, r.path, "\"" + r.name + "\" has no Animator");
        }
      }
      for (const EventDescription& e : c.events) {
        const ObjectDescription& target = find(e.target, e.path);
        if (!Answers(target, e.call)) {
          throw engine::ContentError(file, e.path,
                                     "\"" + e.target + "\" has no operation \"" + e.call + "\"");
        }
      }
    }
    for (const ObjectDescription& child : o.children) check(child);
  };
  for (const ObjectDescription& o : s.objects) check(o);
  if (s.finish) {
    auto list = n.At("finish").At("objectsToEnable");
    for (size_t i = 0; i < s.finish->objectsToEnable.size(); ++i) {
      find(s.finish->objectsToEnable[i], list.At(i).Path());
    }
  }
  return s;
}
