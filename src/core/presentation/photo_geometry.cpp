/*
 * Works out the sizes at which photos are decoded and framed, and what a box says when its photo
 * is missing. The free functions do the arithmetic on optionals and plain structs. The
 * PhotoGeometry methods wrap them for QML: they turn loose QVariant values into optionals and
 * cause names into the enum, then hand back a value QML can read. No state is kept between calls.
 */
#include "core/presentation/photo_geometry.h"

#include "core/relink/relink_messages.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr int kMaxDecodeSide = 4096;

int clampSide(qreal v)
{
    // Rounds before clamping, so 0.3 becomes 1 rather than an empty side, and 5000 becomes 4096.
    return std::clamp(int(std::lround(v)), 1, kMaxDecodeSide);
}

bool usable(QSizeF box, std::optional<qreal> ratio)
{
    // Callers divide by the ratio and the box height, so both must be above zero; an infinite
    // ratio is refused too.
    return ratio && *ratio > 0 && box.width() > 0 && box.height() > 0 && std::isfinite(*ratio);
}

std::optional<qreal> optionalNumber(const QVariant& v)
{
    // Zero passes as a real value; undefined, null, negative, non-numeric and non-finite input all
    // count as absent.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const qreal n = v.toReal(&ok);
    if (!ok || n < 0 || !std::isfinite(n))
        return std::nullopt;
    return n;
}

QVariant sizeOrNull(const std::optional<QSizeF>& size)
{
    // A QVariant holding nullptr reaches QML as null, where an empty QVariant would be undefined.
    return size ? QVariant(*size) : QVariant::fromValue(nullptr);
}
} // namespace

std::optional<QSizeF> coverDecodeLogicalSize(QSizeF box, std::optional<qreal> aspectRatio)
{
    if (!usable(box, aspectRatio))
        return std::nullopt;
    const qreal r = *aspectRatio;
    // A photo wider than the box takes the box height and overflows sideways: ratio 3 in 200 × 100
    // gives 300 × 100, while ratio 1 gives 200 × 200.
    if (r > box.width() / box.height())
        return QSizeF(r * box.height(), box.height());
    return QSizeF(box.width(), box.width() / r);
}

std::optional<QSizeF> containDecodeLogicalSize(QSizeF box, std::optional<qreal> aspectRatio)
{
    if (!usable(box, aspectRatio))
        return std::nullopt;
    const qreal r = *aspectRatio;
    // The mirror of the cover case: ratio 3 in 200 × 100 gives 200 × 66.7, and ratio 1 gives 100 ×
    // 100.
    if (r > box.width() / box.height())
        return QSizeF(box.width(), box.width() / r);
    return QSizeF(r * box.height(), box.height());
}

QSize decodePixelSize(QSizeF logical, qreal devicePixelRatio, int rotationDegrees)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    qreal w = logical.width() * dpr;
    qreal h = logical.height() * dpr;
    // Odd quarter turns swap the sides. Testing against 0 rather than 1 lets -90 work, since -1 %
    // 2 is -1 in C++.
    if ((rotationDegrees / 90) % 2 != 0)
        std::swap(w, h);
    return {clampSide(w), clampSide(h)};
}

QSize requestPixelSize(QSizeF display, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    return {clampSide(display.width() * dpr), clampSide(display.height() * dpr)};
}

PhotoFrameLayout photoFrameLayout(const PhotoFrameInput& in)
{
    PhotoFrameLayout out;
    // The minimum is applied first, so the maximum wins if the two conflict.
    qreal r = std::max(in.aspectRatio, in.minAspectRatio);
    if (in.maxAspectRatio)
        r = std::min(r, *in.maxAspectRatio);
    // The negated test also catches NaN, which a plain r <= 0 would let through.
    if (!(r > 0))
        r = 1; // a zero minimum and a zero ratio would give an empty box
    out.ratio = r;
    // Keeps the bounds ordered for std::clamp; if they cross, minHeight wins.
    const auto clampHeight = [&](qreal h) { return std::clamp(h, in.minHeight, std::max(in.minHeight, in.maxHeight)); };
    qreal w = 0;
    qreal h = 0;
    // Given sizes are taken as they are, even when they don't match the ratio. Only a height
    // derived from a width is clamped: with limits 112 to 240, width 300 at ratio 0.5 asks for 600
    // and gets 240.
    if (in.width && in.height) {
        w = *in.width;
        h = *in.height;
    } else if (in.height) {
        h = *in.height;
        w = h * r;
    } else if (in.width) {
        w = *in.width;
        h = clampHeight(w / r);
    } else {
        if (in.availableWidth)
            w = *in.availableWidth;
        else if (in.availableHeight)
            w = *in.availableHeight * r;
        else
            w = 250;
        h = in.availableHeight ? *in.availableHeight : clampHeight(w / r);
    }
    out.box = {w, h};
    // Fits the photo inside the box: ratio 0.5 in 300 × 240 gives 120 × 240. Testing h first
    // avoids dividing by zero.
    if (h > 0 && r < w / h)
        out.photo = {h * r, h};
    else
        out.photo = {w, w / r};
    return out;
}

MissingPhotoLayout missingPhotoLayout(qreal width, qreal height, qreal textScale)
{
    const auto s = [textScale](qreal x) { return x * textScale; };
    MissingPhotoLayout l;
    // Heights grow with the text scale, and a narrow box needs more height. At scale 1.5 a 300 ×
    // 150 box is under 396 wide, so it needs 204 and is not roomy, but it passes 144 and is
    // titled.
    l.roomy = width >= 200 && height >= s(width >= s(264) ? 120 : 136);
    l.titled = l.roomy || (width >= 140 && height >= s(96));
    return l;
}

QString missingPhotoTitle(MissingPhotoCause cause, bool restricted)
{
    // Restricted access overrides the cause, here and in the detail text.
    if (restricted)
        return QStringLiteral("いまは選んだ写真だけが見えています");
    if (cause == MissingPhotoCause::notLoaded || cause == MissingPhotoCause::unreadable)
        return QStringLiteral("写真を読み込めません");
    return QStringLiteral("写真が見つかりません");
}

QString missingPhotoDetail(MissingPhotoCause cause, bool restricted)
{
    if (restricted)
        return QStringLiteral("すべての写真を見せてもらえると出せます。");
    switch (cause) {
    case MissingPhotoCause::folderMoved:
        return QStringLiteral("フォルダの場所が変わったのかもしれません。");
    case MissingPhotoCause::notFound:
        return QStringLiteral("この端末の写真には見当たりません。");
    case MissingPhotoCause::notLoaded:
        return QStringLiteral("まだ手元に届いていないのかもしれません。");
    case MissingPhotoCause::unreadable:
        return QStringLiteral("読み取れない形式かもしれません。");
    }
    return {};
}

QVariant PhotoGeometry::coverDecodeLogicalSize(qreal boxWidth, qreal boxHeight, const QVariant& aspectRatio)
{
    // The qualifier is needed because this method hides the free function of the same name.
    return sizeOrNull(velmora::coverDecodeLogicalSize({boxWidth, boxHeight}, optionalNumber(aspectRatio)));
}

QVariant PhotoGeometry::containDecodeLogicalSize(qreal boxWidth, qreal boxHeight, const QVariant& aspectRatio)
{
    return sizeOrNull(velmora::containDecodeLogicalSize({boxWidth, boxHeight}, optionalNumber(aspectRatio)));
}

PhotoFrameLayout PhotoGeometry::frameLayout(qreal aspectRatio, const QVariant& width, const QVariant& height,
    qreal minHeight, qreal maxHeight, qreal minAspectRatio, const QVariant& maxAspectRatio,
    const QVariant& availableWidth, const QVariant& availableHeight)
{
    PhotoFrameInput in;
    in.aspectRatio = aspectRatio;
    in.width = optionalNumber(width);
    in.height = optionalNumber(height);
    in.minHeight = minHeight;
    in.maxHeight = maxHeight;
    in.minAspectRatio = minAspectRatio;
    // An absent value replaces the struct's default of 1.9, so it means no upper bound.
    in.maxAspectRatio = optionalNumber(maxAspectRatio);
    in.availableWidth = optionalNumber(availableWidth);
    in.availableHeight = optionalNumber(availableHeight);
    return photoFrameLayout(in);
}

MissingPhotoLayout PhotoGeometry::missingLayout(qreal width, qreal height, qreal textScale)
{
    return missingPhotoLayout(width, height, textScale);
}

MissingPhotoCause PhotoGeometry::causeFromName(const QString& cause)
{
    if (cause == QLatin1String("notFound"))
        return MissingPhotoCause::notFound;
    if (cause == QLatin1String("notLoaded"))
        return MissingPhotoCause::notLoaded;
    if (cause == QLatin1String("unreadable"))
        return MissingPhotoCause::unreadable;
    // Unknown names land here too, so they also get the relink offer when access is not
    // restricted.
    return MissingPhotoCause::folderMoved;
}

QString PhotoGeometry::missingTitle(const QString& cause, bool restricted)
{
    return missingPhotoTitle(causeFromName(cause), restricted);
}

bool PhotoGeometry::missingOffersRelink(const QString& cause, bool restricted)
{
    const MissingPhotoCause c = causeFromName(cause);
    return !restricted && (c == MissingPhotoCause::folderMoved || c == MissingPhotoCause::notFound);
}

QString PhotoGeometry::missingRelinkAction()
{
    return QStringView(kRelinkTitle).toString();
}

QString PhotoGeometry::missingDetail(const QString& cause, bool restricted)
{
    return missingPhotoDetail(causeFromName(cause), restricted);
}

} // namespace velmora
