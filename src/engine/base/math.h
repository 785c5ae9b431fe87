// Vectors, rotations, colours and rectangles. Space is left-handed: +x right, +y up, +z away from the camera.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace pluck {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Angles are degrees throughout. Euler angles apply z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Exactly 0 for rotations that differ only by rounding.
float AngleBetween(Quat a, Quat b);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

constexpr float Clamp01(float value) {
  return value < 0 ? 0 : (value > 1 ? 1 : value);
}

// Unclamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color operator+(Color c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
  constexpr Color operator-(Color c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
  constexpr Color operator*(Color c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
  constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
  Vec2 Min, Max;

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  bool Overlaps(const Rect& r) const {
    return Min.x < r.Max.x && r.Min.x < Max.x && Min.y < r.Max.y && r.Min.y < Max.y;
  }
  bool operator==(const Rect&) const = default;
};

// Distances inwards from the four sides of a rectangle.
struct Insets {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  static constexpr Insets All(float d) { return {d, d, d, d}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
};

struct Ray {
  Vec3 Origin;
  Vec3 Direction;  // Unit length.

  Vec3 At(float distance) const { return Origin + Direction * distance; }
};

}  // namespace pluck
