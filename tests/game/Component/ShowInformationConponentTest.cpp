/*
 * Checks the debug read-out attached to a character: when it and its bars are visible, what its
 * hit point labels say, and that its text stays readable on a flipped owner. The tests change the
 * global switch, hpShow or the character, call Step, and then read the component, which picks up
 * changes on a step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Component/Every/ShowInformationConponent/ShowInformationConponent.h"
#include "game/Global/Global.h"
#include "tests/game/Component/ComponentFixture.h"

namespace {

using ARMORTYPE = ArmorConfig::ARMORTYPE;

class ShowInformationConponentTest : public ComponentFixture {
protected:
    // A zombie wearing a hat under a helmet and holding a door.
    TestZombie* AddArmouredZombie() {
        auto zombie = std::make_unique<TestZombie>("Armoured", 270.0f);
        // Two BODY armours and one FRONT armour, so the test can tell which body armour the single
        // body bar follows.
        zombie->config = MakePreset(270.0f, {},
                                    {MakeArmor("Cone", ARMORTYPE::BODY, 370.0f),
                                     MakeArmor("Helmet", ARMORTYPE::BODY, 200.0f),
                                     MakeArmor("Screendoor", ARMORTYPE::FRONT, 1100.0f)});
        return characterNode->AddChild(std::move(zombie));
    }
};

TEST_F(ShowInformationConponentTest, ShownOnlyWithTheDebugSwitchAndItsBarsOnlyWithHpShow) {
    TestZombie* zombie = AddArmouredZombie();
    auto* info = zombie->CreateChild<ShowInformationConponent>();
    info->hpShow = true;
    Step();
    EXPECT_FALSE(info->IsVisible()) << "debugShowInformation is off";

    Global::Get().debugShowInformation = true;
    Step();
    EXPECT_TRUE(info->IsVisible());
    EXPECT_TRUE(info->GetHpProgressBar()->IsVisible());
    EXPECT_EQ(info->GetHpLabel()->GetText(), "270/270");
    EXPECT_EQ(info->GetArmorHpLabel()->GetText(), "200/200") << "the last body armour";
    EXPECT_EQ(info->GetFrontArmorHpLabel()->GetText(), "1100/1100");

    // The door, then the hat, then half a helmet's worth.
    zombie->instance->HpDecrease(1100.0f + 370.0f + 50.5f);
    Step();
    EXPECT_FALSE(info->GetFrontArmorHpProgressBar()->IsVisible()) << "no front armour left";
    // Of the 1520.5 damage, 1100 uses up the door and 370 the cone; the remaining 50.5 takes the
    // helmet from 200 to 149.5.
    EXPECT_EQ(info->GetArmorHpLabel()->GetText(), "149.5/200");
    EXPECT_DOUBLE_EQ(info->GetArmorHpProgressBar()->GetValue(), 149.5);

    // hpShow hides the bars while the component itself stays visible; the debug switch hides the
    // component.
    info->hpShow = false;
    Step();
    EXPECT_TRUE(info->IsVisible());
    EXPECT_FALSE(info->GetHpProgressBar()->IsVisible());
    EXPECT_FALSE(info->GetArmorHpProgressBar()->IsVisible());
    EXPECT_FALSE(info->GetFrontArmorHpProgressBar()->IsVisible());

    Global::Get().debugShowInformation = false;
    Step();
    EXPECT_FALSE(info->IsVisible());
}

TEST_F(ShowInformationConponentTest, TextReadsTheRightWayRoundOnAMirroredOwner) {
    Global::Get().debugShowInformation = true;
    for (float ownerScaleX : {1.0f, -1.0f}) {
        SCOPED_TRACE(ownerScaleX);
        auto* plant = Add<TestPlant>({400, 300}, "Plant");
        plant->SetScale({ownerScaleX, 1.0f});
        // A rotation has determinant 1, so it cannot change the sign checked below.
        plant->SetRotation(0.3f);
        auto* info = plant->CreateChild<ShowInformationConponent>();
        info->hpShow = true;
        // Starts away from zero, so that the zero expected after the step shows the component
        // resetting its own rotation.
        info->SetRotation(1.0f);
        Step();
        const engine::Transform2D label = info->GetHpLabel()->GetGlobalTransform();
        // The determinant of the label's axes is negative when mirrored. With an owner scale of -1
        // it is positive only if a second flip cancels the first, (-1) * (-1) = 1.
        EXPECT_GT(label.x.x * label.y.y - label.x.y * label.y.x, 0.0f) << "not mirrored";
        EXPECT_FLOAT_EQ(info->GetRotation(), 0.0f);
    }
}

}  // namespace
