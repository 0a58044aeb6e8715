/*
 * Plays fight segments in a muted view and checks how they start, run, end and replace each other.
 * The fixture loads a stage and two fighters, reads the packaged configuration and collects notes
 * from callbacks in the order they ran. Tests typically set a segment, let game time pass through
 * the driver, and then look at the handler, its fighter controllers or its camera. The last two
 * tests go through the packaged content, so that a segment, card or student lacking a clip,
 * picture or model is found here.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/clips/Clip.h"
#include "engine/core/Time.h"
#include "engine/meshes/MeshData.h"
#include "fight/animation/AnimationHandler.h"
#include "fight/animation/AnimationsConfiguration.h"
#include "fight/animation/FightEffects.h"
#include "support/Driver.h"

namespace fight {
namespace {

using engine::AssetKind;
using engine::Assets;
using player::StaffBodyType;
using player::StaffGender;
using testing::ElementsAre;

// Members are initialised in the order they are declared, so the driver exists before the view is
// shown, and the handler is found before the constructor's body uses it.
class Animation : public testing::Test {
protected:
    Animation() {
        handler->LoadStage("FightStage.SorelDo");
        handler->SetupFighters("Fighter_Tobiah", "Fighter_Ilse_Festival");
    }

    // The id must name a move of the configuration, as the result is dereferenced at once.
    const AnimationSegment& Move(std::string_view id) const { return *config.FindFightMove(id); }
    // The callback holds its own copy of the text, so it may run long after this call.
    auto Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    support::Driver game{{.start = false}};
    AnimationHandler* handler =
        engine::FindInChildren<AnimationHandler>(game.Show("AnimationHandlerView { muted: true }"));
    AnimationsConfiguration config = Assets::Read<AnimationsConfiguration>("AnimationsConfiguration");
    std::vector<std::string> notes;
};

// The count is the segment's length over the clip's, rounded, but at least 1 and at most what is
// available: 1 / 3 would round to 0 and gives 1, while 9 / 1 is held to 3.
TEST(CameraChain, CoversTheSegmentWithTheNearestNumberOfClips) {
    const struct {
        float seconds, clip;
        int available, needed;
    } cases[] = {
        {2.4f, 1, 5, 2}, {1.5f, 1, 5, 2}, {2.5f, 1, 5, 2},  // Halves go to the even number.
        {1, 3, 5, 1},    {9, 1, 3, 3},
    };
    for (const auto& [seconds, clip, available, needed] : cases) {
        EXPECT_EQ(CameraChain::ClipsNeeded(seconds, clip, available), needed) << seconds << " s";
    }
}

// Only Medium and Large have clips here, so Small gets the one listed first. The order of the list
// therefore matters.
TEST(AnimationSegment, FallsBackOnTheFirstVariation) {
    const AnimationSegment segment{.player1Clip = {{"any", StaffBodyType::Medium}, {"big", StaffBodyType::Large}}};
    EXPECT_EQ(segment.GetAnimationClip(true, StaffBodyType::Large), "big");
    EXPECT_EQ(segment.GetAnimationClip(true, StaffBodyType::Small), "any");
}

TEST_F(Animation, AFighterWhoIsKnockedOutByAnyMoveGoesDownAndStaysDown) {
    FighterController& loser = *handler->player2Controller();
    // Plays the loser in steps of 0.05 s and returns the greatest height of the hips, which tells
    // a fighter lying down from one who stands.
    const auto highestHipsDuring = [&](float from, float to) {
        float highest = 0;
        for (float time = from; time < to; time += 0.05f) {
            loser.Show(time, 0.05f);
            highest = std::max(highest, loser.ShownPose().hips.y());
        }
        return highest;
    };
    for (const AnimationSegment& move : config.FightMovesList) {
        handler->SetSegment(move, {}, {}, true);
        // Takes the pose at the moment of the blow, with no time passing, before the knock-out is
        // applied at that same moment.
        loser.Show(move.applyEffectTime, 0);
        loser.KnockOut(move.applyEffectTime);
        // Called for its stepping alone: it gives the fall one second before the next segment
        // replaces the move.
        highestHipsDuring(move.applyEffectTime, move.applyEffectTime + 1);

        handler->SetSegment(config.IdleList[0], {}, {}, true);
        EXPECT_LT(highestHipsDuring(0, 2), 0.3f) << move.id;
        handler->SetSegment(config.EndGameList[0], {}, {}, true);
        loser.RestIfKnockedOut();
        EXPECT_LT(highestHipsDuring(0, 2), 0.3f) << move.id;
    }
}

TEST_F(Animation, ALoopingIdleEndsOnceAndRunsItsCallbacksInOrder) {
    handler->SetSegment(config.IdleList[0], {}, {}, true, true, Note("ended"));
    // A time of -1 stands for the end of the segment. Such a callback runs after the one given to
    // SetSegment, and the note at 0.5 s comes first although it is registered last.
    handler->InvokeTimedEvent(Note("at the end"), -1);
    handler->InvokeTimedEvent(Note("timed"), 0.5f);
    game.Wait(handler->Length() - 0.1);
    EXPECT_FALSE(handler->HasAnimationEnded());
    EXPECT_THAT(notes, ElementsAre("timed"));

    // Long enough for the idle to go round several times more, yet each note must appear just
    // once.
    game.Wait(4 * handler->Length());
    EXPECT_TRUE(handler->HasAnimationEnded());
    EXPECT_THAT(notes, ElementsAre("timed", "ended", "at the end"));
}

// Hook replaces the first Jab, whose note must not appear. The call with null students leaves Hook
// in place, so its note must not appear either. Hook's own end then starts another Jab, and the
// wait lasts until that one has ended.
TEST_F(Animation, AReplacedSegmentNeverEndsAndAnEndMayStartTheNext) {
    handler->SetSegment(Move("Jab"), {}, {}, true, true, Note("replaced"));
    handler->SetSegment(Move("Hook"), {}, {}, true, true,
                        [this] { handler->SetSegment(Move("Jab"), {}, {}, true, true, Note("second")); });
    handler->SetSegmentUsingStaffData(Move("Suplex"), nullptr, nullptr, true, true, Note("without students"));
    game.Until([this] { return handler->HasAnimationEnded(); });
    EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(Animation, WaitsForPlayAndFollowsSlowMotion) {
    handler->SetSegment(AnimationSegment::Combine(Move("health"), Move("energy")), {}, {}, true, false);
    // In the combined segment the second fighter plays the performer's clip of the second move.
    EXPECT_EQ(handler->player2Controller()->PlayingClip(), engine::Clip::Load("energy.Performer").get());
    // Time that passes before Play must not count towards the segment.
    game.Wait(5);
    handler->Play();
    engine::Time::SetTimeScale(0.25f);
    // At a quarter of the speed a segment of 2 s would take 8 s, so it is still running 0.2 s
    // before that and over 0.2 s after it.
    game.Wait(4 * handler->Length() - 0.2);
    EXPECT_FALSE(handler->HasAnimationEnded());
    game.Wait(0.4);
    EXPECT_TRUE(handler->HasAnimationEnded());
}

TEST_F(Animation, TheSecondFightersMoveSwapsTheRolesAndMirrorsTheCamera) {
    // Puts the move at its middle and returns the camera's position. The step lets the view take
    // over the new values before they are compared with the rig's.
    const auto eyeMidMove = [this](bool player1Wins) {
        handler->SetSegment(Move("Uppercut"), {}, {}, player1Wins, false);
        handler->SetToNormalizedTime(0.5f);
        game.Step();
        const QObject* shown = handler->Camera()->CameraItem();
        EXPECT_TRUE(shown) << "the picture hands its camera to the rig";
        if (shown) {
            EXPECT_EQ(shown->property("position").value<QVector3D>(), handler->Camera()->Position());
            EXPECT_EQ(shown->property("rotation").value<QQuaternion>(), handler->Camera()->Rotation());
        }
        return handler->Camera()->Position();
    };
    const QVector3D first = eyeMidMove(true);
    // A camera close to x = 0 would look the same when mirrored, and the next check would then
    // prove nothing.
    EXPECT_GT(std::abs(first.x()), 0.1f);
    // Only x changes its sign: an eye at (2, 1, 5) would move to (-2, 1, 5).
    EXPECT_EQ(eyeMidMove(false), first * QVector3D(-1, 1, 1));
    // The last call let the second fighter win, so the first one now plays the receiver.
    EXPECT_EQ(handler->player1Controller()->PlayingClip(), engine::Clip::Load("Uppercut.Receiver").get());
}

TEST_F(Animation, ASegmentWithoutCameraClipsLeavesTheCameraAndStillEnds) {
    // This is a copy, so clearing its camera clips leaves the configuration as it was.
    AnimationSegment segment = Move("Jab");
    segment.cameraClipsPlayer1.clear();
    const QVector3D eye = handler->Camera()->Position();
    handler->SetSegment(segment, {}, {}, true);
    game.Wait(segment.applyEffectTime + 0.1);
    EXPECT_NE(handler->Camera()->Position(), eye) << "the blow shakes it";

    // Jumps to the end, then gives the shake half a second to die away, after which the camera
    // must be exactly where it began.
    handler->SetToNormalizedTime(1);
    game.Wait(0.5);
    EXPECT_TRUE(handler->HasAnimationEnded());
    EXPECT_EQ(handler->Camera()->Position(), eye);
}

TEST_F(Animation, ABlowsFlashesTakeTheirPlacesInTurnAndLeaveThemWithNoSize) {
    const AnimationSegment& blow = Move("Uppercut");
    const auto& flashes = FightEffects::Packaged().Flashes.at(blow.vfxPrefab);
    ASSERT_FALSE(flashes.empty());
    // The list is searched for the earliest flash, so its order does not matter.
    const Flash& first = *std::ranges::min_element(flashes, {}, &Flash::time);
    FighterController& fighter = *handler->player2Controller();
    const auto places = fighter.Flashes();
    // Reads the sizes afresh on each call, as the places stay the same objects while flashes come
    // and go.
    const auto sizes = [&] {
        std::vector<float> shown;
        for (const auto* place : places) shown.push_back(place->property("size").toFloat());
        return shown;
    };
    // The controller is driven by hand: a picture drawn without a graphics card shows no fighters.
    fighter.Play(engine::Clip::Load("Uppercut.Performer"), blow.vfxPrefab);
    // Just before the first flash every place must still have no size.
    fighter.Show(first.time - 0.01f, 0.01f);
    EXPECT_THAT(sizes(), testing::Each(0.0f));

    // Half of the duration after its start, the flash must report a progress of 0.5.
    fighter.Show(first.time + first.duration / 2, 0.01f);
    const QVector3D where(first.position.at(0), first.position.at(1), first.position.at(2));
    // The place is found by its position, so the test does not depend on which of them the flash
    // takes.
    const auto shown = std::ranges::find_if(
        places, [&](const QObject* place) { return place->property("position").value<QVector3D>() == where; });
    ASSERT_NE(shown, places.end()) << "the first flash takes a place";
    EXPECT_EQ((*shown)->property("size").toFloat(), first.size);
    EXPECT_FLOAT_EQ((*shown)->property("progress").toFloat(), 0.5f);

    // A minute after the blow the flashes are over, and their places must be back at size 0.
    fighter.Show(blow.applyEffectTime + 60, 0.01f);
    EXPECT_THAT(sizes(), testing::Each(0.0f));
}

TEST_F(Animation, AStageOrSkinThatThisVersionLacksFallsBack) {
    // Asks for a fighter's name as a stage, which gives the default stage. An unknown skin gives
    // the fighter without a skin, while a known one is kept.
    handler->LoadStage("Fighter_Tobiah");
    handler->SetupFighters("Fighter_Tobiah_Unheard", "Fighter_Ilse_Festival");
    game.Step();
    EXPECT_EQ(handler->property("stageMesh"), "FightStage.VantorZel");
    EXPECT_EQ(handler->player1Controller()->property("fighter"), "Fighter_Tobiah");
    EXPECT_EQ(handler->player2Controller()->property("fighter"), "Fighter_Ilse_Festival");
}

TEST_F(Animation, TheTesterStepsThroughItsGroups) {
    game.Show("AnimationHandlerTesterView { muted: true }");
    // The buttons are used only once the first segment is shown, so that the steps count from
    // there.
    game.Until([this] { return game.TextOf("segment") == "Build-up: Exchange.Feet"; });
    game.Tap("previous");
    EXPECT_EQ(game.TextOf("segment"), "Build-up: Exchange.Fists");
    for (int turn = 0; turn < 6; ++turn) game.Tap("next");
    EXPECT_EQ(game.TextOf("segment"), "End: Victory.Leap");
}

TEST_F(Animation, EverySegmentHasItsClipsEffectsAndSounds) {
    const auto& effects = FightEffects::Packaged();
    for (const auto* list : {&config.IdleList, &config.ToBuildUpsList, &config.BuildUpsList, &config.FightMovesList,
                             &config.EndGameList, &config.DrawList}) {
        EXPECT_FALSE(list->empty());
        for (const auto& segment : *list) {
            SCOPED_TRACE(segment.id);
            handler->SetSegment(segment, {}, {}, true);
            game.Step();
            // An effect timed at or after the end would have no time left to be shown.
            EXPECT_LT(segment.applyEffectTime, handler->Length());
            // A tie's card flip is timed by the build-up.
            EXPECT_GE(handler->Length(), list == &config.BuildUpsList ? 1.8f : 0.5f);
            EXPECT_TRUE(segment.vfxPrefab.empty() || effects.Flashes.contains(segment.vfxPrefab));
            for (const auto& sound : segment.sfxEvents) {
                // A sound that no player asks for has no gender to choose by. The others are
                // checked with the kid's clip.
                const auto gender = sound.RequestingPlayer == PlayerName::None ? StaffGender::None : StaffGender::Kid;
                EXPECT_TRUE(Assets::Has(AssetKind::Sound, effects.Sounds.at(sound.audioFX).GetClip(gender)));
            }
        }
    }
}

TEST_F(Animation, EveryCardAndStudentHasItsModelAndPictures) {
    const auto title = [](const char* name) {
        return protocol::ReadJsonFile(Assets::ContentFolder() / "title" / name);
    };
    const auto cards = title("CardsConfig.json")["Cards"];
    ASSERT_FALSE(cards.empty());
    for (const auto& [id, card] : cards.items()) {
        EXPECT_TRUE(config.FindFightMove(id) && Assets::Has(AssetKind::Picture, "Card." + id)) << id;
    }

    // Every fighter's mesh must have as many joints as a pose has turns, since one clip is played
    // by all of them.
    const auto joints = engine::Pose::Of(*engine::Clip::Load("Jab.Performer"), 0).turns.size();
    const auto students = title("StudentsConfig.json")["StaffList"].get<std::vector<protocol::Json>>();
    ASSERT_FALSE(students.empty());
    for (const auto& student : students) {
        const std::string id = student["id"];
        EXPECT_TRUE(Assets::Has(AssetKind::Picture, "staff_image_medium_" + id)) << id;
        // The large picture and the mesh are needed for each outfit, named by the id alone or by
        // the id and a skin. The medium picture is needed once for each student.
        std::vector<std::string> outfits{id};
        for (const auto& skin : student["skins"]) outfits.push_back(id + "_" + skin.get<std::string>());
        for (const auto& outfit : outfits) {
            EXPECT_TRUE(Assets::Has(AssetKind::Picture, "staff_image_large_" + outfit)) << outfit;
            const auto mesh = engine::MeshData::Load("Fighter_" + outfit);
            EXPECT_TRUE(mesh && mesh->joints.size() == joints) << outfit;
        }
    }
}

}  // namespace
}  // namespace fight
