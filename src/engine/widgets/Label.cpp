/*
 * Fills a text item from C++ or from a text key, as plain text unless `rich` is set and the text
 * has a "<" in it. Every path ends in SetText, which keeps the markup as given and converts it for
 * display.
 */
#include "engine/widgets/Label.h"

#include <QRegularExpression>

#include "engine/assets/Texts.h"

namespace engine {

QString MarkupToHtml(const QString& markup, int pixelSize) {
    // Matches tags in their escaped form: the whole text is escaped first, and only what this
    // knows is turned back into HTML.
    static const QRegularExpression tag(R"(&lt;(/?)(b|i|size|color)(?:=(#?\w+)%?)?&gt;)");
    const QString escaped = markup.toHtmlEscaped().replace('\n', "<br>");
    QString html;
    qsizetype copied = 0;
    for (const auto& match : tag.globalMatch(escaped)) {
        html += escaped.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QString name = match.captured(2);
        if (name.size() == 1) {
            html += '<' + match.captured(1) + name + '>';
        } else if (match.capturedLength(1) > 0) {
            // Size and colour both open a span, so one closing tag serves for either.
            html += "</span>";
        } else if (name == "size") {
            // In whole pixels: 75 percent of a 30 pixel font is 2250 / 100 = 22.
            html += QString("<span style='font-size:%1px'>").arg(pixelSize * match.captured(3).toInt() / 100);
        } else {
            html += QString("<span style='color:%1'>").arg(match.captured(3));
        }
    }
    return html + escaped.mid(copied);
}

Label::Label(QQuickItem* parent) : QQuickText(parent) {
    setTextFormat(PlainText);
    setAcceptedMouseButtons(Qt::NoButton);
}

void Label::SetText(std::string_view text) {
    _markup = QString::fromUtf8(text.data(), std::ssize(text));
    const bool hasMarkup = _rich && _markup.contains('<');
    if (hasMarkup != (textFormat() == RichText)) {
        setText({});  // Nothing is ever read in the wrong format.
        setTextFormat(hasMarkup ? RichText : PlainText);
    }
    setText(hasMarkup ? MarkupToHtml(_markup, font().pixelSize()) : _markup);
}

void Label::WriteKey(const QString& key) {
    _textKey = key;
    // Before completion, `rich` and the font may not be set yet, so the key waits for
    // componentComplete.
    if (isComponentComplete()) ShowKey();
    emit textKeyChanged();
}

void Label::componentComplete() {
    if (!_textKey.isEmpty()) ShowKey();
    QQuickText::componentComplete();
}

void Label::ShowKey() {
    SetText(Texts::Get(_textKey.toStdString()));
    // ShowKey is also the handler, so the flag keeps it from subscribing again each time it runs.
    if (!std::exchange(_followsLanguage, true)) Texts::OnLanguageChanged.Subscribe(this, &Label::ShowKey);
}

}  // namespace engine
