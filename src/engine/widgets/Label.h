#pragma once

#include <QtQuick/private/qquicktext_p.h>
#include <string>

namespace engine {

/// A Text that C++ and text keys can fill. It shows markup only when `rich` is set, so a stranger's words stay words.
class Label : public QQuickText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textKey MEMBER _textKey WRITE WriteKey NOTIFY textKeyChanged)
    /// Reads <b>, <i>, <size=75> (percent) and <color=#rrggbb> in what SetText and `textKey` give it.
    Q_PROPERTY(bool rich MEMBER _rich)

public:
    explicit Label(QQuickItem* parent = nullptr);

    /// What it was given, markup included.
    std::string Text() const { return (_rich ? _markup : text()).toStdString(); }
    void SetText(std::string_view text);
    void SetTextKey(std::string_view key) { WriteKey(QString::fromUtf8(key.data(), std::ssize(key))); }
    void SetColor(const QColor& color) { setColor(color); }
    void SetActive(bool active) { setVisible(active); }

signals:
    void textKeyChanged();

protected:
    void componentComplete() override;

private:
    void WriteKey(const QString& key);
    void ShowKey();

    QString _textKey;
    QString _markup;
    bool _rich = false;
    bool _followsLanguage = false;
};

/// Turns the game's markup into HTML for a font of `pixelSize`. Everything else in the text is escaped.
QString MarkupToHtml(const QString& markup, int pixelSize);

}  // namespace engine
