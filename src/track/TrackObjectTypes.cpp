#include "track/TrackObjectTypes.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "track/AddForceBike.h"
#include "track/Bullet.h"
#include "track/ContentReading.h"
#include "track/Explosion.h"
#include "track/Explosionbirdge.h"
#include "track/PlayAnimationByTrigger.h"
#include "track/PlayAnimationScript.h"
#include "track/TracksAnimations.h"
#include "track/TriggerSystemLoc.h"
#include "track/afterBurner.h"
#include "track/boxImpact.h"
#include "track/woodPlank.h"

using engine::ContentNode;
using engine::GameObject;
using Need = ReferenceDescription::Need;

namespace {

using EventIndices = std::vector<size_t>;  // positions in ComponentDescription::events

EventIndices ReadEvents(const ContentNode& list, ComponentDescription& d) {
  EventIndices indices;
  for (size_t i = 0; i < list.Size(); ++i) {
    ContentNode e = list.At(i);
    e.AllowOnly({"target", "call", "arg"});
    EventDescription event;
    event.target = e.At("target").String();
    event.call = e.At("call").String();
    if (auto arg = e.Find("arg")) event.argument = ReadValue(*arg);
    event.path = e.Path();
    indices.push_back(d.events.size());
    d.events.push_back(std::move(event));
  }
  return indices;
}

EventIndices EventsOr(const ContentNode& node, std::string_view key, ComponentDescription& d) {
  auto list = node.Find(key);
  return list ? ReadEvents(*list, d) : EventIndices{};
}

engine::EventList MakeEvents(const std::vector<EventDescription>& events,
                             const EventIndices& indices, const SegmentLinks& links) {
  engine::EventList list;
  for (size_t i : indices) {
    const EventDescription& e = events[i];
    list.Add(links.Object(e.target), e.call, e.argument);
  }
  return list;
}

// A name of another object or of an effect, checked once the segment is read.
std::string Reference(const ContentNode& node, Need need, ComponentDescription& d) {
  std::string name = node.String();
  d.references.push_back({name, need, node.Path()});
  return name;
}

std::string Clip(const ContentNode& node) {
  std::string name = node.String();
  if (!IsSoundClip(name)) node.Fail("no sound clip named \"" + name + "\"");
  return name;
}

std::shared_ptr<const engine::AudioClip> ClipOrNull(const std::string& name) {
  return name.empty() ? nullptr : engine::AudioSystem::Clip(name);
}

template <class T>
T* Add(GameObject& self) {
  return self.AddComponent<T>();
}

void ReadAddForceBike(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "todo", "boostspeed"});
  std::string todo = StringOr(n, "todo", "fireActive");
  if (todo != "fireActive" && todo != "Force")
    n.At("todo").Fail("expected \"fireActive\" or \"Force\"");
  float boost = n.FloatOr("boostspeed", 30);
  d.attach = [todo, boost](GameObject& self, const SegmentLinks&) -> engine::Behaviour* {
    auto* c = Add<AddForceBike>(self);
    c->todo =
        todo == "Force" ? AddForceBike::TriggerType::Force : AddForceBike::TriggerType::fireActive;
    c->boostspeed = boost;
    return c;
  };
}

void ReadAfterBurner(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled"});
  d.attach = [](GameObject& self, const SegmentLinks&) -> engine::Behaviour* {
    return Add<afterBurner>(self);
  };
}

void ReadExplosion(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "radius", "power", "explosionParticle", "particlePosition",
               "explosionSound", "startFire", "fireParticles"});
  float radius = n.FloatOr("radius", 5), power = n.FloatOr("power", 10);
  std::string particle, position, sound;
  if (auto p = n.Find("explosionParticle")) particle = Reference(*p, Need::Effect, d);
  if (auto p = n.Find("particlePosition")) position = Reference(*p, Need::Object, d);
  sound = "explosion";
  if (auto s = n.Find("explosionSound")) sound = Clip(*s);
  bool startFire = n.BoolOr("startFire", false);
  std::vector<std::string> fires;
  if (auto list = n.Find("fireParticles")) {
    for (size_t i = 0; i < list->Size(); ++i)
      fires.push_back(Reference(list->At(i), Need::Effect, d));
  }
  d.attach = [=](GameObject& self, const SegmentLinks& links) -> engine::Behaviour* {
    auto* c = Add<Explosion>(self);
    c->radius = radius;
    c->power = power;
    if (!particle.empty()) c->explosionParticle = links.Effect(particle);
    if (!position.empty()) c->particlePosition = &links.Object(position)->transform();
    c->explosionSound = ClipOrNull(sound);
    c->startFire = startFire;
    for (const std::string& f : fires) c->fireParticles.push_back(links.Effect(f));
    return c;
  };
}

void ReadExplosionbirdge(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "explosionParticle", "explosionSound", "esType", "delayCall",
               "enableforceToPlayer"});
  std::string particle, sound = "plank";
  if (auto p = n.Find("explosionParticle")) particle = Reference(*p, Need::Effect, d);
  if (auto s = n.Find("explosionSound")) sound = Clip(*s);
  std::string type = StringOr(n, "esType", "bridge");
  if (type != "bridge" && type != "bridgenoExplosion") {
    n.At("esType").Fail("expected \"bridge\" or \"bridgenoExplosion\"");
  }
  float delay = n.FloatOr("delayCall", 0);
  if (delay < 0) n.At("delayCall").Fail("must not be negative");
  bool bump = n.BoolOr("enableforceToPlayer", true);
  d.attach = [=](GameObject& self, const SegmentLinks& links) -> engine::Behaviour* {
    auto* c = Add<Explosionbirdge>(self);
    if (!particle.empty()) c->explosionParticle = links.Effect(particle);
    c->explosionSound = ClipOrNull(sound);
    c->esType = type == "bridge" ? Explosionbirdge::ExplosionType::bridge
                                 : Explosionbirdge::ExplosionType::bridgenoExplosion;
    c->delayCall = delay;
    c->enableforceToPlayer = bump;
    return c;
  };
}

void ReadBoxImpact(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "radius", "power"});
  float radius = n.FloatOr("radius", 5), power = n.FloatOr("power", 10);
  d.attach = [=](GameObject& self, const SegmentLinks&) -> engine::Behaviour* {
    auto* c = Add<boxImpact>(self);
    c->radius = radius;
    c->power = power;
    return c;
  };
}

void ReadWoodPlank(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly(
      {"type", "enabled", "targetTag", "plankDrop", "dropForce", "useAnimatorInstead", "animator"});
  std::string tag = StringOr(n, "targetTag", "Player");
  std::string plank, animator;
  if (auto p = n.Find("plankDrop")) plank = Reference(*p, Need::Body, d);
  if (auto a = n.Find("animator")) animator = Reference(*a, Need::Animator, d);
  float force = n.FloatOr("dropForce", 50);
  bool useAnimator = n.BoolOr("useAnimatorInstead", false);
  if (useAnimator && animator.empty()) n.Fail("\"useAnimatorInstead\" needs an \"animator\"");
  if (!useAnimator && plank.empty()) n.Fail("missing \"plankDrop\"");
  d.attach = [=](GameObject& self, const SegmentLinks& links) -> engine::Behaviour* {
    auto* c = Add<woodPlank>(self);
    c->targetTag = tag;
    if (!plank.empty()) c->plankDrop = links.Object(plank)->GetComponent<engine::Rigidbody>();
    if (!animator.empty()) c->animator = links.Object(animator)->GetComponent<engine::Animator>();
    c->dropForce = force;
    c->useAnimatorInstead = useAnimator;
    return c;
  };
}

void ReadBullet(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled"});
  d.attach = [](GameObject& self, const SegmentLinks&) -> engine::Behaviour* {
    return Add<Bullet>(self);
  };
}

void ReadTriggerSystemLoc(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "_InteractTag", "_InteractLayer", "_triggerEnetrEvt",
               "_triggerExitEvt", "_triggerStayEvt", "_colliderEnterEvt", "_colliderExitEvt",
               "_colliderStayEvt", "aikSathKam", "methodCall", "delaycall"});
  std::string tag = StringOr(n, "_InteractTag", "");
  int layer = n.IntOr("_InteractLayer", -1);
  std::array<EventIndices, 6> lists = {
      EventsOr(n, "_triggerEnetrEvt", d), EventsOr(n, "_triggerExitEvt", d),
      EventsOr(n, "_triggerStayEvt", d),  EventsOr(n, "_colliderEnterEvt", d),
      EventsOr(n, "_colliderExitEvt", d), EventsOr(n, "_colliderStayEvt", d)};
  std::string method = StringOr(n, "methodCall", "");
  std::vector<std::string> row;
  if (auto list = n.Find("aikSathKam")) {
    for (size_t i = 0; i < list->Size(); ++i) {
      // Each object of the row must answer `methodCall`: checked like an event.
      std::string name = Reference(list->At(i), Need::Object, d);
      if (method.empty()) list->Fail("\"aikSathKam\" needs a \"methodCall\"");
      d.events.push_back({name, method, {}, list->At(i).Path()});
      row.push_back(name);
    }
  }
  float delay = n.FloatOr("delaycall", 0.4f);
  d.attach = [=, events = d.events](GameObject& self,
                                    const SegmentLinks& links) -> engine::Behaviour* {
    auto* c = Add<TriggerSystemLoc>(self);
    c->_InteractTag = tag;
    c->_InteractLayer = layer;
    c->_triggerEnetrEvt = MakeEvents(events, lists[0], links);
    c->_triggerExitEvt = MakeEvents(events, lists[1], links);
    c->_triggerStayEvt = MakeEvents(events, lists[2], links);
    c->_colliderEnterEvt = MakeEvents(events, lists[3], links);
    c->_colliderExitEvt = MakeEvents(events, lists[4], links);
    c->_colliderStayEvt = MakeEvents(events, lists[5], links);
    for (const std::string& name : row) c->aikSathKam.emplace_back(links.Object(name));
    c->methodCall = method;
    c->delaycall = delay;
    return c;
  };
}

PlayAnimationByTrigger::AnimatorTriggerEvent ReadTriggerRecord(const ContentNode& n,
                                                               std::string& animatorName,
                                                               ComponentDescription& d) {
  n.AllowOnly({"useThisTriggerEvent", "animator", "getAnimatorByGOName", "animatorGOName",
               "activatorTags", "stateNamesByLayer", "setBool", "setInt", "setFloat",
               "setTrigger"});
  PlayAnimationByTrigger::AnimatorTriggerEvent r;
  r.useThisTriggerEvent = n.BoolOr("useThisTriggerEvent", false);
  if (auto a = n.Find("animator")) animatorName = Reference(*a, Need::Animator, d);
  r.getAnimatorByGOName = n.BoolOr("getAnimatorByGOName", true);
  r.animatorGOName = StringOr(n, "animatorGOName", r.animatorGOName);
  if (auto t = n.Find("activatorTags")) r.activatorTags = ReadStrings(*t);
  if (auto s = n.Find("stateNamesByLayer")) r.stateNamesByLayer = ReadStrings(*s);
  auto pairs = [&](std::string_view key, std::string_view valueKey, auto add) {
    auto list = n.Find(key);
    if (!list) return;
    for (size_t i = 0; i < list->Size(); ++i) {
      ContentNode p = list->At(i);
      p.AllowOnly({"name", valueKey});
      add(p.At("name").String(), p);
    }
  };
  pairs("setBool", "value", [&](std::string name, const ContentNode& p) {
    r.setBool.push_back({name, p.At("value").Bool()});
  });
  pairs("setInt", "value", [&](std::string name, const ContentNode& p) {
    r.setInt.push_back({name, p.At("value").Int()});
  });
  pairs("setFloat", "value", [&](std::string name, const ContentNode& p) {
    r.setFloat.push_back({name, p.At("value").Float()});
  });
  pairs("setTrigger", "state", [&](std::string name, const ContentNode& p) {
    r.setTrigger.push_back({name, p.BoolOr("state", true)});
  });
  return r;
}

void ReadPlayAnimationByTrigger(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "triggerEnterEvent", "triggerExitEvent"});
  std::string enterAnimator, exitAnimator;
  PlayAnimationByTrigger::AnimatorTriggerEvent enter, exit;
  if (auto r = n.Find("triggerEnterEvent")) enter = ReadTriggerRecord(*r, enterAnimator, d);
  if (auto r = n.Find("triggerExitEvent")) exit = ReadTriggerRecord(*r, exitAnimator, d);
  d.attach = [=](GameObject& self, const SegmentLinks& links) -> engine::Behaviour* {
    auto* c = Add<PlayAnimationByTrigger>(self);
    c->triggerEnterEvent = enter;
    c->triggerExitEvent = exit;
    if (!enterAnimator.empty()) {
      c->triggerEnterEvent.animator = links.Object(enterAnimator)->GetComponent<engine::Animator>();
    }
    if (!exitAnimator.empty()) {
      c->triggerExitEvent.animator = links.Object(exitAnimator)->GetComponent<engine::Animator>();
    }
    return c;
  };
}

void ReadPlayAnimationScript(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "stateName", "animationEndEvent"});
  std::string state = StringOr(n, "stateName", "");
  EventIndices endEvents = EventsOr(n, "animationEndEvent", d);
  d.attach = [=, events = d.events](GameObject& self,
                                    const SegmentLinks& links) -> engine::Behaviour* {
    auto* c = Add<PlayAnimationScript>(self);
    c->stateName = state;
    c->animationEndEvent = MakeEvents(events, endEvents, links);
    return c;
  };
}

engine::Vec3 ReadRotation(const ContentNode& node) {
  // A plain number is the turn about z, the side-on world's only one.
  try {
    return {0, 0, node.Float()};
  } catch (const engine::ContentError&) {
  }
  return ReadVec3(node);
}

void ReadTracksAnimations(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly(
      {"type", "enabled", "AnimationTime", "_myStartPosition", "_myEndPosition", "from", "to"});
  float time = n.FloatOr("AnimationTime", 1);
  if (time < 0) n.At("AnimationTime").Fail("must not be negative");
  engine::Vec3 start, end, from, to;
  if (auto p = n.Find("_myStartPosition")) start = ReadVec3(*p);
  if (auto p = n.Find("_myEndPosition")) end = ReadVec3(*p);
  if (auto p = n.Find("from")) from = ReadRotation(*p);
  if (auto p = n.Find("to")) to = ReadRotation(*p);
  d.attach = [=](GameObject& self, const SegmentLinks&) -> engine::Behaviour* {
    auto* c = Add<TracksAnimations>(self);
    c->AnimationTime = time;
    c->_myStartPosition = start;
    c->_myEndPosition = end;
    c->from = from;
    c->to = to;
    return c;
  };
}

engine::AnimationClip ReadClip(const ContentNode& n) {
  n.AllowOnly({"name", "length", "loop", "tracks", "events"});
  engine::AnimationClip clip;
  clip.name = n.At("name").String();
  clip.length = n.FloatOr("length", 1);
  if (clip.length <= 0) n.At("length").Fail("must be above 0");
  clip.loop = n.BoolOr("loop", true);
  static const std::vector<std::string> channels = {
      "localPosition.x",    "localPosition.y",    "localPosition.z",
      "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z",
      "localScale.x",       "localScale.y",       "localScale.z"};
  if (auto tracks = n.Find("tracks")) {
    for (size_t i = 0; i < tracks->Size(); ++i) {
      ContentNode t = tracks->At(i);
      t.AllowOnly({"channel", "keys"});
      engine::KeyframeTrack track;
      track.channel = t.At("channel").String();
      if (std::find(channels.begin(), channels.end(), track.channel) == channels.end()) {
        t.At("channel").Fail("not a transform channel (\"localPosition.x\" ... \"localScale.z\")");
      }
      ContentNode keys = t.At("keys");
      float last = -1;
      for (size_t k = 0; k < keys.Size(); ++k) {
        engine::Vec2 key = ReadVec2(keys.At(k));
        if (key.x < last || key.x < 0 || key.x > 1) {
          keys.At(k).Fail("key times run from 0 to 1 in order");
        }
        last = key.x;
        track.keys.push_back({key.x, key.y});
      }
      clip.tracks.push_back(std::move(track));
    }
  }
  if (auto events = n.Find("events")) {
    for (size_t i = 0; i < events->Size(); ++i) {
      ContentNode e = events->At(i);
      e.AllowOnly({"time", "function", "arg"});
      engine::AnimationEvent event;
      event.time = e.At("time").Float();
      event.function = e.At("function").String();
      if (auto arg = e.Find("arg")) event.argument = ReadValue(*arg);
      clip.events.push_back(event);
    }
  }
  return clip;
}

void ReadAnimation(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "playAutomatically", "clips"});
  bool automatic = n.BoolOr("playAutomatically", true);
  std::vector<engine::AnimationClip> clips;
  ContentNode list = n.At("clips");
  for (size_t i = 0; i < list.Size(); ++i) clips.push_back(ReadClip(list.At(i)));
  d.attach = [=](GameObject& self, const SegmentLinks&) -> engine::Behaviour* {
    auto* c = Add<engine::Animation>(self);
    c->playAutomatically = automatic;
    for (const auto& clip : clips) c->AddClip(clip);
    return c;
  };
}

void ReadAnimator(const ContentNode& n, ComponentDescription& d) {
  n.AllowOnly({"type", "enabled", "states"});
  std::vector<engine::AnimationClip> states;
  ContentNode list = n.At("states");
  for (size_t i = 0; i < list.Size(); ++i) states.push_back(ReadClip(list.At(i)));
  d.attach = [=](GameObject& self, const SegmentLinks&) -> engine::Behaviour* {
    auto* c = Add<engine::Animator>(self);
    for (const auto& clip : states) c->AddState(clip.name, clip);
    return c;
  };
}

struct TypeEntry {
  void (*read)(const ContentNode&, ComponentDescription&);
  std::vector<std::string> operations;
};

const std::map<std::string, TypeEntry, std::less<>>& Types() {
  static const std::map<std::string, TypeEntry, std::less<>> types = {
      {"AddForceBike",
       {ReadAddForceBike, {"ForceUP", "Freezrotation", "Speeddec", "PlayAudio", "StopAudio"}}},
      {"afterBurner", {ReadAfterBurner, {}}},
      {"Explosion", {ReadExplosion, {"Explode"}}},
      {"Explosionbirdge", {ReadExplosionbirdge, {"ActivateFall"}}},
      {"boxImpact", {ReadBoxImpact, {"Impact"}}},
      {"woodPlank", {ReadWoodPlank, {}}},
      {"Bullet", {ReadBullet, {}}},
      {"TriggerSystemLoc", {ReadTriggerSystemLoc, {"AictivateAikSathKam", "SpeedDec"}}},
      {"PlayAnimationByTrigger", {ReadPlayAnimationByTrigger, {}}},
      {"PlayAnimationScript", {ReadPlayAnimationScript, {"PlayAnimationEndEvents"}}},
      {"TracksAnimations",
       {ReadTracksAnimations,
        {"MoveOrAnimate", "GetStartingValues", "GetEndValues", "SetStartingValues",
         "SetEndValues"}}},
      {"Animation", {ReadAnimation, {}}},
      {"Animator", {ReadAnimator, {}}},
  };
  return types;
}

}  // namespace

ComponentDescription ReadComponent(const ContentNode& node) {
  ComponentDescription d;
  d.path = node.Path();
  ContentNode type = node.At("type");
  d.type = type.String();
  auto it = Types().find(d.type);
  if (it == Types().end()) type.Fail("no track object component \"" + d.type + "\"");
  d.enabled = node.BoolOr("enabled", true);
  it->second.read(node, d);
  return d;
}

const std::vector<std::string>& OperationsOf(std::string_view type) {
  static const std::vector<std::string> none;
  auto it = Types().find(type);
  return it == Types().end() ? none : it->second.operations;
}

bool IsSoundClip(const std::string& name) {
  static const std::vector<std::string> names = engine::SoundBank().Names();
  return std::binary_search(names.begin(), names.end(), name);
}
