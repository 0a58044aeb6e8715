/*
 * Drives the building view, a scroll list, the home buttons and a fight with finger gestures, on a
 * fixture that starts the game as a touch device. Gestures are aimed at points looked up
 * beforehand, and their effect is read from the camera's eye, a control's position or a text.
 */
#include "Dojo.h"
#include "building/camera/BuildingCameraHandler.h"
#include "building/input/InputManager.h"

namespace building {
namespace {

/// Every other test plays with the mouse.
class TouchScreen : public Dojo {
protected:
    TouchScreen() : Dojo({.touchScreen = true}) {}

    static QVector3D Eye() { return Scene().Camera()->Eye(); }
};

TEST_F(TouchScreen, OneFingerPansAndTwoZoomWithoutTappingWhatIsUnderThem) {
    Save(1, RoomType::CardGenerator, RoomState::Idle);
    Enter();
    const QVector3D overview = Eye();
    const QPointF room = driver.Find("room.1/select").point;
    // The fingers start 60 apart around the room's own button and end 240 apart, so a gesture
    // mistaken for a tap would open the room's menu. The reverse pinch below must bring the height
    // back to within 0.1.
    driver.Pinch(room, 60, 240);
    driver.Wait(1);
    EXPECT_GT(Eye().z(), overview.z() + 1);
    EXPECT_FALSE(driver.IsShown("roomMenu"));

    driver.Pinch(room, 240, 60);
    driver.Wait(1);
    EXPECT_NEAR(Eye().z(), overview.z(), 0.1);
    driver.Drag(room, room + QPointF(120, 0));
    driver.Wait(0.3);
    // Dragging to the right pulls the building along, so the eye moves to a smaller x.
    EXPECT_LT(Eye().x(), overview.x() - 1);

    Tap({"room.1/select"});
    EXPECT_TRUE(driver.CanTap("roomMenu/info"));
}

TEST_F(TouchScreen, AListScrollsUnderAFingerThatLandedOnOneOfItsButtons) {
    driver.Show(R"(ScrollList {
        width: 600; height: 600; z: 1000000
        contentHeight: 3000

        PrimaryButton { objectName: "row"; y: 400; text: "untapped"; onTapped: text = "tapped" }
    })");
    const QPointF row = driver.Find("row").point;
    driver.Drag(row, row - QPointF(0, 150), 1);
    driver.Wait(2);
    EXPECT_EQ(driver.TextOf("row"), "untapped");
    // The row follows the finger upwards, but by less than the full 150 is accepted; the tap after
    // it proves that the button still works.
    EXPECT_LT(driver.Find("row").point.y(), row.y() - 60);

    driver.Tap("row");
    EXPECT_EQ(driver.TextOf("row"), "tapped");
}

TEST_F(TouchScreen, BlockedInputSilencesButtons) {
    // Looked up once and tapped by position, so the same touch is sent with input blocked and
    // again with it restored.
    const QPointF fight = driver.Find("home.fight").point;
    InputManager::Instance()->DeactivateInput();
    driver.TapAt(fight);
    InputManager::Instance()->ActivateInput();
    driver.Wait(2);
    EXPECT_FALSE(driver.HasScene("FightingMenu"));
    driver.TapAt(fight);
    driver.UntilScene("FightingMenu");
}

TEST_F(TouchScreen, AFightsCardsAreSwipedAndHeld) {
    for (const char* control : {"home.fight", "mode.TestDeck", "student.Tobiah"}) driver.Tap(control);
    driver.Find("accept", 30);
    driver.Wait(1);
    // Searches again at each call, because the swipe below changes which cards lie there and
    // where.
    const auto firstCard = [] {
        const auto controls = support::TouchableControls();
        return std::ranges::find_if(controls, [](const auto& at) { return at.name.starts_with("card."); })->point;
    };
    const int energy = std::stoi(driver.TextOf("energy"));
    driver.Drag(firstCard(), firstCard() + QPointF(260, 0), 0.2);
    driver.Wait(0.5);
    EXPECT_GT(std::stoi(driver.TextOf("energy")), energy);

    driver.Press(firstCard());
    driver.Wait(1.2);
    driver.Release();
    driver.Tap("closeCardInfo");
}

}  // namespace
}  // namespace building
