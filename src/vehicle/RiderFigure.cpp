#include "vehicle/RiderFigure.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Humanoid.h"
#include "platform/render/Painter.h"

using namespace engine;

void RiderFigure::Draw(const RenderContext& context, const Affine2& /*toScreen*/) {
  if (!animator || !animator->isHuman()) return;
  const Affine2 view = context.View();
  const float ppm = context.pixelsPerMetre;
  auto bones = animator->humanPose().Place(animator->humanoidSkeleton());
  auto at = [&](HumanBone b) { return bones[size_t(b)]; };
  auto limb = [&](HumanBone b, float width, Color c) {
    BonePlacement p = at(b);
    context.painter.Line(view.Apply(p.start), view.Apply(p.end), width * ppm, c);
    context.painter.FillCircle(view.Apply(p.end), width * 0.5f * ppm, c);
  };
  // Far side first, a shade darker.
  Color farSuit = suit.Scaled(0.75f);
  limb(HumanBone::RightUpperLeg, limbWidth * 1.2f, farSuit);
  limb(HumanBone::RightLowerLeg, limbWidth, farSuit);
  limb(HumanBone::RightFoot, limbWidth * 0.8f, boots.Scaled(0.75f));
  limb(HumanBone::RightUpperArm, limbWidth, farSuit);
  limb(HumanBone::RightLowerArm, limbWidth * 0.9f, farSuit);
  limb(HumanBone::RightHand, limbWidth * 0.8f, gloves.Scaled(0.75f));

  limb(HumanBone::Spine, limbWidth * 2.4f, suit);
  limb(HumanBone::Chest, limbWidth * 2.4f, suit);
  limb(HumanBone::Neck, limbWidth * 0.8f, skin);
  BonePlacement head = at(HumanBone::Head);
  Vec2 centre = view.Apply((head.start + head.end) * 0.5f);
  context.painter.FillCircle(centre, headRadius * 1.15f * ppm, helmet);
  Vec2 visorAt = view.Apply((head.start + head.end) * 0.5f +
                            Vec2{headRadius * 0.6f, 0}.Rotated(head.angle - 90));
  context.painter.FillCircle(visorAt, headRadius * 0.55f * ppm, visor);

  limb(HumanBone::LeftUpperLeg, limbWidth * 1.2f, suit);
  limb(HumanBone::LeftLowerLeg, limbWidth, suitTrim);
  limb(HumanBone::LeftFoot, limbWidth * 0.8f, boots);
  limb(HumanBone::LeftUpperArm, limbWidth, suit);
  limb(HumanBone::LeftLowerArm, limbWidth * 0.9f, suitTrim);
  limb(HumanBone::LeftHand, limbWidth * 0.8f, gloves);
}
