// Small helpers for times, texts and nodes that every feature uses.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace pluck {
class Camera;
class Canvas;
class Node;
}  // namespace pluck

namespace Vaskel::inline Tools::Extentions {

// The two largest units: "01d 05h", "02h 30m", "04:59". Whole minutes are "30m" unless `activeDuration` says
// that the time is counting down.
std::string FormatTime(std::chrono::duration<double> duration, bool activeDuration);
// Exactly "00:01:30.000".
std::optional<std::chrono::milliseconds> TryParseDuration(std::string_view text);
// "0:1:30", with one or two digits each.
std::optional<std::chrono::seconds> TryParseDurationInt(std::string_view text);

// The children go at the end of the frame.
void DestroyChildren(const Node& parent, std::initializer_list<const Node*> except = {});
void SetLayerRecursively(Node& node, int layer);
// The layer of a mask with one bit set.
int GetLayer(std::uint32_t mask);
// The world point on the canvas that covers `worldPoint` as `worldCamera` shows it.
Vec3 GetCanvasPosition(Vec3 worldPoint, const Camera& worldCamera, const Canvas& canvas);

// In lower case, without blanks and underscores.
std::string FlattenText(std::string_view text);

}  // namespace Vaskel::inline Tools::Extentions
