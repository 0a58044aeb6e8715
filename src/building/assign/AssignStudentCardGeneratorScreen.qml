import QtQuick
import Vz

RoomTeamScreen { place: "Study"; aboutKey: "Room.About.CardGenerator" }
