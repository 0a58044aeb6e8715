#pragma once

#include "fight/cards/CardClass.h"
#include "shell/badges/NotificationHudHandler.h"

namespace progression {

/// A badge that counts the cards one student can use and that are new or ready for a level. On a student's item it
/// counts them all; the two kinds below narrow it to a tab or a colour.
class DeckStudentTabNotificationHandler : public shell::NotificationHudHandler {
    Q_OBJECT
    QML_ELEMENT
    /// While it is empty the count is 0.
    Q_PROPERTY(QString studentID MEMBER _studentID NOTIFY studentChanged)

public:
    void Refresh() override;

signals:
    void studentChanged();

protected:
    void Subscribe() override;
    virtual bool Counts(fight::CardClass) const { return true; }

private:
    QString _studentID;
};

class DeckTopTabNotificationHandler : public DeckStudentTabNotificationHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The tab of the student's wild cards, not the one of the moves.
    Q_PROPERTY(bool isStudentsTab MEMBER _isStudentsTab)

protected:
    bool Counts(fight::CardClass cardClass) const override {
        return (cardClass == fight::CardClass::wild) == _isStudentsTab;
    }

private:
    bool _isStudentsTab = false;
};

class DeckColorTabNotificationHandler : public DeckStudentTabNotificationHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cardClass MEMBER _cardClass REQUIRED)

protected:
    bool Counts(fight::CardClass cardClass) const override { return static_cast<int>(cardClass) == _cardClass; }

private:
    int _cardClass = 0;
};

}  // namespace progression
