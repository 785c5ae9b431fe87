// An artist's tool that writes what was rendered to a picture file.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/scene/component.h"
#include "platform/gles/screenshot.h"

namespace pluck {

enum class SaveTextureFileFormat { EXR, JPG, PNG, TGA };

class SaveRenderTexture : public Component {
 public:
  // Reads the pixels of something rendered, such as GlesRenderer::ReadPixels.
  using RenderTexture = std::function<Screenshot()>;
  static constexpr int kJpgQuality = 95;

  SaveRenderTexture(RenderTexture tex, std::filesystem::path path)
      : _tex(std::move(tex)), _path(std::move(path)) {}

  // Saves a JPG in the next frame.
  void RequestSave() { _save = true; }

  // The format's ending is added to `path`. They throw std::runtime_error when the file can't be written.
  static void SaveRenderTextureToFile(const RenderTexture& texture, const std::filesystem::path& path,
                                      SaveTextureFileFormat format, int jpgQuality = kJpgQuality);
  static void SaveTexture2DToFile(const Screenshot& texture, const std::filesystem::path& path,
                                  SaveTextureFileFormat format, int jpgQuality = kJpgQuality);

 private:
  void OnUpdate() override;

  RenderTexture _tex;
  std::filesystem::path _path;
  bool _save = false;
};

}  // namespace pluck
