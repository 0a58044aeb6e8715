import QtQuick
import Vz

RoomController {
    id: room

    ui: view
    kind: trainer
    stinger: "FightingCardPunch"

    StaffTrainerRoom { id: trainer }
    WorkRoom {
        id: view
        room: room
        rewardPicture: "Goods.Xp"
        earned: trainer.amountEarnedText
        exercises: ["Dojo.Kicks", "Dojo.Punches", "Dojo.Squats"]
        progress: trainer.studentXP
    }
}
