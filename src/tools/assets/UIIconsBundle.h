#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tools/assets/AddressablesManagerBase.h"
#include "tools/utilities/UIUtilities.h"

namespace tools {

template <class T>
struct UIIcon {
    T type{};
    std::string iconRef;  ///< The picture's key.
    std::string Icon;     ///< The same once `Setup` has found the picture; empty otherwise.

    BOOST_DESCRIBE_CLASS(UIIcon, (), (type, iconRef), (), ())
};

/// One small picture for each value of an enumeration, listed in a packaged document.
template <class T>
class UIIconsBundle {
public:
    explicit UIIconsBundle(std::vector<UIIcon<T>> icons) : UIIcons(std::move(icons)) {}
    explicit UIIconsBundle(std::string_view dataKey) : UIIcons(engine::Assets::Read<std::vector<UIIcon<T>>>(dataKey)) {}

    /// Loads every icon for as long as the owner lives. One that fails stays empty.
    engine::Routine Setup(QObject* sceneOwner) {
        for (UIIcon<T>& icon : UIIcons) {
            co_await AddressablesManagerBase::Instance()->LoadAsset(
                icon.iconRef, sceneOwner,
                [&icon](const LoadedAsset& asset) { icon.Icon = UIUtilities::CastToSprite(asset); });
        }
    }

    /// The first icon of that type, or else the first of all. Throws for an empty bundle.
    const UIIcon<T>& operator[](T key) const {
        const auto found = std::ranges::find(UIIcons, key, &UIIcon<T>::type);
        return found != UIIcons.end() ? *found : UIIcons.at(0);
    }
    const UIIcon<T>& At(int position) const { return UIIcons.at(position); }
    void Insert(int position, UIIcon<T> icon) { UIIcons.insert(UIIcons.begin() + position, std::move(icon)); }

    auto begin() const { return UIIcons.begin(); }
    auto end() const { return UIIcons.end(); }

private:
    std::vector<UIIcon<T>> UIIcons;
};

}  // namespace tools
