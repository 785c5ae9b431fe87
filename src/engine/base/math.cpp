/*
 * Converts between Euler angles, axes and quaternions, steps points towards a target, and parses
 * colours.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pluck {

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  constexpr float kGimbalLock = 0.99999f;
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // With x near 90 degrees up or down, y and z turn about the same line and can't be told apart,
  // so z is given as 0 and y takes the whole turn.
  const Vec3 radians = std::abs(sinX) < kGimbalLock
                           ? Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                           : Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0);
  // Brings negative angles into range: -90 becomes 270, and 0 goes through 360 back to 0.
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = glm::normalize(forward);
  const Vec3 side = glm::cross(up, z);
  // The cross product vanishes when forward is parallel to up, and normalizing it would give NaN.
  const Vec3 x = glm::length(side) > 1e-5f ? glm::normalize(side) : kRight;
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const float dot = std::abs(glm::dot(a, b));
  return dot > 1 - 1e-6f ? 0 : glm::degrees(2 * std::acos(dot));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  return distance <= maxDistance ? to : Lerp(from, to, maxDistance / distance);
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // With alpha, the last byte is split off: "#FF000080" gives the colour FF0000 and an alpha of
  // 128 / 255, about 0.5.
  return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}  // namespace pluck
