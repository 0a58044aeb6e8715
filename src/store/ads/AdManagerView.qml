import QtQuick
import Vz

AdManager {
    service: adverts

    AdvertServiceView { id: adverts }
}
