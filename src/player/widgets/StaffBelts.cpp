/*
 * Finds belt pictures and colours for QML. OwnedBelt looks its colour up afresh on each read, so a
 * changed signal is enough to bring bindings up to date.
 */
#include "player/widgets/StaffBelts.h"

#include "engine/assets/Assets.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"

namespace player {

std::string StaffBelts::LayerOf(const std::string& portraitKey) {
    if (portraitKey.empty()) return {};
    // A portrait key "P" asks for "P.Belt"; without such a picture the result is empty, not a key
    // that names nothing.
    const std::string layer = portraitKey + ".Belt";
    return engine::Assets::Has(engine::AssetKind::Picture, layer) ? layer : std::string();
}

QString StaffBelts::layerOf(const QString& portraitKey) {
    return QString::fromStdString(LayerOf(portraitKey.toStdString()));
}

QColor StaffBelts::first() {
    return StaffState().GetBeltColorUI();
}

OwnedBelt::OwnedBelt(QObject* parent) : QObject(parent) {
    StaffState::OnStaffUpdate.Subscribe(this, [this](const StaffState& student) {
        // The event reports updates of any student, so the others are filtered out.
        if (student.id == _staffID.toStdString()) emit changed();
    });
}

QColor OwnedBelt::Of(const std::string& staffID) {
    const auto owned = VZProfile::FindOwnedStaff(staffID);
    return owned ? owned->GetBeltColorUI() : StaffBelts::first();
}

void OwnedBelt::SetStaffID(const QString& staffID) {
    if (staffID == _staffID) return;
    _staffID = staffID;
    emit changed();
}

}  // namespace player
