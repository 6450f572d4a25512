#include "vehicle/VehicleModel.h"

#include "platform/device/ContentJson.h"
#include "vehicle/ContentReaders.h"

using engine::ContentNode;
using engine::Vec2;

namespace {

// Box2D takes convex polygons of up to 8 points, wound either way.
std::vector<Vec2> ReadPolygon(const ContentNode& node) {
  if (node.Size() < 3 || node.Size() > 8) node.Fail("a frame polygon needs 3 to 8 points");
  std::vector<Vec2> points;
  for (size_t i = 0; i < node.Size(); ++i) points.push_back(ReadVec2(node.At(i)));
  float sign = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()], c = points[(i + 2) % points.size()];
    float cross = Vec2::Cross(b - a, c - b);
    if (std::abs(cross) < 1e-6f) node.Fail("three points in a row lie on one line");
    if (sign != 0 && (cross > 0) != (sign > 0)) node.Fail("the polygon is not convex");
    sign = cross;
  }
  return points;
}

ForkModel ReadFork(const ContentNode& node) {
  node.AllowOnly({"pivot", "width", "mass", "color"});
  return {ReadVec2(node.At("pivot")), ReadPositive(node.At("width")), ReadPositive(node.At("mass")),
          ReadColor(node.At("color"))};
}

WheelModel ReadWheel(const ContentNode& node) {
  node.AllowOnly({"position", "radius", "mass", "friction", "tyreColor", "rimColor"});
  return {ReadVec2(node.At("position")),   ReadInRange(node.At("radius"), 0.1f, 1.5f),
          ReadPositive(node.At("mass")),   ReadInRange(node.At("friction"), 0, 5),
          ReadColor(node.At("tyreColor")), ReadColor(node.At("rimColor"))};
}

GameplayTuning ReadTuning(const ContentNode& node) {
  node.AllowOnly({"speed", "groundedWeightFactor", "groundedWeightFactorFrontWheel",
                  "inAirRotationSpeedBack", "inAirRotationSpeed", "wheelieStrength",
                  "hopVerticalMultiplier", "hopHorizontalMultiplier"});
  GameplayTuning t;
  t.speed = ReadPositive(node.At("speed"));
  t.groundedWeightFactor = ReadInRange(node.At("groundedWeightFactor"), 0, 10000);
  t.groundedWeightFactorFrontWheel =
      ReadInRange(node.At("groundedWeightFactorFrontWheel"), 0, 10000);
  t.inAirRotationSpeedBack = ReadInRange(node.At("inAirRotationSpeedBack"), 0, 10000);
  t.inAirRotationSpeed = ReadInRange(node.At("inAirRotationSpeed"), 0, 10000);
  t.wheelieStrength = ReadInRange(node.At("wheelieStrength"), 0, 10000);
  t.hopVerticalMultiplier = ReadInRange(node.At("hopVerticalMultiplier"), 0, 10000);
  t.hopHorizontalMultiplier = ReadInRange(node.At("hopHorizontalMultiplier"), 0, 10000);
  return t;
}

VehicleModel ReadVehicle(const ContentNode& node) {
  node.AllowOnly({"name", "kind", "frame", "frontFork", "rearFork", "frontWheel", "rearWheel",
                  "suspension", "gameplay", "seat", "leftHandIK", "rightHandIK", "leftFootIK",
                  "rightFootIK", "headLookAt", "exhaust", "engine"});
  VehicleModel m;
  m.name = ReadName(node.At("name"));
  std::string kind = node.At("kind").String();
  if (kind != "motorbike" && kind != "quad")
    node.At("kind").Fail("must be \"motorbike\" or \"quad\"");
  m.quad = kind == "quad";

  ContentNode frame = node.At("frame");
  frame.AllowOnly({"polygons", "mass", "centerOfMass", "linearDrag", "angularDrag", "friction",
                   "color", "trimColor"});
  ContentNode polygons = frame.At("polygons");
  if (polygons.Size() == 0) polygons.Fail("needs at least one polygon");
  for (size_t i = 0; i < polygons.Size(); ++i)
    m.framePolygons.push_back(ReadPolygon(polygons.At(i)));
  m.frameMass = ReadPositive(frame.At("mass"));
  if (auto c = frame.Find("centerOfMass")) m.frameCenterOfMass = ReadVec2(*c);
  m.linearDrag = ReadInRange(frame.At("linearDrag"), 0, 100);
  m.angularDrag = ReadInRange(frame.At("angularDrag"), 0, 100);
  m.frameFriction = ReadInRange(frame.At("friction"), 0, 5);
  m.frameColor = ReadColor(frame.At("color"));
  m.trimColor = ReadColor(frame.At("trimColor"));

  m.frontFork = ReadFork(node.At("frontFork"));
  m.rearFork = ReadFork(node.At("rearFork"));
  m.frontWheel = ReadWheel(node.At("frontWheel"));
  m.rearWheel = ReadWheel(node.At("rearWheel"));
  if (m.frontWheel.position.x <= m.rearWheel.position.x) {
    node.At("frontWheel").At("position").Fail("the front wheel must sit ahead of the rear wheel");
  }

  ContentNode s = node.At("suspension");
  s.AllowOnly({"frequency", "damping", "travel", "swingLimit"});
  m.suspension = {ReadInRange(s.At("frequency"), 0.1f, 60), ReadInRange(s.At("damping"), 0, 10),
                  ReadInRange(s.At("travel"), 0, 1), ReadInRange(s.At("swingLimit"), 0, 90)};
  m.gameplay = ReadTuning(node.At("gameplay"));

  m.seat = ReadVec2(node.At("seat"));
  m.leftHandIK = ReadVec2(node.At("leftHandIK"));
  m.rightHandIK = ReadVec2(node.At("rightHandIK"));
  m.leftFootIK = ReadVec2(node.At("leftFootIK"));
  m.rightFootIK = ReadVec2(node.At("rightFootIK"));
  m.headLookAt = ReadVec2(node.At("headLookAt"));
  m.exhaust = ReadVec2(node.At("exhaust"));

  ContentNode engine = node.At("engine");
  engine.AllowOnly({"sound", "startSound", "pitch"});
  m.engineSound = ReadName(engine.At("sound"));
  m.startengineSound = ReadName(engine.At("startSound"));
  m.enginePitch = ReadVec2(engine.At("pitch"));
  if (!(m.enginePitch.x > 0 && m.enginePitch.x < m.enginePitch.y && m.enginePitch.y <= 3)) {
    engine.At("pitch").Fail("needs 0 < lowest < highest <= 3");
  }
  return m;
}

}  // namespace

std::vector<VehicleModel> LoadVehicleModels(const std::filesystem::path& file) {
  engine::ContentDocument doc(file);
  ContentNode root = doc.Root();
  root.AllowOnly({"vehicles"});
  ContentNode list = root.At("vehicles");
  if (list.Size() == 0) list.Fail("needs at least one vehicle");
  std::vector<VehicleModel> models;
  for (size_t i = 0; i < list.Size(); ++i) models.push_back(ReadVehicle(list.At(i)));
  return models;
}
