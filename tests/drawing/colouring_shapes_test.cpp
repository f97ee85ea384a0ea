// The figures of the colouring book: the word's figure from the level's pack and the scene's others, made
// hidden with their drawing contents; one shown at a time, each keeping its colours when another is shown;
// a figure cleared; and a second visit that starts clean.
#include "colouring_book.h"

namespace starpath {
namespace {

class ColouringShapes : public ColouringBook {
 protected:
  void Fill(int figure, std::string_view name, Color colour) {
    Part(figure, name).SetColor(colour);
    DrawGameManager::CurrentContents()->shapePartsColors[std::string(name)] = colour;
    DrawGameManager::CurrentContents()->Object()->Get<History>()->AddToPool(
        {History::EType::Color, Part(figure, name).Object(), colour, 0});
    stage.Wait(2);
  }
};

TEST_F(ColouringShapes, TheWordsFigureAndTheScenesAreMadeWithTheirContentsAndTheFirstIsShown) {
  Visit();
  ASSERT_EQ(Named("container")->Children().size(), 2u);
  EXPECT_EQ(Figure(0)->name, "owl");
  EXPECT_EQ(Figure(1)->name, "Kite");
  EXPECT_TRUE(Figure(0)->IsActive());
  EXPECT_FALSE(Figure(1)->IsActive());
  ASSERT_EQ(Area::shapesDrawingContents.size(), 2u);
  const ObjectRef contents = Area::shapesDrawingContents[0]->Object();
  EXPECT_EQ(contents->name, "owl Contents");
  EXPECT_EQ(contents->layer, "MiddleCamera");
  EXPECT_EQ(contents->Parent(), Named("area"));
  EXPECT_TRUE(contents->IsActive());
  EXPECT_EQ(Area::shapesDrawingContents[0]->shapePartsSortingOrder.at("wing"), 3);
  EXPECT_FALSE(Named<Button>("undo").interactable);
  // The finish opens once the title has been heard.
  EXPECT_FALSE(Named<Button>("finish").interactable);
  stage.Wait(1.1f);
  EXPECT_TRUE(Named<Button>("finish").interactable);
}

TEST_F(ColouringShapes, WithoutItsTitleTheFinishOpensAtOnceAndSaysWhy) {
  LoadPack(/*withTitle=*/false);
  Visit();
  stage.Step();
  EXPECT_TRUE(Named<Button>("finish").interactable);
  EXPECT_EQ(stage.log.TakeErrors("There is no title clip"), 1);
}

TEST_F(ColouringShapes, EachFigureKeepsItsColoursWhileAnotherIsShownAndTheOrderGoesRound) {
  Visit();
  Fill(0, "ear", {1, 0, 0, 1});
  manager().NextShape();
  EXPECT_FALSE(Figure(0)->IsActive());
  EXPECT_TRUE(Figure(1)->IsActive());
  EXPECT_FALSE(Named<Button>("undo").interactable);  // The kite's own history is empty.
  manager().NextShape();                             // Past the last, to the first.
  EXPECT_TRUE(Figure(0)->IsActive());
  EXPECT_TRUE(Named<Button>("undo").interactable);
  EXPECT_TRUE(ShapePart::SameColor(Part(0, "ear").targetColor, {1, 0, 0, 1}));
  manager().PreviousShape();  // Before the first, to the last.
  EXPECT_TRUE(Figure(1)->IsActive());
}

TEST_F(ColouringShapes, ClearingAFigureWhitensItsPartsForgetsItsStrokesAndItsHistory) {
  Visit();
  Fill(0, "ear", {0, 0, 1, 1});
  Named<SpriteRenderer>("ear").sortingOrder = 9;
  const ObjectRef stroke = SceneObject::Create("Line", DrawGameManager::CurrentContents()->Object());
  DrawGameManager::CurrentContents()->currentSortingOrder = 4;
  manager().CleanCurrentShapeScreen();
  stage.Step();
  EXPECT_FALSE(stroke);
  EXPECT_EQ(Named<SpriteRenderer>("ear").color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(Named<SpriteRenderer>("ear").sortingOrder, 2);
  EXPECT_EQ(DrawGameManager::CurrentContents()->currentSortingOrder, 0);
  EXPECT_EQ(DrawGameManager::CurrentContents()->Object()->Get<History>()->GetPoolSize(), 0);
  EXPECT_FALSE(Named<Button>("undo").interactable);
  EXPECT_FALSE(Named<Button>("redo").interactable);
}

TEST_F(ColouringShapes, ASecondVisitStartsCleanAndASecondManagerOfShapesRemovesItself) {
  Visit();
  Fill(0, "ear", {0, 1, 0, 1});
  stage.Set(R"({"name": "elsewhere"})");
  stage.Step();
  EXPECT_TRUE(Area::shapesDrawingContents.empty());
  EXPECT_FALSE(ShapesManager::instance);

  Visit();
  EXPECT_TRUE(ShapePart::SameColor(Part(0, "ear").targetColor, {1, 1, 1, 1}));
  SceneObject::Create("another")->Add<ShapesManager>();
  stage.Step();
  EXPECT_FALSE(SceneObject::Find("another"));
  EXPECT_EQ(ShapesManager::instance.Get(), &Named<ShapesManager>("shapes"));
}

}  // namespace
}  // namespace starpath
