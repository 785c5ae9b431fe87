// A carousel that slides its visible pages in from the right, one after another, for ever.
#pragma once

#include <optional>
#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Vaskel {

// The pages are children of its node, which should clip them.
class IdleHorizontalPresenter : public Component {
 public:
  explicit IdleHorizontalPresenter(std::vector<Node*> holders, Seconds rotateDuration = 0.4s,
                                   Seconds delay = 1s)
      : _holders(std::move(holders)), _rotateDuration(rotateDuration), _delay(delay) {}

  // Starts over with the pages that are active now.
  void Setup();

 private:
  void OnUpdate() override;
  Task<> LineUpPages();
  void Slide(Node& page, float to) const;

  std::vector<Node*> _holders;
  std::vector<Node*> _activeHolders;
  Seconds _rotateDuration;
  Seconds _delay;
  Seconds _delayLeft{};
  // Empty while the carousel stands still.
  std::optional<std::size_t> _currentIndex;
  float _width = 0;
  Task<> _lineUp;
};

}  // namespace Vaskel
