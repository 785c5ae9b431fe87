/*
 * Runs the difficulty program as a child process in both of its modes. The table that measure
 * prints is passed on to draw, so the test also fails when the two disagree about the format.
 */
#include <gmock/gmock.h>

#include "support/child_process.h"

namespace pluck {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

TEST(DifficultySlowTest, MeasuresLevelsAndDailyStagesAndDrawsItsOwnTable) {
  const std::string program = BuiltProgram("pluck-difficulty");
  ChildProcess measure({program, "measure", "--seeds", "2", "1", "14", "A1"});
  ASSERT_EQ(measure.Wait(), 0) << measure.Errors();
  const std::string table = measure.Output();
  for (const std::string name : {"1", "14", "A1"}) {
    EXPECT_THAT(table, ContainsRegex("\n" + name + "\t[^\t]+\t0\t[0-9]+\t[0-9]+\t2\t2\t[1-9]"));
  }

  ChildProcess draw({program, "draw"}, table);
  ASSERT_EQ(draw.Wait(), 0) << draw.Errors();
  EXPECT_THAT(draw.Output(), HasSubstr("</svg>"));

  // An unknown level has to end in exit status 1 and be named in the message.
  ChildProcess backwards({program, "measure", "9-3"});
  EXPECT_EQ(backwards.Wait(), 1);
  EXPECT_THAT(backwards.Errors(), HasSubstr("There is no '9-3'"));
}

}  // namespace
}  // namespace pluck
