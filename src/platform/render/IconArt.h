#pragma once

#include "platform/render/Painter.h"

namespace engine {

// Each draws one icon filling `box`. Coins, gems, stars, locks and fuel cans are coloured; the
// interface symbols (arrows, pause, play, ...) are white so a widget can tint them.

void DrawCoinIcon(Painter& painter, Rect box);
void DrawGemIcon(Painter& painter, Rect box);
/// A faceted star; `earned` false draws the grey empty one.
void DrawStarIcon(Painter& painter, Rect box, bool earned = true);
void DrawLockIcon(Painter& painter, Rect box);
void DrawFuelIcon(Painter& painter, Rect box);
void DrawFlagIcon(Painter& painter, Rect box);
void DrawClockIcon(Painter& painter, Rect box);
/// An arrow pointing right, or left when `left`.
void DrawArrowIcon(Painter& painter, Rect box, bool left);
void DrawPauseIcon(Painter& painter, Rect box);
void DrawPlayIcon(Painter& painter, Rect box);
void DrawRestartIcon(Painter& painter, Rect box);
void DrawHomeIcon(Painter& painter, Rect box);
void DrawSettingsIcon(Painter& painter, Rect box);
void DrawCloseIcon(Painter& painter, Rect box);
void DrawCheckIcon(Painter& painter, Rect box);
/// A speaker with sound waves, or crossed out when `on` is false.
void DrawSoundIcon(Painter& painter, Rect box, bool on);
void DrawVideoIcon(Painter& painter, Rect box);
void DrawShareIcon(Painter& painter, Rect box);

}  // namespace engine
