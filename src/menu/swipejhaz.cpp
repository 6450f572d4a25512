#include "menu/swipejhaz.h"

#include <algorithm>
#include <charconv>

#include "data/SettingsKeys.h"
#include "menu/MenuObjects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiImage.h"

using namespace engine;

int swipejhaz::aircraftIndex = 0;

namespace {

// How far one move slides the strip (canvas units) and how long it takes.
constexpr float kCardStep = 1000;
constexpr float kMoveSeconds = 0.5f;
// Seconds the unlock banner shows, and after which the lock flag clears.
constexpr float kBannerSeconds = 1;
constexpr float kLockFlagSeconds = 3;

float ValueAt(const std::vector<float>& values, int index) {
  return index >= 0 && index < int(values.size()) ? values[size_t(index)] : 0;
}

bool Bought(int card) {
  return Settings::GetInt(SettingsKeys::Cars(card), SettingsKeys::CarsDefault) != 0;
}

}  // namespace

void swipejhaz::OnEnable() {
  Iterations = Panel ? int(Panel->transform().children().size()) : 0;
}

void swipejhaz::FixedUpdate() {
  if (!gliding_) return;
  const float t =
      timeToLerp > 0 ? std::min(1.0f, float(Time::time() - glideStart_) / timeToLerp) : 1.0f;
  UiImage* bars[3] = {Engine_Bar, TopSpeed_Bar, Armour_Bar};
  for (int i = 0; i < 3; ++i) {
    if (bars[i]) bars[i]->fillAmount = Lerp(from_[i], to_[i], t);
  }
  gliding_ = t < 1;
}

void swipejhaz::MoveLeft() {
  if (!canMove || currentIndex >= Iterations - 1) return;
  StartCoroutine(Move(1));
}

void swipejhaz::MoveRight() {
  if (!canMove || currentIndex <= 0) return;
  StartCoroutine(Move(-1));
}

Sequence swipejhaz::Move(int step) {
  canMove = false;
  TweenHandle slide;
  if (buttonPanel) {
    Transform& strip = buttonPanel->transform();
    slide = Tween::LocalMove(strip, strip.localPosition() - Vec3{kCardStep * float(step), 0, 0},
                             kMoveSeconds);
  }
  auto* source = gameObject()->GetComponent<AudioSource>();
  if (source && moveSound) source->PlayOneShot(moveSound);
  co_await WaitForSeconds{kMoveSeconds};
  slide.Kill(true);
  canMove = true;
  const int previous = currentIndex;
  currentIndex += step;
  aircraftIndex = currentIndex;
  ShowStatistics(previous);
}

void swipejhaz::ShowStatistics(int previous) {
  const int c = currentIndex;
  const std::vector<float>* values[3] = {&Engine, &TopSpeed, &Armour};
  for (int i = 0; i < 3; ++i) {
    from_[i] = ValueAt(*values[i], previous);
    to_[i] = ValueAt(*values[i], c);
  }
  glideStart_ = Time::time();
  gliding_ = true;
  for (int i = 0; i < int(CoinsBuyImages.size()); ++i) {
    SetShown(CoinsBuyImages[size_t(i)], i == c && c != 0 && !Bought(c));
  }
  for (int i = 0; i < int(CarNames.size()); ++i) SetShown(CarNames[size_t(i)], i == c);
  const bool forSale = c != 0 && !Bought(c);
  if (forSale && coins_Button) {
    const auto& children = coins_Button->transform().children();
    Text* price = children.empty() ? nullptr : children[0]->gameObject().GetComponent<Text>();
    if (price && c < int(TotalCoins.size())) price->text = TotalCoins[size_t(c)];
  }
  SetShown(coins_Button, forSale);
  SetShown(StartLevel_button, !forSale);
}

void swipejhaz::BuyCars() {
  if (currentIndex < 0 || currentIndex >= int(TotalCoins.size())) return;
  const std::string& text = TotalCoins[size_t(currentIndex)];
  int price = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), price);
  if (fault != std::errc{} || end != text.data() + text.size() || price < 0) {
    Log::Line("showroom car " + std::to_string(currentIndex) + ": price \"" + text +
              "\" is not a number of coins; not for sale");
    return;
  }
  const int coins = Settings::Get(SettingsKeys::GetCoins);
  if (coins < price) return;
  // The coins and the car are stored in one write: never one without the other.
  Settings::SetAll(
      {{SettingsKeys::GetCoins.name, coins - price}, {SettingsKeys::Cars(currentIndex), 1}});
  ShowUnlockedLook(int(CoinsBuyImages.size()));
}

void swipejhaz::Unlock3Cars() {
  Settings::SetAll({{SettingsKeys::Cars(0), 1},
                    {SettingsKeys::Cars(1), 1},
                    {SettingsKeys::Cars(2), 1},
                    {SettingsKeys::Cars(3), 1}});
  ShowUnlockedLook(4);
}

void swipejhaz::ShowUnlockedLook(int badges) {
  SetShown(coins_Button, false);
  SetShown(StartLevel_button, true);
  for (int i = 0; i < badges && i < int(CoinsBuyImages.size()); ++i) {
    SetShown(CoinsBuyImages[size_t(i)], false);
  }
  StartCoroutine(ShowUnlocked());
}

Sequence swipejhaz::ShowUnlocked() {
  SetShown(NewCarsUnlocked, true);
  co_await WaitForSeconds{kBannerSeconds};
  SetShown(NewCarsUnlocked, false);
  co_await WaitForSeconds{kLockFlagSeconds - kBannerSeconds};
  Settings::Set(SettingsKeys::locked, 0);
}

void swipejhaz::SwipeEnded(std::string_view direction) {
  if (direction == "Right") {
    MoveRight();
  } else if (direction == "Left") {
    MoveLeft();
  }
}

void swipejhaz::OnPointer(PointerEventType type, const PointerEvent& event) {
  if (type != PointerEventType::EndDrag) return;
  const Vec2 moved = event.position - event.pressPosition;
  // Sideways more than up or down: a swipe.
  if (std::abs(moved.x) <= std::abs(moved.y)) return;
  SwipeEnded(moved.x > 0 ? "Right" : "Left");
}
