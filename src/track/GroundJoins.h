#pragma once

#include <vector>

namespace engine {
class GameObject;
}

// Where one piece of a track's ground ends at the very point the next one starts (inside a
// segment or from one segment to the next), the two blend their colours over a few metres, so
// grass, dirt, street, wood and metal meet without a step. Pieces with a gap between them, or
// of the same look, are left as they are.
void BlendGroundJoins(const std::vector<engine::GameObject*>& segments);
