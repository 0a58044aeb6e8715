import QtQuick
import Vz

RoomTeamScreen { place: "Arena"; aboutKey: "Room.About.StaffTrainer" }
