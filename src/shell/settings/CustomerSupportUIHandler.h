#pragma once

#include <string>

#include "engine/widgets/Dropdown.h"

namespace shell {

/// Inside a button: a tap starts a support mail whose subject says who writes, and about what. The address is in
/// content/data/StoreSettings.json.
class CustomerSupportUIHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Dropdown* categoryOptions MEMBER _categoryOptions REQUIRED)
    Q_PROPERTY(QString gameIdentificationCode MEMBER _gameIdentificationCode)

public:
    void ReportIssue();
    static std::string EscapeUrl(const std::string& url);

protected:
    void Awake() override;

private:
    engine::Dropdown* _categoryOptions = nullptr;
    QString _gameIdentificationCode = "VZ";
};

}  // namespace shell
