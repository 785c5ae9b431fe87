// A bundle on one tray: its coins, its power-ups one after another, and its unlimited lives.
#pragma once

#include "economy/shop/bundles/titled_bundle_buy_item.h"

namespace Vaskel {

class ContextBundleBuyItem : public TitledBundleBuyItem {
 public:
  // The large tiles that the widget has room for. With both, the power-ups stand in columns between them.
  struct Template {
    bool Coins = false;
    bool InfiniteLife = false;
  };

  // A new widget of the template and size that suit the bundle. It is yet to be set up.
  static ContextBundleBuyItem& AddFor(Node& parent, std::string name, const Bundle& bundle);

  explicit ContextBundleBuyItem(Template slots)
      : _slots(slots), _constrainGridDimension(slots.Coins && slots.InfiniteLife) {}

  // The tiles come one a frame, and the button works once they are all there.
  void Setup(const Bundle& bundle, Action onPurchased) override;

 protected:
  void OnBuild() override;

 private:
  Task<> Deal(const Bundle* bundle, Action onPurchased);
  // Returns the size of a cell.
  float MakeGrid(int powerUps);

  Template _slots;
  bool _constrainGridDimension;
  float _adjustGridCellSizes = 1;
  Node* _verticalTallsContainer = nullptr;
  Node* _gridHolder = nullptr;
  Task<> _dealing;
};

}  // namespace Vaskel
