#include "app/Autopilot.h"

#include <cmath>
#include <iterator>

#include "app/TrackProbe.h"
#include "data/EconomyManager.h"
#include "data/GameEconomy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "race/FuelSystem.h"
#include "race/GameManager.h"
#include "race/TutorialLevel.h"
#include "race/UIController.h"
#include "rewards/ServicesManager.h"
#include "vehicle/Motorcycle_Controller.h"

using namespace engine;
using namespace track_probe;

namespace {

constexpr const char* kButtonNames[] = {"Accelerate", "Brake", "Reverse", "Left",
                                        "Right",      "Hop",   "Eject"};
constexpr float kLookAheadSeconds = 4;  // how far along its flight the landing is searched
constexpr float kPlanMetres = 120;      // far enough ahead to see where the fastest flight lands
constexpr int kPlanEveryFrames = 4;
constexpr float kSettleSeconds = 0.4f;  // airtime kept after a flip to line up the landing
constexpr float kFlipSeconds = 0.9f;    // a flip's turn at full lean
constexpr int kMostFlips = 2;
constexpr float kFlipDecisionSeconds = 0.3f;  // of a flight, for planning its flips
constexpr float kFrontFlipSpeed = 12;         // metres per second
constexpr float kGoRoundDegrees = 70;         // tipped back this far, the frame goes on round
constexpr float kBackFlipRate = 450;          // degrees per second, a back lean's turn
constexpr float kStuckSpeed = 0.5f;           // metres per second
constexpr float kStuckSeconds = 1.5f;
constexpr float kReverseSeconds = 1.0f;
constexpr float kLipSeconds = 0.35f;  // before a take-off the frame starts leaning forward
constexpr float kLipLean = 12;        // degrees below the ramp's slope
constexpr float kLongestFlightSeconds = 6;
constexpr float kRestingSeconds = 2;  // still, and no wheel on the ground
constexpr float kOnItsBackDegrees = 90;
constexpr float kBoggedSeconds = 3;  // without a metre of headway
constexpr float kHeadwayMetres = 1;
constexpr float kRationedLeanSlack = 40;  // degrees more off target before a lean
constexpr float kRetryMetres = 40;        // before an earlier crash the speed is capped
constexpr float kFirstRetrySpeed = 16, kRetryStep = 3, kSlowestRetrySpeed = 7;
constexpr float kWheelDrop = 1;        // metres below the frame's centre a flight is followed from
constexpr float kHardestLanding = 15;  // metres per second into the surface a landing takes
constexpr float kLooseObjectsMetres = 10;  // ahead a box pile slows the vehicle down
constexpr float kLooseObjectsSpeed = 12;   // metres per second
constexpr float kBoostedSpeed = 33;        // metres per second, only after a boost pad
// The ways a jump is reckoned: slow, the climb costing speed and the landing much of it; as
// ridden, the engine keeping the speed up a ramp (to about its top speed); and lively, with a
// livelier launch than the ramp alone gives.
constexpr float kEngineSpeed = 20;  // metres per second
constexpr RideModel kTakeOffModels[] = {
    {0, 1, 0.6f}, {kEngineSpeed, 1, 0.9f}, {kEngineSpeed, 1.08f, 1}};
constexpr int kTakeOffModelCount = int(std::size(kTakeOffModels));
constexpr float kPlanSpeedStep = 1;     // metres per second between the speeds tried
constexpr float kSlowestPlanSpeed = 6;  // metres per second
constexpr float kMostSpeedGain = 4;     // metres per second above the current speed tried
constexpr float kRunUpMetres = 30;      // a jump nearer than this may want a longer run-up
constexpr float kRunUpMargin = 4;       // metres more than the speed wanted takes
constexpr int kMostRunUps = 2;          // for one take-off
constexpr float kSamePlaceMetres = 3;   // between take-offs counted as one
constexpr float kProbeHeight = 20;      // metres above the vehicle the ground is searched from
constexpr float kRunUpBackSpeed = 3;    // metres per second backing off
constexpr float kBraking = 6;           // metres per second squared, the brakes held
constexpr float kStopShortMetres = 1;   // of the lip, stopping to back off
constexpr float kLongestRunUpSeconds = 6;
// The first vehicle's drive (its wheels' spin limit, radians per second), which every reckoning
// here is made for: a livelier engine is ridden within it.
constexpr float kReferenceDrive = 55;
constexpr double kVideoWaitSeconds = 3;  // of real time, for a video asked for
constexpr int kVideoAsks = 3;

// How surely a speed lands: under how many of the ways the take-off may turn out. Falling into a
// gap, slamming into a face steeper than the arc, or landing where the next jump cannot be made,
// is lost.
int Landings(const Profile& ahead, Vec2 at, float speed) {
  return JumpsNotLost(ahead, at, speed, kTakeOffModels, kHardestLanding);
}

}  // namespace

void Autopilot::Hold(Button button, bool down) {
  if (held[button] == down) return;
  held[button] = down;
  if (down) {
    Input::Main().SetButtonDown(kButtonNames[button]);
  } else {
    Input::Main().SetButtonUp(kButtonNames[button]);
  }
}

void Autopilot::ReleaseAll() {
  for (int b = 0; b < kButtons; ++b) Hold(Button(b), false);
}

void Autopilot::OnDisable() {
  ReleaseAll();
}

void Autopilot::Steer(float angle, float spin, float target, float tolerance, float lead) {
  // Leads the turn so the frame stops on the target instead of past it.
  float error = target - (angle + spin * lead);
  Hold(kLeft, error > tolerance);
  Hold(kRight, error < -tolerance);
}

bool Autopilot::Share(float& due, float share) {
  // Pressed on that share of the frames, spread evenly.
  due += share;
  if (due < 1) return false;
  due -= 1;
  return true;
}

float Autopilot::RetrySpeed(float x) const {
  // Each earlier crash a little ahead is one more try there; slower tries go a step slower.
  int tries = 0;
  for (float place : crashPlaces) {
    if (x > place - kRetryMetres && x < place + 2) ++tries;
  }
  // Every other try goes at full speed again, in case the crash came of too little.
  if (tries % 2 == 0) return 1e9f;
  return std::fmax(kSlowestRetrySpeed, kFirstRetrySpeed - kRetryStep * float(tries / 2));
}

bool Autopilot::LeanThrowsAbout(const Motorcycle_Controller& bike) const {
  // A lean's push grows with the squared speed up to the frame's weight, where the controller
  // caps it (at about 24 m/s for the first vehicle). At boosted speeds, well past that, the push
  // and the lean's torque at once throw the vehicle about more than they turn it.
  return bike.body->velocity().Length() > kBoostedSpeed;
}

int Autopilot::WantedFlipDirection(float speed) const {
  GameManager* gm = GameManager::instance;
  GameEconomy* eco = EconomyManager::instance ? EconomyManager::instance->Game_Eco : nullptr;
  UIController* ui = UIController::instance;
  if (!gm || !eco || !ui || gm->levelModes != LevelType::Challange || gm->currentLevel < 1 ||
      gm->currentLevel > int(eco->level_detailsChallange.size())) {
    return 0;
  }
  const LevelDetailsChallange& c = eco->level_detailsChallange[size_t(gm->currentLevel - 1)];
  // A front flip turns on the lean's push, which grows with the squared speed: too slow, it
  // cannot come round, so a back flip still owed goes first.
  bool front = ui->frontflipScore < c.requiredStuntsFront;
  bool back = ui->backflipScore < c.requiredStuntsBack;
  if (front && speed >= kFrontFlipSpeed) return -1;
  if (back) return 1;
  return 0;
}

void Autopilot::TakeOffers() {
  UIController* ui = UIController::instance;
  // A challenge's briefing waits for its GO, as a player reads it and starts.
  bool briefingShown = ui && ui->challangeInfoPanel && ui->challangeInfoPanel->activeInHierarchy();
  if (briefingShown && !briefingTaken) ui->Discleinfo();
  briefingTaken = briefingShown;
  bool reviveShown = ui && ui->goToCheckpoint_RewardedVideoPanel &&
                     ui->goToCheckpoint_RewardedVideoPanel->activeInHierarchy();
  if (reviveShown && !reviveTaken) ui->ReviveClicked();
  reviveTaken = reviveShown;
  FuelSystem* fuel = ui && ui->fuelSlider ? ui->fuelSlider->GetComponent<FuelSystem>() : nullptr;
  bool refuelShown =
      fuel && fuel->PanelForRefillFuel && fuel->PanelForRefillFuel->activeInHierarchy();
  if (refuelShown && !refuelTaken) refuelAsks = 0;
  if (refuelShown && !restartTaken) {
    bool told = ui->rewardedVideoNotAvailablePanel &&
                ui->rewardedVideoNotAvailablePanel->activeInHierarchy();
    // A video still loading answers nothing: asked again a little later.
    bool unanswered = Time::unscaledTime() - refuelAskedAt > kVideoWaitSeconds;
    if (!told && ServicesManager::instance && refuelAsks < kVideoAsks &&
        (refuelAsks == 0 || unanswered)) {
      ui->Refuel_Showrewarded();
      refuelAskedAt = Time::unscaledTime();
      ++refuelAsks;
    } else if (told || !ServicesManager::instance || unanswered) {
      // No video to refill with: the panel's restart, as a player would.
      ui->RestartButton();
      restartTaken = true;
    }
  }
  refuelTaken = refuelShown;
  restartTaken = restartTaken && refuelShown;
}

void Autopilot::Update() {
  TakeOffers();
  GameManager* gm = GameManager::instance;
  Motorcycle_Controller* bike = gm ? gm->playerBike.Get() : nullptr;
  bool riding = bike && bike->body && bike->frontWheel && bike->rearWheel &&
                !Motorcycle_Controller::crashed && Motorcycle_Controller::isControllable;
  // Past the finish the race is over, but a flight over the line still wants its landing.
  bool flyingPastFinish =
      riding && gm->ended && !WheelTouches(*bike->rearWheel) && !WheelTouches(*bike->frontWheel);
  if (flyingPastFinish) {
    RideInAir(*bike);
    wasInAir = true;
    return;
  }
  if (!riding || gm->ended) {
    // Where the ride ended, the next try comes at another speed.
    if (bike && bike->body && Motorcycle_Controller::crashed && !crashNoted) {
      crashPlaces.push_back(bike->body->position().x);
    }
    crashNoted = bike && Motorcycle_Controller::crashed;
    ReleaseAll();
    wasInAir = false;
    stuckSeconds = reverseSeconds = boggedSeconds = 0;
    runUpX = -1e9f;
    planCountdown = 0;
    return;
  }
  // The second tutorial level lets each lean push only briefly: it is kept for what matters.
  leanSlack = IsTutorialRace(*gm) && gm->currentLevel == 2 ? kRationedLeanSlack : 0;
  Ride(*bike);
}

void Autopilot::Ride(Motorcycle_Controller& bike) {
  Hold(kHop, false);
  Hold(kEject, false);
  // Bogged down and bouncing on the spot, no headway for a while: hop out.
  float x = bike.body->position().x;
  boggedSeconds += Time::deltaTime();
  if (x > headwayX + kHeadwayMetres || runUpX > -1e8f || reverseSeconds > 0) {
    headwayX = x;
    boggedSeconds = 0;
  }
  if (boggedSeconds > kBoggedSeconds) {
    headwayX = x;
    boggedSeconds = 0;
    Hold(kHop, true);
  }
  if (WheelTouches(*bike.rearWheel) || WheelTouches(*bike.frontWheel)) {
    RideOnGround(bike);
    wasInAir = false;
  } else {
    RideInAir(bike);
    wasInAir = true;
    stuckSeconds = 0;
  }
}

void Autopilot::Plan(Motorcycle_Controller& bike) {
  Vec2 at = bike.body->position();
  float speed = bike.body->velocity().Length();
  Profile ahead = SampleAhead(at, kPlanMetres);
  Jump jump = RideProfile(ahead, at, speed, kTakeOffModels[1], kHardestLanding);
  takeOffMetres = jump.outcome == JumpOutcome::NoJump ? 1e9f : jump.takeOffX - at.x;
  safeSpeed = 1e9f;
  onLauncher = !ahead.points.empty() && ahead.points[0] && ahead.points[0]->underLauncher;
  if (jump.outcome == JumpOutcome::NoJump) return;

  // The speed nearest the current one that lands most surely: slower is braked to, faster (as
  // far as the engine reaches) asks for full throttle.
  int most = Landings(ahead, at, speed);
  float best = speed;
  float fastest = std::fmin(speed + kMostSpeedGain, std::fmax(speed, kEngineSpeed));
  for (float step = kPlanSpeedStep; most < kTakeOffModelCount; step += kPlanSpeedStep) {
    bool slowerLeft = speed - step >= kSlowestPlanSpeed, fasterLeft = speed + step <= fastest;
    if (!slowerLeft && !fasterLeft) break;
    for (float v : {speed - step, speed + step}) {
      if ((v < speed && !slowerLeft) || (v > speed && !fasterLeft)) continue;
      if (int n = Landings(ahead, at, v); n > most) {
        most = n;
        best = v;
      }
    }
  }
  if (best < speed) safeSpeed = best;
  if (most < kTakeOffModelCount) PlanRunUp(ahead, at, speed, jump.takeOffX, most);
}

void Autopilot::PlanRunUp(const Profile& ahead, Vec2 at, float speed, float takeOffX, int most) {
  // Only where it can still stop short of the lip, and where the ground behind carries it.
  float reach = std::sqrt(speed * speed + 2 * kThrottleAcceleration * takeOffMetres);
  bool canStop = speed * speed / (2 * kBraking) < takeOffMetres - kStopShortMetres;
  if (takeOffMetres > kRunUpMetres || !canStop) return;
  float wanted = 0;
  for (float v = std::ceil(reach); v <= kTopSpeed && wanted == 0; v += kPlanSpeedStep) {
    if (Landings(ahead, at, v) > most) wanted = v;
  }
  if (wanted == 0) return;
  int tries = 0;
  for (float place : runUpPlaces) tries += std::fabs(place - takeOffX) < kSamePlaceMetres;
  float from = takeOffX - (wanted * wanted / (2 * kThrottleAcceleration) + kRunUpMargin);
  if (tries < kMostRunUps && GroundAllAlong(at.x, from - 2, at.y + kProbeHeight)) {
    runUpX = from;
    runUpSeconds = 0;
    runUpPlaces.push_back(takeOffX);
  }
}

void Autopilot::RideOnGround(Motorcycle_Controller& bike) {
  Rigidbody& body = *bike.body;
  float angle = body.rotation();
  float spin = body.angularVelocity();
  float speed = body.velocity().Length();
  float dt = Time::deltaTime();

  // The slope under the wheels, from the ground below each.
  float groundAngle = angle;
  Vec2 rear = bike.rearWheel->position(), front = bike.frontWheel->position();
  auto rearGround = GroundBelow(rear.x, rear.y + 0.5f);
  auto frontGround = GroundBelow(front.x, front.y + 0.5f);
  if (rearGround && frontGround && front.x - rear.x > 0.3f) {
    groundAngle = std::atan2(frontGround->y - rearGround->y, front.x - rear.x) * 57.2957795f;
  } else if (rearGround || frontGround) {
    groundAngle = (rearGround ? rearGround : frontGround)->angle;
  }
  float pitch = Wrap180(angle - groundAngle);

  if (--planCountdown <= 0) {
    Plan(bike);
    planCountdown = kPlanEveryFrames;
  }

  // Held up by an obstacle: back off for a moment, then go again (hopping from the second try).
  bool stopped = speed < kStuckSpeed && held[kAccelerate];
  stuckSeconds = stopped ? stuckSeconds + dt : 0;
  // Pushing loose objects at a crawl: hop onto them.
  bool crawling = held[kAccelerate] && speed < 2 && LooseObjectsAhead(body.position(), 4);
  crawlSeconds = crawling ? crawlSeconds + dt : 0;
  if (crawlSeconds > 1) {
    crawlSeconds = 0;
    Hold(kHop, true);
  }
  if (stuckSeconds > kStuckSeconds) {
    stuckSeconds = 0;
    reverseSeconds = kReverseSeconds;
    ++stuckTries;
  }
  if (reverseSeconds > 0) {
    reverseSeconds -= dt;
    Hold(kAccelerate, false);
    Hold(kBrake, false);
    Hold(kReverse, true);
    if (reverseSeconds <= 0 && stuckTries > 1) Hold(kHop, true);
    Steer(angle, spin, angle - pitch, 20, 0.2f);
    return;
  }
  if (runUpX > -1e8f) {
    runUpSeconds += dt;
    if (body.position().x > runUpX && runUpSeconds < kLongestRunUpSeconds) {
      // Reverse only drives once stopped (held while rolling on, it leaves the wheels free);
      // slowly, to stop where the run-up starts.
      bool rollingOn = body.velocity().x > kStuckSpeed;
      Hold(kAccelerate, false);
      Hold(kBrake, rollingOn);
      Hold(kReverse, !rollingOn && -body.velocity().x < kRunUpBackSpeed);
      Steer(angle, spin, angle - pitch, 20, 0.2f);
      return;
    }
    runUpX = -1e9f;
  }
  Hold(kReverse, false);

  // The throttle: open unless too fast for the jump ahead, or rearing up.
  float cap = std::fmin(safeSpeed, RetrySpeed(body.position().x));
  // Boxes knocked loose at speed throw the vehicle over; ridden through slowly they are pushed
  // aside.
  if (LooseObjectsAhead(body.position(), kLooseObjectsMetres))
    cap = std::fmin(cap, kLooseObjectsSpeed);
  // Rolling back (after backing off), the throttle only lets the wheels turn freely: brake first.
  bool rollingBack = body.velocity().x < -kStuckSpeed;
  // In a launcher's push, braking only lengthens the push: the speed is kept as it came.
  bool tooFast = (speed > cap + 0.5f && !onLauncher) || rollingBack;
  Hold(kBrake, tooFast);
  // A livelier engine is held to the first vehicle's pull (the throttle open on that share of
  // the frames) and top speed (coasting past it).
  float pull = bike.speed > kReferenceDrive ? kReferenceDrive / bike.speed : 1;
  bool pastTopSpeed = pull < 1 && speed > kTopSpeed;
  Hold(kAccelerate, !tooFast && pitch < 35 && !pastTopSpeed && Share(throttleShare, pull));
  // Keep the frame along the slope: no wheelie or nose-dive past 15 degrees.
  // Leaving a ramp, the rear wheel still pushing tips the nose up, and a lean in the air can
  // hardly take it back: the frame leaves the lip leaning forward.
  // With the leans rationed, none is spent on the lip: the flight may need it more.
  bool atLip = takeOffMetres < speed * kLipSeconds && leanSlack == 0;
  float target = angle - pitch - (atLip ? kLipLean : 0);
  Steer(angle, spin, target, LeanThrowsAbout(bike) ? 40 : (atLip ? 4 : 15) + leanSlack, 0.2f);
}

void Autopilot::RideInAir(Motorcycle_Controller& bike) {
  Rigidbody& body = *bike.body;
  float angle = body.rotation();
  float spin = body.angularVelocity();
  Hold(kBrake, false);
  Hold(kReverse, false);
  Hold(kAccelerate, true);
  // The wheels hang below the frame's centre and meet the ground first.
  Landing landing =
      PredictLanding(body.position() - Vec2{0, kWheelDrop}, body.velocity(), kLookAheadSeconds);
  airSeconds = wasInAir ? airSeconds + Time::deltaTime() : 0;
  // Perched upright on something a hop may still free it; lying on its back nothing will.
  bool still = body.velocity().Length() < kStuckSpeed;
  bool onItsBack = std::fabs(Wrap180(angle)) > kOnItsBackDegrees;
  bool restingOffWheels = airSeconds > kRestingSeconds && still && onItsBack;
  if (restingOffWheels || (!landing.found && (body.velocity().y < -25 ||
                                              (airSeconds > kLongestFlightSeconds && !still)))) {
    // Lying on its back, falling or carried off with no ground in sight: a player would bail
    // out and revive.
    Hold(kEject, true);
    return;
  }
  float landingSeconds = landing.found ? landing.seconds : kLookAheadSeconds;
  // Take-off: as many flips as the airtime allows. The first moments' view of the landing may be
  // of the ramp itself, so a flip still wanted is looked at again for a little while.
  int direction = WantedFlipDirection(body.velocity().Length());
  if (!wasInAir || (airSeconds < kFlipDecisionSeconds && !flipPlanned && direction != 0)) {
    int flips = 0;
    while (direction != 0 && landing.found && flips < kMostFlips &&
           float(flips + 1) * kFlipSeconds + kSettleSeconds < landingSeconds) {
      ++flips;
    }
    landingAngle = angle + Wrap180(landing.groundAngle - angle) + float(direction * 360 * flips);
    flipPlanned = flips > 0;
  }
  // The ground ahead may tilt otherwise than it looked at take-off.
  landingAngle += Wrap180(landing.groundAngle - landingAngle);
  // A flip that can no longer be finished is given up, one at a time, down to the nearest safe
  // landing.
  float reach = 360 / kFlipSeconds * std::fmax(0, landingSeconds - kSettleSeconds) + 30;
  while (std::fabs(landingAngle - angle) > reach && std::fabs(landingAngle - angle) > 180) {
    landingAngle -= std::copysign(360.0f, landingAngle - angle);
  }
  // Tipped far back and still turning back: a forward lean cannot bring it round in time, a
  // back flip may.
  float over = angle - landingAngle;
  if (over > kGoRoundDegrees && spin > 0 && (360 - over) / kBackFlipRate + 0.2f < landingSeconds) {
    landingAngle += 360;
  }
  // At a boosted speed only a landing far off the mark is worth a lean.
  Steer(angle, spin, landingAngle, LeanThrowsAbout(bike) ? 60 : 6 + leanSlack, 0.25f);
}
