#pragma once

#include <QStringList>
#include <functional>

#include "engine/core/Component.h"
#include "protocol/time/DateTime.h"

namespace store {

/// Asks for the date of birth once per device, and lets only those of age go on. A refused date is kept too.
class AgeVerification : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int validAge MEMBER _validAge)
    Q_PROPERTY(bool asking MEMBER _asking NOTIFY changed)
    Q_PROPERTY(bool invalidAge MEMBER _invalidAge NOTIFY changed)
    Q_PROPERTY(bool invalidData MEMBER _invalidData NOTIFY changed)
    /// Each list starts with its placeholder.
    Q_PROPERTY(QStringList years MEMBER _years NOTIFY listsChanged)
    Q_PROPERTY(QStringList months MEMBER _months NOTIFY listsChanged)
    Q_PROPERTY(QStringList days MEMBER _days NOTIFY listsChanged)

public:
    /// With a stored date of an admitted age, `onValidAge` runs at once.
    void Display(std::function<void()> onValidAge);
    bool IsDisplayingAgeVerification() const { return _asking || _invalidAge; }
    /// Takes the positions of the three lists.
    Q_INVOKABLE void VerifyAge(int yearIndex, int monthIndex, int dayIndex);

signals:
    void changed();
    void listsChanged();

private:
    void FillLists();
    void Verify(protocol::DateTime birthday);

    int _validAge = 18;
    bool _asking = false;
    bool _invalidAge = false;
    bool _invalidData = false;
    QStringList _years;
    QStringList _months;
    QStringList _days;
    std::function<void()> _onValidAge;
};

}  // namespace store
