/*
 * Registers the bundled fonts and builds QFont objects from them, with sizes that follow the text
 * scale. title, body and letter choose a family and leave the rest to make, so rounding and
 * rendering rules sit in one place. The license texts come from the same resource tree.
 */
#include "core/presentation/app_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>

namespace velmora {

bool AppFonts::registerAssetFonts()
{
    // The static initialiser runs once, even with several threads; later calls return the first
    // result, a failure included.
    static const bool ok = [] {
        bool all = true;
        for (const char* file : {"KleeOne-Regular.ttf", "KleeOne-SemiBold.ttf", "ZenKurenaido-Regular.ttf"}) {
            const QString path = QStringLiteral(":/Velmora/assets/fonts/") + QLatin1String(file);
            // Registered by path, Qt reads the whole font into memory, and again for
            // each face it opens. Stored uncompressed, the bytes are handed over where
            // they lie: no copy, and only the pages FreeType reads are touched.
            const QResource resource(path);
            // fromRawData does not own the bytes, so the resource must stay registered while the
            // font is in use.
            const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                ? QFontDatabase::addApplicationFontFromData(
                    QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                : QFontDatabase::addApplicationFont(path);
            // A failed font answers -1; the loop goes on so that the others still get registered.
            all = id >= 0 && all;
        }
        return all;
    }();
    return ok;
}

void AppFonts::setTextScale(qreal scale)
{
    if (qFuzzyCompare(scale, m_textScale))
        return;
    m_textScale = scale;
    Q_EMIT textScaleChanged();
}

QFont AppFonts::make(const QString& family, qreal size, int weight, qreal letterSpacing, bool scaled) const
{
    QFont font(family);
    // Pixel sizes are whole and must be above zero: 18 at scale 1.3 is 23.4 and becomes 23, and
    // tiny sizes stop at 1.
    font.setPixelSize(qMax(1, qRound(size * (scaled ? m_textScale : 1.0))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont AppFonts::title(qreal size, int weight, qreal letterSpacing, bool scaled) const
{
    return make(titleFamily(), size, weight, letterSpacing, scaled);
}

QFont AppFonts::body(qreal size, int weight, qreal letterSpacing, bool scaled) const
{
    return make(bodyFamily(), size, weight, letterSpacing, scaled);
}

QFont AppFonts::letter(qreal size, int weight, bool italic, qreal letterSpacing) const
{
    // Letters always follow the text scale; title and body let the caller decide.
    QFont font = make(titleFamily(), size, weight, letterSpacing, true);
    font.setItalic(italic);
    return font;
}

QString FontLicense::text() const
{
    QFile file(QStringLiteral(":/Velmora/") + assetPath);
    // A file that cannot be opened gives an empty text, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const QList<FontLicense>& fontLicenses()
{
    // Static, so the returned reference stays valid after the call.
    static const QList<FontLicense> table = {
        {QStringLiteral("Klee One"), QStringLiteral("assets/fonts/OFL.txt")},
        {QStringLiteral("Zen Kurenaido"), QStringLiteral("assets/fonts/ZenKurenaido-OFL.txt")},
    };
    return table;
}

} // namespace velmora
