#pragma once
// A picture of a node: the node and its children drawn once, as the screen would show them,
// into a texture of the design size.

#include "engine/graphics/Geometry.h"

namespace engine {

class Node;
class Texture;

/// The node drawn into a new texture of `size` design points (handed to the release pool).
/// Without a renderer (nothing is drawn here) the picture is transparent.
Texture* snapshotNode(Node& node, Size size);

}  // namespace engine
