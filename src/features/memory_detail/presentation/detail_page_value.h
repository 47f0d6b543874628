#pragma once

#include "core/presentation/app_photo_source.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace velmora {

struct MemoryItem;
struct MemoryMeaning;

// One meaning as a page of an open book draws it: a sticky card in the album
// look, a diary entry in the letter look.
struct DetailMeaningValue {
    Q_GADGET
    QML_VALUE_TYPE(detailMeaning)
    // A number to QML, as every id there (exact below 2^53).
    Q_PROPERTY(double id READ idNumber)
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString mood MEMBER mood)
    Q_PROPERTY(bool moodKnown MEMBER moodKnown)
    Q_PROPERTY(QString dateSlash MEMBER dateSlash)
    Q_PROPERTY(QString dateJP MEMBER dateJP)
    Q_PROPERTY(QColor stickyColor MEMBER stickyColor)
    Q_PROPERTY(bool highlighted MEMBER highlighted)

public:
    qint64 id = 0;
    [[nodiscard]] double idNumber() const { return double(id); }
    int position = 0; // index on its page, oldest first
    QString text; // trimmed
    QString mood; // a mood key, or ""
    bool moodKnown = false; // one of the ten
    QString dateSlash; // of the creation time
    QString dateJP;
    QColor stickyColor;
    bool highlighted = false;
    friend bool operator==(const DetailMeaningValue&, const DetailMeaningValue&) = default;
};

// One page of an open book: a photo and every meaning written for it.
struct DetailPageValue {
    Q_GADGET
    QML_VALUE_TYPE(detailPage)
    Q_PROPERTY(qint64 photoId MEMBER photoId)
    Q_PROPERTY(velmora::AppPhotoSource photo MEMBER photo)
    Q_PROPERTY(qreal aspect MEMBER aspect)
    Q_PROPERTY(QString dateDot MEMBER dateDot)
    Q_PROPERTY(QString dateJP MEMBER dateJP)
    Q_PROPERTY(bool published MEMBER published)
    Q_PROPERTY(bool relinked MEMBER relinked)
    Q_PROPERTY(QString layout MEMBER layout)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool stampOnly MEMBER stampOnly)
    Q_PROPERTY(QList<velmora::DetailMeaningValue> meanings MEMBER meanings)
    Q_PROPERTY(int meaningCount READ meaningCount)

public:
    qint64 photoId = 0;
    AppPhotoSource photo;
    qreal aspect = 4.0 / 3.0; // shown width / height; 4:3 when the size is not known
    QString dateDot; // of the photo's effective date
    QString dateJP;
    bool published = false;
    bool relinked = false; // relinked before: the menu offers "別の写真だった"
    QString layout; // effective: "album" or "letter"
    int index = 0;
    int count = 0;
    bool stampOnly = false; // a single meaning: a known mood and no words
    QList<DetailMeaningValue> meanings; // oldest first, ties by id

    // The sticky colour of one of the page's meanings; an invalid colour
    // when the page has no such meaning.
    Q_INVOKABLE QColor stickyColorOf(qint64 meaningId) const;
    [[nodiscard]] int meaningCount() const { return int(meanings.size()); }
    friend bool operator==(const DetailPageValue&, const DetailPageValue&) = default;
};

// Builds one page from a memory. `layout` is the page's effective layout.
[[nodiscard]] DetailPageValue detailPageValueOf(
    const MemoryItem& item, int index, int count, const QString& layout, std::optional<qint64> highlightedMeaningId);

} // namespace velmora
