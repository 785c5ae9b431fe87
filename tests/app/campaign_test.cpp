// The promises that docs/content.md makes of the shipped levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/content_loader.h"
#include "board/blueprint/shape_blueprint.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/symbols/symbols_db_scriptable_object.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "support/engine_test.h"

namespace Vaskel {
namespace {

using Stage = LevelStageConfiguration;

// Loads the real shipped content and checks the campaign as a whole: its size and shapes, how hard
// levels and obstacles are introduced, and its symbols. The test framework builds a new fixture
// for each test, so each loads the configuration afresh.
class ShippedCampaign : public testing::Test {
 protected:
  const std::unique_ptr<GameConfiguration> _config = LoadGameConfiguration(ShippedAssets());
  // Refers into _config, which must therefore be declared, and so initialised, first.
  const std::vector<LevelData>& _levels = _config->LevelsDB->Levels;
};

TEST_F(ShippedCampaign, HasItsLevelsItsShapesAndOneHardLevelInFive) {
  EXPECT_EQ(_levels.size(), 130);
  EXPECT_EQ(_config->LevelsDB->FixedLevels, 20);
  // Holds addresses, so a shape used by several stages counts once.
  std::set<const ShapeBlueprint*> shapes;
  for (const LevelData& level : _levels) {
    EXPECT_LE(level.Stages.size(), 3);
    for (const Stage& stage : level.Stages) shapes.insert(stage.Shape);
  }
  EXPECT_GE(shapes.size(), 70);

  const auto firstHard = std::ranges::find_if(_levels, &LevelData::HardLevel);
  // Adding 1 turns an index into a level number: index 14 is level 15.
  EXPECT_EQ(firstHard - _levels.begin() + 1, 15);
  // From level 15 to 130 there are 116 levels; 116 / 5 gives 23, so 21 to 25 hard ones pass.
  EXPECT_NEAR(std::ranges::count_if(_levels, &LevelData::HardLevel), (_levels.end() - firstHard) / 5, 2);
}

TEST_F(ShippedCampaign, EachObstacleIsFirstMetAloneInTheFirstStageOfItsLevel) {
  const std::pair<int, int (*)(const Stage&)> debuts[] = {
      {14, [](const Stage& stage) { return stage.ChainX1 + stage.ChainX2; }},
      {33, [](const Stage& stage) { return stage.StickyPairs; }},
      {40, [](const Stage& stage) { return stage.Ice; }},
  };
  // The count doubles as the predicate: any number but 0 means that the stage has the obstacle.
  for (const auto& [levelNumber, countIn] : debuts) {
    const auto first = std::ranges::find_if(
        _levels, [&](const LevelData& level) { return std::ranges::any_of(level.Stages, countIn); });
    // An assertion that stops the test, because with no such level `first` would be the end and
    // couldn't be dereferenced below.
    ASSERT_EQ(first - _levels.begin() + 1, levelNumber);
    const Stage& stage = first->Stages.front();
    EXPECT_GE(countIn(stage), 4) << levelNumber;
    // The sum over all obstacles equals this one's count only if the others are 0. Four sticky
    // pairs with two ice would give 4 against 6.
    EXPECT_EQ(countIn(stage), stage.ChainX1 + stage.ChainX2 + stage.StickyPairs + stage.Ice) << levelNumber;
  }
}

TEST_F(ShippedCampaign, DealsEightySymbolsOfFourSkinsAndTheFirstTenLevelsBare) {
  std::set<const SymbolScriptableObject*> symbols;
  for (int index = 0; index < std::ssize(_levels); ++index) {
    const SymbolsDBSet& set = _config->SymbolsDB->GetSet(index);
    symbols.insert(set.SymbolsSet.begin(), set.SymbolsSet.end());
    // Checked both ways: levels 1 to 10 must have all their symbols bare, and from level 11 on the
    // two collections must differ.
    EXPECT_EQ(set.BareSymbols == set.SymbolsSet, index < 10) << index;
  }
  EXPECT_GE(symbols.size(), 80);
  for (const SymbolScriptableObject* symbol : symbols) EXPECT_EQ(symbol->SkinCount(), 4) << symbol->Name;
}

}  // namespace
}  // namespace Vaskel
