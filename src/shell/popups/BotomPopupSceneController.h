/*
 * Declares a cost confirmation whose state is split between widgets set from C++ and two
 * properties that QML can bind to. InitializeScene must run first, as it fills the widgets and
 * makes the first currency check; Accept and Cancel then answer.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "shell/popups/BotomPopupSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace shell {

/// Confirms a cost. When the player cannot pay it gives way to the need-currency pop-up, and comes back after it.
class BotomPopupSceneController : public tools::SceneControllerOf<BotomPopupSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* titleLabel MEMBER _titleLabel REQUIRED)
    Q_PROPERTY(engine::Label* currencyCostLabel MEMBER _currencyCostLabel REQUIRED)
    Q_PROPERTY(engine::Label* timeLabel MEMBER _timeLabel REQUIRED)
    Q_PROPERTY(engine::Picture* currencyIcon MEMBER _currencyIcon REQUIRED)
    Q_PROPERTY(QQuickItem* timeArea MEMBER _timeArea REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER _container REQUIRED)
    Q_PROPERTY(bool hasEnoughCurrency MEMBER _hasEnoughCurrency NOTIFY currencyChecked)
    Q_PROPERTY(QString picture MEMBER _picture NOTIFY pictureChanged)

public:
    engine::Routine InitializeScene() override;
    // The back key thus runs the model's OnClose as well.
    void OnBack() override { Cancel(); }

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Cancel();

signals:
    // Writing a MEMBER field directly from C++ raises no signal, so the code that sets it must
    // emit this itself.
    void currencyChecked();
    void pictureChanged();

private:
    void CheckForEnoughCurrency();
    void Answer(const std::function<void()>& action);

    engine::Label* _titleLabel = nullptr;
    engine::Label* _currencyCostLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    engine::Picture* _currencyIcon = nullptr;
    QQuickItem* _timeArea = nullptr;
    QQuickItem* _container = nullptr;
    // Result of the latest check, not a live balance; while false, Accept asks for currency
    // instead of running OnAccept.
    bool _hasEnoughCurrency = false;
    QString _picture;
};

}  // namespace shell
