/*
 * Turns a stored memory into the plain values that a page draws. detailPageValueOf() copies the
 * photo's facts with fallbacks for absent ones, then sorts the meanings and converts them one by
 * one. Position and sticky colour depend on that order, so sorting has to come first.
 * stickyColorOf() later looks up a colour in the finished list.
 */
#include "features/memory_detail/presentation/detail_page_value.h"

#include "core/models/memory_item.h"
#include "core/presentation/mood_table.h"
#include "features/memory_detail/domain/detail_page_rules.h"

#include <algorithm>

namespace velmora {

QColor DetailPageValue::stickyColorOf(qint64 meaningId) const
{
    for (const DetailMeaningValue& meaning : meanings) {
        if (meaning.id == meaningId)
            return meaning.stickyColor;
    }
    return {};
}

DetailPageValue detailPageValueOf(
    const MemoryItem& item, int index, int count, const QString& layout, std::optional<qint64> highlightedMeaningId)
{
    const MemoryPhoto& photo = item.photo;
    DetailPageValue page;
    page.photoId = photo.id;
    page.photo = AppPhotoSource::of(photo.assetId.value_or(QString()), photo.localPath.value_or(QString()),
        int(photo.width.value_or(0)), int(photo.height.value_or(0)), int(photo.rotation));
    page.aspect = photo.effectiveAspectRatio().value_or(4.0 / 3.0);
    const QDateTime& when = photo.takenAt ? *photo.takenAt : photo.createdAt;
    page.dateDot = formatDateDot(when);
    page.dateJP = formatDateJP(when);
    page.published = photo.publishState == WebPublishState::published;
    page.relinked = photo.relinkedAt.has_value();
    page.layout = layout;
    page.index = index;
    page.count = count;

    // Sorts a copy, since the caller's memory is const.
    QList<MemoryMeaning> sorted = item.meanings;
    std::stable_sort(sorted.begin(), sorted.end(), [](const MemoryMeaning& a, const MemoryMeaning& b) {
        // The id decides between equal times, so meanings saved at the same moment do not swap
        // places between two builds of the page.
        if (a.createdAt != b.createdAt)
            return a.createdAt < b.createdAt;
        return a.id < b.id;
    });
    page.meanings.reserve(sorted.size());
    for (int i = 0; i < sorted.size(); ++i) {
        const MemoryMeaning& meaning = sorted[i];
        DetailMeaningValue value;
        value.id = meaning.id;
        value.position = i;
        value.text = meaning.body.trimmed();
        value.mood = meaning.mood;
        value.moodKnown = isMoodKey(meaning.mood);
        value.dateSlash = formatDateSlash(meaning.createdAt);
        value.dateJP = formatDateJP(meaning.createdAt);
        // Takes the sorted position i as well as the stored colour, so adding or removing an older
        // meaning can change what is passed for later ones.
        value.stickyColor = QColor::fromRgba(meaningStickyColor(meaning.stickyColor, i));
        value.highlighted = highlightedMeaningId && *highlightedMeaningId == meaning.id;
        page.meanings.append(value);
    }
    // Uses the trimmed text, so a body of spaces alone counts as no words. The size test comes
    // first and guards meanings[0] on a page without meanings.
    page.stampOnly = page.meanings.size() == 1 && page.meanings[0].text.isEmpty() && page.meanings[0].moodKnown;
    return page;
}

} // namespace velmora
