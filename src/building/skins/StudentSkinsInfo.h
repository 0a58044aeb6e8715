#pragma once

#include "tools/lists/PoolingScrollRect.h"
#include "tools/lists/SimpleItem.h"
#include "tools/widgets/TabHolder.h"

namespace player {
struct StaffData;
}

namespace building {

/// An owned student's skins: the plain one, the owned ones, the locked ones, and one to come. A choice is saved at
/// once.
class StudentSkinsInfo : public engine::Component, public tools::ITabContent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tools::PoolingScrollRect* skinsScrollRect MEMBER _skinsScrollRect REQUIRED)
    Q_PROPERTY(QString studentName MEMBER _studentName NOTIFY studentChanged)
    Q_PROPERTY(QString studentID MEMBER _studentID NOTIFY studentChanged)

public:
    static constexpr const char* kComingSoon = "staff_image_large_comingsoon";

    engine::Event<> OnSkinSelected;

    void SetVariables(const player::StaffData& student);
    void Init(tools::TabHolder* holder) override;
    void SetActive(bool active) override { setVisible(active); }
    void Refresh() override {}

signals:
    void studentChanged();

private:
    tools::SimpleItemData ItemOf(const std::string& skinID);
    bool IsItemLocked(const std::string& skinID) const;
    void OnSelectSkin(tools::SimpleItem* item, const std::string& skinID);

    tools::PoolingScrollRect* _skinsScrollRect = nullptr;
    QString _studentName;
    QString _studentID;
    const player::StaffData* _student = nullptr;
    QPointer<tools::SimpleItem> _prevSelected;
};

/// A skin in that list. The one to come cannot be chosen, but shows its text and no lock.
class StudentSkinItem : public tools::SimpleImageTextItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool comingSoon READ IsComingSoon NOTIFY marksChanged)

private:
    bool IsComingSoon() const { return ID() == StudentSkinsInfo::kComingSoon; }
};

}  // namespace building
