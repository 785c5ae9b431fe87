/*
 * Checks labels and the text layout beneath them: reading markup, shrinking and wrapping to a box,
 * finding links, shaping letters and following the language. Labels made by AddLabel also serve as
 * rulers, their preferred sizes giving the widths and heights that other texts are measured
 * against. Tests that need exact letter sizes and places arrange a TextLayout directly.
 */
#include "engine/ui/label.h"

#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

class LabelTest : public EngineTest {
 protected:
  static Label& AddLabel(std::string text, Vec2 size = {}, const TextStyle& style = {}) {
    return Root().AddChild<Label>("Label", Centered({}, size), style, std::move(text));
  }

  // The rectangle round the letters' cells.
  static Rect BoundsOf(const TextLayout& layout) {
    Rect bounds = layout.Pieces().at(0).Cell;
    for (const auto& piece : layout.Pieces())
      bounds = {glm::min(bounds.Min, piece.Cell.Min), glm::max(bounds.Max, piece.Cell.Max)};
    return bounds;
  }
};

TEST_F(LabelTest, ReadsTagsAndLeavesWhatIsNoneAsText) {
  // Well-formed tags vanish, while those with an unusable value stay as letters. An icon adds no
  // letter to the plain text, and closing tags with nothing to close are dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#FF0000>a</color><size=120%>é</size><u><link=\"x\">c</link></u><sprite=icons/coin>", "aéc"},
      {"I <3 you > all <", "I <3 you > all <"},
      {"<color=red><size=-5%><sprite=nothing>", "<color=red><size=-5%><sprite=nothing>"},
      {"</color></size>a", "a"}};
  for (const auto& [markup, plain] : cases) EXPECT_EQ(AddLabel(markup).PlainText(), plain);

  Label& typed = AddLabel("<u>me");
  const float asMarkup = typed.PreferredSize().x;
  typed.SetRichText(false);
  EXPECT_EQ(typed.PlainText(), "<u>me");
  EXPECT_GT(typed.PreferredSize().x, asMarkup);
  // Each stray byte becomes one U+FFFD: C3, which the bracket cuts off, then FF, E2 and 82.
  EXPECT_EQ(RichText::Literal("a\xC3(\xFF\xE2\x82").Letters, U"a\uFFFD(\uFFFD\uFFFD\uFFFD");
}

TEST_F(LabelTest, ShrinksToItsBoxAndAligns) {
  TextLayout layout(RichText::Parse("Continue"), TextStyle{}.Aligned(TextAlign::Right));
  const Vec2 preferred = layout.PreferredSize(0);
  layout.Arrange(preferred);
  EXPECT_EQ(layout.Pieces().at(0).Size, 48);
  layout.Arrange({1000, 100});
  // The box is centred on 0, so the right edge of a width of 1000 lies at 500.
  EXPECT_NEAR(BoundsOf(layout).Max.x, 500, 0.01f);
  layout.Arrange({preferred.x / 2, 100});
  // Half the width halves the size, from 48 to 24, and that still counts as fitting.
  EXPECT_NEAR(layout.Pieces().at(0).Size, 24, 0.01f);
  EXPECT_FALSE(layout.IsClipped());
  // A quarter of the width is too little: the text still spans the box exactly, but the layout
  // reports it as clipped.
  layout.Arrange({preferred.x / 4, 100});
  EXPECT_NEAR(BoundsOf(layout).Size().x, preferred.x / 4, 0.01f);
  EXPECT_TRUE(layout.IsClipped());
}

TEST_F(LabelTest, WrapsBetweenWordsBeforeItShrinks) {
  const float word = AddLabel("word").PreferredSize().x;
  const float twoLines = AddLabel("word\nword").PreferredSize().y;
  TextLayout layout(RichText::Parse("word word word word"), TextStyle{}.Wrapped());
  // Two words go on a line, and the preferred width is that of the widest line rather than the
  // limit given.
  EXPECT_EQ(layout.PreferredSize(word * 2.5f), Vec2(AddLabel("word word").PreferredSize().x, twoLines));
  layout.Arrange({word * 2.5f, twoLines});
  EXPECT_EQ(layout.Pieces().at(0).Size, 48);

  // Four lines at full size; two at the best size that fits.
  layout.Arrange({word * 1.8f, twoLines});
  EXPECT_NEAR(BoundsOf(layout).Size().x, word * 1.8f, 1);
  // Piece 9 begins the second line: eight letters and the space between the words come before it,
  // and the space at the break has no piece.
  EXPECT_EQ(layout.Pieces().at(8 + 1).Origin.x, layout.Pieces().at(0).Origin.x);

  EXPECT_EQ(AddLabel("word !", {word, 500}, TextStyle{}.Wrapped()).PreferredSize().y, 48);
}

TEST_F(LabelTest, FindsLinksOnEitherLineWhateverThePivot) {
  Label& label = AddLabel("<link=terms>Terms</link>\nand and <link=\"https://a.b/c?d=e\">Policy</link>");
  // With the pivot at the bottom left, the box runs from 0, 0 to 600, 200. The first line lies
  // above the middle height of 100 and the second below it.
  label.GetNode().Place(Centered({}, {600, 200}).WithPivot(Anchor::BottomLeft));
  EXPECT_EQ(label.LinkAt({300, 130}), "terms");
  EXPECT_EQ(label.LinkAt({400, 70}), "https://a.b/c?d=e");
  // On the plain words before the second link; the next point is above both lines.
  EXPECT_EQ(label.LinkAt({200, 70}), std::nullopt);
  EXPECT_EQ(label.LinkAt({300, 190}), std::nullopt);
}

TEST_F(LabelTest, HasTheLettersOfEuropeAndReportsOthers) {
  constexpr const char* kAlphabets =
      "àâæçéèêëîïôœùûüÿ äöß ñ¿¡áíóú ìò ĳ ãõ ąćęłńśźż őű ăâîșțşţ čďěňřšťůýž đ ĐŁŐŰȘȚŘŮ «»„“’…€·"
      "αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊΑΩ абвгдежзийклмнопрстуфхцчшщъьюяѝђјљњћџЖЯ";
  // IsClipped also reports a letter the fonts do not have, as the Thai one at the end shows.
  for (const Typeface face : {Typeface::Display, Typeface::Body})
    EXPECT_FALSE(AddLabel(kAlphabets, {}, {.Face = face}).IsClipped());
  EXPECT_TRUE(AddLabel("ก").IsClipped());
}

TEST_F(LabelTest, SetsRightToLeftRunsBackwards) {
  std::vector<std::size_t> letters;
  for (const ShapedGlyph& glyph : ShippedAssets().Fonts.Shape(U"a \u05D0\u05D1\u05D2", Typeface::Body))
    letters.push_back(glyph.Letter);
  // Glyphs come from left to right as drawn, so the Hebrew letters at 2, 3 and 4 appear last one
  // first.
  EXPECT_EQ(letters, (std::vector<std::size_t>{0, 1, 4, 3, 2}));
}

TEST_F(LabelTest, FollowsTheLanguageUntilItIsGivenAText) {
  Label& label = AddLabel("");
  label.SetTerm("Start/Loading");
  const float english = label.PreferredSize().x;
  Localization::Current().SetLanguage("de");
  EXPECT_EQ(label.Text(), Translate("Start/Loading"));
  EXPECT_NE(label.PreferredSize().x, english);
  // A text given directly takes the place of the term, so the change to French no longer reaches
  // the label.
  label.SetText("mine");
  Localization::Current().SetLanguage("fr");
  EXPECT_EQ(label.Text(), "mine");
}

}  // namespace
}  // namespace pluck
