import QtQuick
import Vz

IAPManager {
    service: purchases

    PurchaseServiceView { id: purchases }
}
