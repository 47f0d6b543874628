#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The app's type faces, all from its own assets. Sizes are logical pixels;
// the text scale set by the root multiplies every size asked with scaled = true.
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
    Q_PROPERTY(QString titleFamily READ titleFamily CONSTANT)
    Q_PROPERTY(QString bodyFamily READ bodyFamily CONSTANT)
public:
    static constexpr char kTitleFamily[] = "Klee One";
    static constexpr char kBodyFamily[] = "Zen Kurenaido";

    using QObject::QObject;

    // Loads the shipped font files into the application font database. Idempotent.
    static bool registerAssetFonts();

    [[nodiscard]] qreal textScale() const { return m_textScale; }
    void setTextScale(qreal scale);
    [[nodiscard]] static QString titleFamily() { return QString::fromLatin1(kTitleFamily); }
    [[nodiscard]] static QString bodyFamily() { return QString::fromLatin1(kBodyFamily); }

    Q_INVOKABLE QFont title(qreal size, int weight = 400, qreal letterSpacing = 0, bool scaled = true) const;
    Q_INVOKABLE QFont body(qreal size = 14, int weight = 400, qreal letterSpacing = 0, bool scaled = true) const;
    Q_INVOKABLE QFont letter(qreal size, int weight = 400, bool italic = false, qreal letterSpacing = 0) const;

Q_SIGNALS:
    void textScaleChanged();

private:
    [[nodiscard]] QFont make(const QString& family, qreal size, int weight, qreal letterSpacing, bool scaled) const;
    qreal m_textScale = 1.0;
};

// Font licences: family name to licence text, read lazily from the assets.
struct FontLicense {
    QString family;
    QString assetPath;
    [[nodiscard]] QString text() const;
};
[[nodiscard]] const QList<FontLicense>& fontLicenses();

} // namespace velmora
