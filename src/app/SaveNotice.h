#pragma once

namespace engine {
class Painter;
}

/// Tells the player once, over any screen, that progress can't be saved ("Progress can't be
/// saved: ..."): a strip across the top for a few seconds from the first failed write.
void DrawSaveNotice(engine::Painter& painter);
