import QtQuick
import Vz

FightingTallyController {
    id: tally

    readonly property color tone: summary.result === "Winner" ? Theme.gold : summary.result === "Loser" ? "#B3202F" : Theme.ivory
    readonly property string multiplier: showMultiplier ? summary.multiplier : ""

    anchors.fill: parent
    entrance: entrance
    resultsContainer: results
    stampCard: stampCard
    student: student
    league: league
    cardContainer: cards
    cardTemplate: Component { TallyCardItemView {} }
    countSound: "CurrencySpend"

    Animator {
        id: entrance

        AnimatorState { name: "Waiting" }
        // The cards come in with their sheet, so that it is never seen empty, and the counts follow in the order
        // of the screen; a skip button stands where Continue will, so there is always something to tap.
        AnimatorState {
            name: "FighterTallyIn"
            length: 2.9
            Track { target: results; property: "opacity"; keys: [0, 0, 0.25, 1] }
            Track { target: student; property: "x"; keys: [0, -700, 0.45, 0]; easing: Easing.OutCubic }
            Track { target: title; property: "scale"; keys: [0, 2, 0.35, 1]; easing: Easing.OutBack }
            Track { target: earnings; property: "opacity"; keys: [0.2, 0, 0.5, 1] }
            Track { target: leaguePanel; property: "opacity"; keys: [0.4, 0, 0.7, 1] }
            Track { target: details; property: "opacity"; keys: [0.6, 0, 0.9, 1] }
            Cue { time: 0.5; onReached: { tally.TweenCash(0.6); tally.TweenMultiplierLabels() } }
            Cue { time: 0.6; onReached: tally.ShowCardRewardValues(0.7) }
            Cue { time: 1.0; onReached: { tally.TweenEnergy(0.4); tally.TweenCurrentEnergyValue(0.4) } }
            Cue { time: 1.3; onReached: tally.TweenStars(0.4) }
            Cue { time: 1.6; onReached: tally.TweenXP(0.7) }
            Cue { time: 2.1; onReached: tally.TweenLeague(0.6) }
            Cue { time: 2.7; onReached: tally.CheckNextLeague() }
            Cue { time: 2.85; onReached: tally.EndTally() }
        }
    }

    Backdrop { place: "Arena"; dim: 0.45 }
    Motes { tone: tally.tone }
    Button {
        objectName: "skip"
        anchors.fill: parent
        visible: !tally.counted
        silent: true
        onTapped: tally.SkipTallyAnimation()
    }

    Item {
        id: results
        anchors.centerIn: parent
        width: 1824; height: 1000
        opacity: 0

        Rays { x: student.x + (student.width - width) / 2; y: -130; width: 980; visible: tally.summary.result === "Winner" }
        TallyStudent {
            id: student
            width: 560; height: parent.height
            xpGained: tally.summary.xp
            canLevelUp: tally.counted
            onLevelUpTapped: tally.GoToLevelUp()
        }

        Column {
            anchors.right: parent.right
            width: 1200
            spacing: 20

            Ribbon {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                height: 112
                leastWidth: 760
                tone: tally.tone
                label { objectName: "title"; size: 92; text: tally.summary.title }
            }

            Row {
                id: earnings

                readonly property real tileWidth: tally.summary.hasStars ? (1200 - 2 * spacing) / 3 : (1200 - spacing) / 2

                spacing: 20
                visible: tally.summary.paid
                TallyTile {
                    objectName: "cash"
                    width: earnings.tileWidth
                    iconKey: "Currency.SC"; accent: Theme.gold
                    textKey: "Tally.Coins"
                    text: "+" + tally.cash
                    multiplier: tally.multiplier
                }
                TallyTile {
                    width: earnings.tileWidth
                    iconKey: "Currency.EN"; accent: Theme.energy
                    textKey: "Tally.Energy"
                    text: "+" + tally.energy
                    note: "= " + tally.currentEnergy
                    multiplier: tally.multiplier
                }
                TallyTile {
                    width: earnings.tileWidth
                    visible: tally.summary.hasStars
                    iconKey: "Goods.Star"; accent: Theme.gold
                    textKey: "Tally.Stars"
                    text: "+" + tally.stars
                    multiplier: tally.multiplier
                }
            }
            BodyText {
                height: 136
                visible: !tally.summary.paid
                size: Theme.fontLarge
                color: Theme.textDim
                textKey: "Tally.Practice"
            }

            Panel {
                id: leaguePanel
                width: parent.width; height: 150
                tone: Theme.panelDark
                highlighted: tally.nextLeagueReached
                onHighlightedChanged: promotion.fire()

                PlayerProfileLeague {
                    id: league
                    anchors { fill: parent; margins: 14 }
                    leagueProgress: leagueBar.label
                    leagueSlider: leagueBar
                    currentLeague: currentIcon
                    nextLeague: nextIcon
                    progressTitle: leagueTitle

                    Picture { id: currentIcon; x: 10; width: 122; height: 122 }
                    Heading { id: leagueTitle; x: 156; y: 6; size: 32; color: Theme.textDim }
                    Amount {
                        anchors { right: parent.right; rightMargin: 156 }
                        size: 40
                        iconKey: "Goods.Medal"
                        text: tally.summary.medals
                        visible: text !== ""
                    }
                    Item {
                        anchors.fill: parent
                        ProgressTrack { id: leagueBar; x: 156; y: 58; width: parent.width - 312; height: 52 }
                    }
                    Item {
                        anchors { right: parent.right; rightMargin: 10 }
                        width: 122; height: 122
                        Rays { anchors.centerIn: parent; width: 420; visible: tally.nextLeagueReached }
                        Picture { id: nextIcon; anchors.fill: parent; opacity: tally.nextLeagueReached ? 1 : 0.55 }
                        Burst { id: promotion; anchors.centerIn: parent }
                        Chip {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
                            visible: tally.nextLeagueReached
                            color: Theme.gold
                            textKey: "Tally.Promoted"
                        }
                    }
                }
            }

            Sheet {
                id: details
                objectName: "details"
                tone: tally.tone
                width: parent.width; height: 400

                Heading {
                    x: 28; y: 12
                    size: 32
                    color: Theme.textDim
                    textKey: tally.showStats ? "Tally.Statistics" : "Tally.CardsWon"
                }
                Row {
                    id: cards
                    anchors { centerIn: parent; verticalCenterOffset: 18 }
                    spacing: 40
                    scale: Math.min(1.04, (details.width - 60) / Math.max(width, 1))
                    visible: !tally.showStats
                }
                Grid {
                    anchors { centerIn: parent; verticalCenterOffset: 16 }
                    columns: 2
                    spacing: 32
                    visible: tally.showStats
                    TallyTile {
                        objectName: "cardsUsed"
                        width: 536
                        iconKey: "Icon.cards"
                        textKey: "Tally.CardsUsed"
                        text: tally.summary.cardsUsed
                    }
                    TallyTile {
                        width: 536
                        iconKey: "Icon.fight"
                        iconTint: Theme.gold
                        textKey: "Tally.HighestDamage"
                        text: tally.summary.highestDamage
                    }
                    TallyTile {
                        width: 536
                        iconKey: "Icon.bolt"
                        iconTint: Theme.energy
                        textKey: "Tally.EnergySpent"
                        text: tally.summary.energySpent
                    }
                    TallyTile {
                        width: 536
                        iconKey: "Icon.heart"
                        iconTint: Theme.bad
                        textKey: "Tally.HealthLost"
                        text: tally.summary.healthLost
                    }
                }
            }
        }

        SecondaryButton {
            objectName: tally.showStats ? "showCards" : "showStats"
            anchors { left: parent.right; leftMargin: -1200; bottom: parent.bottom; bottomMargin: 8 }
            width: 380
            visible: tally.summary.hasCards
            icon: tally.showStats ? "cards" : "ranking"
            textKey: tally.showStats ? "Tally.Cards" : "Tally.Statistics"
            onTapped: tally.showStats ? tally.ShowCards() : tally.ShowStats()
        }
        SecondaryButton {
            objectName: "skipCount"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 440; height: 120
            fontSize: 52
            visible: !tally.counted && !tally.countsOn
            icon: "right"
            textKey: "Common.Skip"
            onTapped: tally.SkipTallyAnimation()
        }
        PrimaryButton {
            objectName: "continue"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 440; height: 120
            fontSize: 52
            // Counting on after the advert, the player has seen the tally once and may go on at once.
            visible: tally.counted || tally.countsOn
            textKey: "Common.Continue"
            onTapped: {
                tally.SkipTallyAnimation()
                tally.OnTallyContinue()
            }
            GodBoxElement { godboxID: ["Tally.Continue"] }
        }
    }

    TallyAdRewardView { id: stampCard; anchors.fill: parent }
}
