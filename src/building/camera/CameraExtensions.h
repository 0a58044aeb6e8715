#pragma once

#include <QObject>
#include <algorithm>
#include <array>
#include <string_view>

namespace building {

/// Chooses what a camera draws, through its `cullingMask` property. A name that is no layer acts on the last bit.
struct CameraExtensions {
    static constexpr std::array<std::string_view, 3> kLayers = {"Default", "UI", "GodBox"};

    static void ShowLayer(QObject* camera, std::string_view layer) { SetMask(camera, Mask(camera) | Bit(layer)); }
    static void HideLayer(QObject* camera, std::string_view layer) { SetMask(camera, Mask(camera) & ~Bit(layer)); }
    static void ToggleLayer(QObject* camera, std::string_view layer) { SetMask(camera, Mask(camera) ^ Bit(layer)); }

    static uint Bit(std::string_view layer) {
        const auto found = std::find(kLayers.begin(), kLayers.end(), layer);
        return 1U << (found == kLayers.end() ? 31 : found - kLayers.begin());
    }

private:
    static uint Mask(const QObject* camera) { return camera->property("cullingMask").toUInt(); }
    static void SetMask(QObject* camera, uint mask) { camera->setProperty("cullingMask", mask); }
};

}  // namespace building
