#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/PointerEvent.h"

namespace engine {
struct AudioClip;
class GameObject;
class UiImage;
}  // namespace engine

/// A showroom of cars swiped one card at a time, with its own coin balance ("GetCoins") and
/// its own record of bought cards ("Cars" + index). Nothing else in the game reads it.
class swipejhaz final : public engine::Behaviour, public engine::PointerHandler {
 public:
  /// Mirrors `currentIndex` of the showroom that moved last.
  static int aircraftIndex;

  engine::GameObject* buttonPanel = nullptr;  ///< the strip of cards, moved sideways
  engine::GameObject* Panel = nullptr;        ///< its children are the cards
  int currentIndex = 0;                       ///< the card on show, 0-based
  int Iterations = 0;                         ///< the number of cards, counted when enabled
  bool canMove = true;                        ///< false while a move plays
  // One value 0 to 1 per card.
  std::vector<float> Engine, TopSpeed, Armour;
  engine::UiImage* Engine_Bar = nullptr;
  engine::UiImage* TopSpeed_Bar = nullptr;
  engine::UiImage* Armour_Bar = nullptr;
  float timeToLerp = 0.5f;                          ///< seconds a bar takes to glide
  std::vector<std::string> TotalCoins;              ///< each card's price, decimal text
  std::vector<engine::GameObject*> CoinsBuyImages;  ///< one price badge per card
  engine::GameObject* coins_Button = nullptr;       ///< its first child holds the price text
  engine::GameObject* StartLevel_button = nullptr;
  std::vector<engine::GameObject*> CarNames;           ///< one name per card
  engine::GameObject* NewCarsUnlocked = nullptr;       ///< shown for a second after an unlock
  std::shared_ptr<const engine::AudioClip> moveSound;  ///< played on the object's source

  void OnEnable() override;
  /// The bars glide each physics step.
  void FixedUpdate() override;

  /// Next card (the strip moves left).
  void MoveLeft();
  /// Previous card (the strip moves right).
  void MoveRight();
  /// Buys the card on show with the showroom's coins.
  void BuyCars();
  /// Unlocks the cards 0 to 3.
  void Unlock3Cars();
  /// The end of a swipe: "Right" shows the previous card, "Left" the next.
  void SwipeEnded(std::string_view direction);

  bool HandlesDrag() const override { return true; }
  void OnPointer(engine::PointerEventType type, const engine::PointerEvent& event) override;

 private:
  engine::Sequence Move(int step);
  engine::Sequence ShowUnlocked();
  void ShowStatistics(int previous);
  void ShowUnlockedLook(int badges);

  // The glide: each bar's start and end fill, and when it started (game seconds).
  float from_[3] = {0, 0, 0};
  float to_[3] = {0, 0, 0};
  double glideStart_ = 0;
  bool gliding_ = false;
};
