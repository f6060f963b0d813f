/*
 * Checks the drawing order of dialogs, cursors and fixed controls without rendering anything.
 * SetUp brings a battle past its opening, a test opens what it needs, and DrawsAbove compares the
 * canvas layer and effective z that nodes report from their place in the tree. The last test also
 * makes sure that lifting the cursors onto their own layer does not shift them away from the lawn.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/CanvasItem.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle.h"
#include "tests/game/BattleScene/BattleSceneFixture.h"

namespace {

// What draws over what in the battle scene, read from the tree: canvas layer first, then z.
class BattleLayeringTest : public BattleSceneFixture {
protected:
    void SetUp() override {
        StartBattle(MakeBattle());
        SkipOpening();
    }
    // The layer decides first and z matters only within one layer: layer 2 with z 0 is above layer
    // 1 with z 100. Equal layer and equal z give false, so the tests demand a strict order and do
    // not lean on tree order.
    static bool DrawsAbove(const engine::CanvasItem& over, const engine::CanvasItem& under) {
        if (over.GetCanvasLayerIndex() != under.GetCanvasLayerIndex())
            return over.GetCanvasLayerIndex() > under.GetCanvasLayerIndex();
        return over.GetEffectiveZ() > under.GetEffectiveZ();
    }
};

TEST_F(BattleLayeringTest, ThePauseMenuDrawsAboveEveryBattleControlAndCursor) {
    tree.GetScenes().Register(BattleControl::kMenuDialogScene,
                              [] { return std::make_unique<MenuDialogBattle>(); });
    Control()->MenuButtonPressed();
    auto* menu = Control()->dialogLayer->FindChild("MenuDialogBattle");
    ASSERT_NE(menu, nullptr);
    // The cast is to a reference, so a menu that is no canvas item throws and fails the test
    // instead of yielding null.
    const auto& dialog = dynamic_cast<const engine::CanvasItem&>(*menu);
    EXPECT_TRUE(DrawsAbove(dialog, *Control()->seedBank));
    EXPECT_TRUE(DrawsAbove(dialog, *Control()->menuButton));
    EXPECT_TRUE(DrawsAbove(dialog, *Level()->flagMeter));
    EXPECT_TRUE(DrawsAbove(dialog, *Control()->plantControl->mowerNode[0]));
}

TEST_F(BattleLayeringTest, TheDefeatDialogDrawsAboveTheBankAndTheCursors) {
    // A bare Control brings no layering of its own, so the order tested comes from the layer
    // BattleFail puts it in.
    tree.GetScenes().Register(BattleControl::kFailDialogScene,
                              [] { return std::make_unique<engine::Control>(); });
    Control()->BattleFail();
    const engine::CanvasItem* dialog = nullptr;
    Control()->frontUILayer->ForEachChild([&dialog](engine::Node* child) {
        dialog = dynamic_cast<const engine::CanvasItem*>(child);
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(DrawsAbove(*dialog, *Control()->seedBank));
    EXPECT_TRUE(DrawsAbove(*dialog, *Control()->plantControl->mowerNode[0]));
}

TEST_F(BattleLayeringTest, CursorsDrawAboveTheSeedBankWhereTheLawnIs) {
    PlantCursor& cursor = *Control()->plantControl->mowerNode[0];
    EXPECT_TRUE(DrawsAbove(cursor, *Control()->seedBank));
    EXPECT_TRUE(DrawsAbove(cursor, *Control()->menuButton));
    // Its layer follows the camera: on screen it stands where its world place is.
    const engine::Vector2 cell = Battle().GetCellPos(engine::Vector2i{0, 0});
    cursor.SetGlobalPosition(cell);
    EXPECT_EQ(cursor.GetGlobalPosition(), cell);
    EXPECT_TRUE(Control()->plantControl->cursorLayer->IsFollowingViewport());
    // The layer's own transform and the tree's canvas transform must send the cell to the same
    // screen point; otherwise the cursor would be drawn beside the cell it marks once the camera
    // is away from the origin.
    EXPECT_EQ(Control()
                  ->plantControl->cursorLayer->GetCanvasTransform(tree.GetCanvasTransform())
                  .Xform(cell),
              tree.GetCanvasTransform().Xform(cell));
}

}  // namespace
