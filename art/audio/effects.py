"""The interface's sounds. Each is a track and the peak that it is set to."""
from instruments import *


def fanfare(notes, step, held):
    end = step * len(notes)
    track = Track(end + 1.7).run(0, lambda note: horn(note, step * 0.9), notes, step, 0.6).add(0, drum(), 0.6)
    track.chord(end, horn, held, 0.8, 0.9).add(end, drum()).add(end, cymbal(), 0.4)
    return track.run(end, bell, [note + 24 for note in held], 0.07, 0.25).room(1.0, 0.25)


def combo(notes):
    end = 0.12 + 0.06 * len(notes)
    return (Track(end + 1).add(0, whoosh(0.25), 0.5).run(0.12, pluck, notes, 0.06).run(0.12, bell, [n + 12 for n in notes], 0.06, 0.4)
            .add(end, drum(), 0.12 * len(notes)).add(end, cymbal(0.9), 0.06 * len(notes)).room(0.7, 0.25))


def hammering():
    track = Track(1.2)
    for at in (0, 0.2, 0.4):
        track.add(at, wood(57 + 10 * at)).add(at, thump(), 0.4)
    return track.add(0.62, anvil(), 0.8).room(0.5, 0.2)


def sounds():
    return {
        "GenericButton": (Track(0.16).add(0, wood(76)).add(0.025, wood(83), 0.6), 0.4),
        "GenericButton_Soft": (Track(0.12).add(0, wood(71)), 0.25),
        "OpenPopup": (Track(0.45).add(0, whoosh(0.16, 700, 4000), 0.5).add(0.11, pluck(74, 0.1), 0.6), 0.35),
        "CurrencySpend": (Track(0.5).run(0, lambda note: anvil(note, 0.25), (100, 96, 103, 98), 0.055), 0.35),
        "ClaimRoomCycle": (Track(1.0).run(0, bell, (79, 84, 88), 0.075).room(0.6, 0.2), 0.5),
        "ClaimBig": (Track(1.5).add(0, drum(), 0.6).run(0, bell, (72, 76, 79, 84, 88, 91), 0.065).room(0.9, 0.3), 0.6),
        "StaffLevelUp": (fanfare((60, 64, 67), 0.11, (60, 67, 72, 76)), 0.7),
        "StartingConstruction": (hammering(), 0.55),
        "FightingCardSelection": (Track(0.16).add(0, noise(0.06, 1800, 7000, 50)).add(0.02, wood(81), 0.5), 0.35),
        "FightingCardMoveToVS": (Track(0.3).add(0, whoosh(0.26, 600, 3800)), 0.35),
        "FightingCardFlip": (Track(0.2).add(0, whoosh(0.09, 1800, 8000), 0.6).add(0.08, noise(0.06, 900, 6000, 65)), 0.4),
        "FightingCardPunch": (Track(0.4).add(0, thump()).add(0, snare(), 0.5), 0.7),
        "FightingScore": (Track(0.4).add(0, bell(88, 0.35)).add(0, wood(76), 0.5), 0.35),
        "FightingRound": (Track(1.7).add(0, drum(), 0.8).add(0.14, drum(), 0.8).add(0.14, gong(55, 1.5)), 0.65),
        "FightingFight": (Track(1.3).run(0, lambda low: drum(low, 0.25), (120, 100, 80), 0.09).add(0.3, drum())
                          .chord(0.3, horn, (52, 59, 64), 0.35).add(0.3, cymbal(0.9), 0.5).room(0.7, 0.2), 0.75),
        "FightingKO": (Track(2.8).add(0, thump()).add(0, drum(40, 1.1)).add(0.04, gong(38)).room(1.3, 0.3), 0.85),
        "FightingDraw": (Track(1.6).chord(0, horn, (57, 64), 0.3).chord(0.4, horn, (57, 62), 0.7).add(0.4, drum(), 0.6).room(0.9, 0.3), 0.55),
        "FightingColorCombo": (combo((64, 67, 71)), 0.55),
        "FightingSpecialtyCombo": (combo((64, 69, 71, 74, 76)), 0.65),
        "FightingEpicCombo": (combo((64, 67, 69, 71, 74, 76, 79, 83)).chord(0.6, horn, (52, 59, 64, 71), 0.55), 0.78),
        "FightingBonusReward": (Track(1.1).run(0, bell, (84, 91, 88, 96), 0.06).room(0.7, 0.3), 0.5),
        "QTETap": (Track(0.22).add(0, drum(130, 0.2)).add(0, wood(), 0.5), 0.5),
        "QTEDrag": (Track(0.45).add(0, whoosh(0.42, 400, 2400)), 0.4),
        "QTEPositive": (Track(0.7).run(0, bell, (81, 88), 0.07).add(0, thump(), 0.4), 0.55),
        "QTENegative": (Track(0.5).add(0, bass(46, 0.13)).add(0.15, bass(41, 0.28)), 0.45),
        "sRewardOpen": (Track(1.7).add(0, whoosh(0.3, 900, 7000), 0.7).add(0.26, drum(), 0.7).add(0.26, cymbal(), 0.3)
                        .run(0.26, bell, (74, 81, 86, 90, 93, 98), 0.05, 0.6).room(1.0, 0.3), 0.65),
        "sStudentReward": (fanfare((62, 62, 69, 67), 0.14, (62, 69, 74, 78)), 0.72),
        "sFightingTally": (fanfare((67, 69), 0.13, (55, 62, 67, 71)), 0.55),
        "sVsScreen": (Track(2.2).add(0, whoosh(0.3, 200, 2500), 0.8).add(0.26, thump()).add(0.26, anvil(76)).add(0.26, gong(45, 1.9), 0.8)
                      .room(1.0, 0.25), 0.8),
    }


def main():
    for name, (track, peak) in sounds().items():
        track.save("interface", name, peak)
