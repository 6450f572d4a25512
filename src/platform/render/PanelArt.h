#pragma once

#include "platform/render/Painter.h"

namespace engine {

/// A raised button face: rounded, a darker base showing below, a light band along the top.
void DrawButton(Painter& painter, Rect box, Color face);
/// A ribbon banner with folded ends, for titles.
void DrawBanner(Painter& painter, Rect box, Color color);
/// A dark rounded panel with a lighter rim, for popups.
void DrawPanel(Painter& painter, Rect box, Color color);

}  // namespace engine
