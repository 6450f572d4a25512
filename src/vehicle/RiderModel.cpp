#include "vehicle/RiderModel.h"

#include "platform/device/ContentJson.h"
#include "vehicle/ContentReaders.h"

using engine::ContentNode;

namespace {

RiderModel ReadRider(const ContentNode& node) {
  node.AllowOnly({"name", "proportions", "mass", "colors", "portrait"});
  RiderModel r;
  r.name = ReadName(node.At("name"));

  ContentNode p = node.At("proportions");
  p.AllowOnly({"torso", "headRadius", "upperArm", "forearm", "thigh", "shin", "limbWidth"});
  r.torso = ReadInRange(p.At("torso"), 0.2f, 1.2f);
  r.headRadius = ReadInRange(p.At("headRadius"), 0.05f, 0.3f);
  r.upperArm = ReadInRange(p.At("upperArm"), 0.1f, 0.8f);
  r.forearm = ReadInRange(p.At("forearm"), 0.1f, 0.8f);
  r.thigh = ReadInRange(p.At("thigh"), 0.1f, 0.9f);
  r.shin = ReadInRange(p.At("shin"), 0.1f, 0.9f);
  r.limbWidth = ReadInRange(p.At("limbWidth"), 0.03f, 0.3f);

  ContentNode m = node.At("mass");
  m.AllowOnly({"torso", "limb"});
  r.torsoMass = ReadPositive(m.At("torso"));
  r.limbMass = ReadPositive(m.At("limb"));

  ContentNode c = node.At("colors");
  c.AllowOnly({"skin", "hair", "helmet", "visor", "suit", "suitTrim", "gloves", "boots"});
  r.skin = ReadColor(c.At("skin"));
  r.hair = ReadColor(c.At("hair"));
  r.helmet = ReadColor(c.At("helmet"));
  r.visor = ReadColor(c.At("visor"));
  r.suit = ReadColor(c.At("suit"));
  r.suitTrim = ReadColor(c.At("suitTrim"));
  r.gloves = ReadColor(c.At("gloves"));
  r.boots = ReadColor(c.At("boots"));

  ContentNode portrait = node.At("portrait");
  portrait.AllowOnly({"skin", "hair", "helmet", "suit"});
  r.portraitSkin = ReadName(portrait.At("skin"));
  r.portraitHair = ReadName(portrait.At("hair"));
  r.portraitHelmet = ReadName(portrait.At("helmet"));
  r.portraitSuit = ReadName(portrait.At("suit"));
  return r;
}

}  // namespace

std::vector<RiderModel> LoadRiderModels(const std::filesystem::path& file) {
  engine::ContentDocument doc(file);
  ContentNode root = doc.Root();
  root.AllowOnly({"riders"});
  ContentNode list = root.At("riders");
  if (list.Size() == 0) list.Fail("needs at least one rider");
  std::vector<RiderModel> riders;
  for (size_t i = 0; i < list.Size(); ++i) riders.push_back(ReadRider(list.At(i)));
  return riders;
}
