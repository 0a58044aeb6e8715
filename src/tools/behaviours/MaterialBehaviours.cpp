/*
 * Writes values into a material by property name. The animated kinds push their current values
 * from Update, while the tweened kind hands each child over to the tween engine.
 * MaterialAnimationProperty gathers its children and the material's starting values in Awake, and
 * OnDestroy writes those back.
 */
#include "tools/behaviours/MaterialBehaviours.h"

#include "engine/tweens/Tween.h"

namespace tools {

void ColorTransitionAnimator::Update() {
    _material->setProperty("_InitialColor", _initialColor);
    _material->setProperty("_Transition", _transitionValue);
}

void MaterialAnimationData::ApplyValue(QObject* material) const {
    const QByteArray name = materialProperty.toUtf8();
    // A property the material lacks reads as 0 here, so a value of 0 is then not written.
    if (material->property(name).toFloat() != value) {
        material->setProperty(name, value);
    }
}

void MaterialAnimationProperty::Awake() {
    _materialProperties = findChildren<MaterialAnimationData*>();
    for (const MaterialAnimationData* data : _materialProperties) {
        // This must run before the first Update, which overwrites the values being remembered.
        _initialValues[data->materialProperty] = _material->property(data->materialProperty.toUtf8());
    }
}

void MaterialAnimationProperty::Update() {
    for (const MaterialAnimationData* data : _materialProperties) {
        data->ApplyValue(_material);
    }
}

void MaterialAnimationProperty::OnDestroy() {
    for (const auto& [name, value] : _initialValues.asKeyValueRange()) {
        _material->setProperty(name.toUtf8(), value);
    }
}

void MaterialTweenData::ApplyTween() const {
    engine::TweenProperty(_material, _materialProperty.toUtf8(), _endingValue, _duration).SetDelay(_startingTime);
}

void MaterialTween::ApplyTweens() {
    for (const MaterialTweenData* data : findChildren<MaterialTweenData*>()) {
        data->ApplyTween();
    }
}

}  // namespace tools
