import QtQuick
import Vz

// The live balances alone, for the header of a screen.
TopBarHUDManager {
    id: view
    implicitWidth: balances.implicitWidth
    implicitHeight: balances.implicitHeight
    energyValue: balances.energy.label
    energySlider: balances.energy.fill
    softCurrencyLabel: balances.coins.label
    hardCurrencyLabel: balances.gems.label

    BalanceRow { id: balances; bar: view }
}
