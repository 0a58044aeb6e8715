import QtQuick
import Vz

// scripts/playtest --draw --qml 'AnimationHandlerTesterView { muted: true }'
AnimationHandlerTester {
    id: tester

    anchors.fill: parent
    player1Controller: picture.player1Controller
    player2Controller: picture.player2Controller
    nameLabel: segmentName
    timeLabel: segmentTime
    stageAddress: "FightStage.Tournament"
    fighter1Address: "Fighter_Tobiah"
    fighter2Address: "Fighter_Ilse"
    fighter1beltColor: 8
    fighter2beltColor: 3
    cycle: true
    testSegmentGroupsToPlay: [
        { animationName: "Build-up", testSegmentsToPlay: ["Exchange.Fists", "Exchange.Feet", "Exchange.Clinch"] },
        { animationName: "Move", useRandom: true, useRandomPlayer: true, testSegmentsToPlay: ["Uppercut", "FlyingKick", "Suplex", "wound"] },
        { animationName: "End", testSegmentsToPlay: ["Victory.Leap", "Draw.Spent"] }
    ]

    FightPicture { id: picture; handler: tester }
    Heading { id: segmentName; objectName: "segment"; x: 48; y: 32 }
    Heading { id: segmentTime; objectName: "time"; anchors { right: parent.right; top: parent.top; rightMargin: 48; topMargin: 32 } }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
        spacing: 48

        IconButton { objectName: "previous"; icon: "left"; onTapped: tester.Previous() }
        IconButton { objectName: "next"; icon: "right"; onTapped: tester.Next() }
    }
}
