// The authoring scene: a blueprint's preview, and a camera that a drag carries round it.
#pragma once

#include "board/blueprint/shape_blueprint.h"
#include "engine/scene/node.h"

namespace pluck {

// It begins with the view that the player first has of the shape.
void BuildPreviewScene(Node& root, const Vaskel::ShapeBlueprint& blueprint, bool showSurface);

}  // namespace pluck
