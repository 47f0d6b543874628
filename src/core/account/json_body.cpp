/*
 * Decodes response bodies in two steps: bodyText turns the bytes into text by the declared
 * character set, and jsonObjectOf parses that text and insists on an object. Callers pass the
 * first result to the second and supply the start of the error message.
 */
#include "core/account/json_body.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace velmora {

QString bodyText(const HttpResponse& response)
{
    static const QRegularExpression charsetPattern(
        QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"), QRegularExpression::CaseInsensitiveOption);
    // A header ending in charset="UTF-8" yields utf-8: the quotes stay outside the capture and the
    // case is folded.
    const auto match = charsetPattern.match(QString::fromLatin1(response.header("Content-Type")));
    const QString charset = match.hasMatch() ? match.captured(1).toLower() : QString();
    if (charset == QLatin1String("iso-8859-1") || charset == QLatin1String("latin1")
        || charset == QLatin1String("latin-1"))
        return QString::fromLatin1(response.body);
    if (charset == QLatin1String("us-ascii") || charset == QLatin1String("ascii")) {
        QByteArray ascii = response.body;
        for (char& c : ascii) {
            // ASCII ends at 0x7f, so a byte such as 0xE9 becomes a question mark.
            if (static_cast<unsigned char>(c) > 0x7f)
                c = '?';
        }
        return QString::fromLatin1(ascii);
    }
    // A character set not handled above is read as UTF-8 too.
    return QString::fromUtf8(response.body);
}

namespace {

QJsonValue parseJsonValue(const QString& text)
{
    // Qt parses only arrays and objects at the top; a scalar rides in an array.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &error);
    // The size check catches text that is valid only inside the brackets: "1,2" becomes [1,2] with
    // two elements, and a lone space becomes an empty array.
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        throw FormatError(QStringLiteral("JSON として読めない応答です: ") + error.errorString());
    return document.array().first();
}

QString jsonTypeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Array:
        return QStringLiteral("array");
    case QJsonValue::String:
        return QStringLiteral("string");
    case QJsonValue::Double:
        return QStringLiteral("number");
    case QJsonValue::Bool:
        return QStringLiteral("bool");
    case QJsonValue::Object:
        return QStringLiteral("object");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

} // namespace

QJsonObject jsonObjectOf(const QString& text, const QString& notAnObject)
{
    // Only a truly empty text counts as an empty object; whitespace alone is refused by
    // parseJsonValue.
    if (text.isEmpty())
        return {};
    const QJsonValue value = parseJsonValue(text);
    if (!value.isObject())
        throw FormatError(notAnObject + jsonTypeName(value));
    return value.toObject();
}

} // namespace velmora
