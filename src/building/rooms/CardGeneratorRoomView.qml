import QtQuick
import Vz

RoomController {
    id: room

    ui: view
    kind: generator
    stinger: "FightingCardFlip"

    CardGeneratorRoom { id: generator }
    WorkRoom {
        id: view
        room: room
        rewardPicture: "Pack.Basic"
        earned: generator.amountEarnedText
        exercises: ["Dojo.Kata", "Dojo.Punches", "Dojo.Kicks"]
    }
}
