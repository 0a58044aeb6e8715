import QtQuick
import Vz

// The three balances of a top bar, which the tutorial's lines leave in sight.
Row {
    id: row

    required property TopBarHUDManager bar
    property alias energy: energy
    property alias coins: coins
    property alias gems: gems

    spacing: Theme.gap

    BalancePill {
        id: energy
        objectName: "energy"
        iconKey: "Currency.EN"
        interactable: row.bar.storeButtons
        onTapped: row.bar.ReplenishEnergy()

        GodBoxElement { keptInSight: true }
    }
    BalancePill {
        id: coins
        objectName: "coins"
        iconKey: "Currency.SC"
        interactable: row.bar.storeButtons
        onTapped: row.bar.GoToCurrencies()

        GodBoxElement { keptInSight: true }
    }
    BalancePill {
        id: gems
        objectName: "gems"
        iconKey: "Currency.HC"
        interactable: row.bar.storeButtons
        onTapped: row.bar.GoToCurrencies()

        GodBoxElement { keptInSight: true }
    }
}
