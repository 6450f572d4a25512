#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button;
class RectTransform;
class World;

/// Keyboard and gamepad focus over the buttons a pointer could press now: active, enabled,
/// interactable and not covered by anything else (inside a scroll view, covered only by the
/// view's own edges). The arrows and the D-pad move the focus to the nearest such button in
/// that direction (scrolling a list to bring it in), Enter, Space and A press it as a click
/// would, Escape and B raise `onBack`. The first of these keys only shows where the focus is.
/// The gamepad is read past a panel that holds the input (`Input::SetPanelFocus`): over a
/// race's panels the focus is the gamepad's way to their buttons.
class FocusNavigator final : public Behaviour {
 public:
  /// A direction of travel on the screen.
  enum class Move { Up, Down, Left, Right };

  /// The screen's way back (Escape, the gamepad's B).
  UiEvent<> onBack;
  /// A frame drawn around the focused button, on a canvas without a scaler (one unit is one
  /// pixel); hidden while nothing is focused.
  Handle<RectTransform> marker;
  /// Pixels the marker stands out around the button.
  float markerMargin = 8;
  /// While this answers false the focus is hidden and takes no presses (in a race the d-pad and
  /// A ride until a panel waits for a choice). Empty: always at work.
  std::function<bool()> activeWhile;

  /// The focused button; null before the first key or while no button can take it.
  Button* Focused() const;
  /// True once a key has shown the focus.
  bool FocusShown() const { return shown_; }

  /// Moves the focus one step (shows it first when hidden).
  void Navigate(Move move);
  /// Presses the focused button as a click would (shows the focus first when hidden).
  void Submit();

  /// The buttons the focus may take now, in no particular order.
  static std::vector<Button*> Candidates(const World& world);
  /// The button's centre on the screen, pixels (y down).
  static Vec2 ScreenCentre(const Button& button);
  /// The candidate nearest to `from` in direction `move`, favouring ones straight ahead; null
  /// when none lies that way.
  static Button* NearestInDirection(const std::vector<Button*>& candidates, const Button* from,
                                    Vec2 fromPosition, Move move);

  void Update() override;
  void LateUpdate() override;

 private:
  /// The focused button if it can still take the focus, else the one nearest to where it was.
  Button* Settle(const std::vector<Button*>& candidates);
  void Focus(Button* button);
  void PlaceMarker();
  bool PadPressed(int button);

  Handle<Button> focused_;
  Vec2 lastPosition_;
  bool hasLastPosition_ = false;
  bool shown_ = false;
  std::array<bool, 32> padHeld_{};
};

}  // namespace engine
