#include "core/relink/relink_plan.h"

#include <QHash>
#include <QRegularExpression>

namespace velmora {

namespace {

// Segments never hold a separator, so "/" joins them without ambiguity.
QString keyOf(const QStringList& segments, qsizetype from)
{
    return segments.mid(from).join(QLatin1Char('/'));
}

std::optional<qint64> epochSecond(const std::optional<QDateTime>& time)
{
    if (!time || !time->isValid())
        return std::nullopt;
    return time->toMSecsSinceEpoch() / 1000;
}

bool sameSize(qint64 width, qint64 height, const FoundFile& file)
{
    if (width <= 0 || height <= 0 || file.width <= 0 || file.height <= 0)
        return false;
    return (width == file.width && height == file.height) || (width == file.height && height == file.width);
}

// The same taken-at second, when both sides have one.
bool sameSecondWhereKnown(const LostPhoto& photo, const FoundFile& file)
{
    const auto taken = epochSecond(photo.takenAt);
    const auto found = epochSecond(file.photoTime);
    return !taken || !found || *taken == *found;
}

// Agreement for a match through the end of the old path. A pass record
// carries no size, so its time stands in.
bool agreesByPath(const LostPhoto& photo, const FoundFile& file)
{
    if (photo.kind == RelinkKind::passed)
        return sameSecondWhereKnown(photo, file);
    return sameSize(photo.width.value_or(0), photo.height.value_or(0), file);
}

// A file directly in the folder has only its name in common with the old
// path, so it must agree in time as well as in size.
bool agreesDirectly(const LostPhoto& photo, const FoundFile& file)
{
    return agreesByPath(photo, file) && sameSecondWhereKnown(photo, file);
}

QString fileNameOf(const QStringList& segments)
{
    return segments.isEmpty() ? QString() : segments.last();
}

class PlanIndex {
public:
    PlanIndex(const QString& folder, const QList<FoundFile>& files)
        : m_files(files)
    {
        const QStringList base = relinkPathSegments(folder);
        for (qsizetype i = 0; i < files.size(); ++i) {
            const FoundFile& file = files.at(i);
            const QStringList segments = relinkPathSegments(file.path);
            const bool below = segments.size() > base.size() && segments.mid(0, base.size()) == base;
            if (below && segments.size() - base.size() >= 2) {
                const QStringList relative = segments.mid(base.size());
                m_maxDepth = std::max(m_maxDepth, relative.size());
                m_byRelativePath[relative.join(QLatin1Char('/'))].append(i);
            } else if (below) {
                m_directByName[segments.last()].append(i);
            }
            const auto photoSecond = epochSecond(file.photoTime);
            const auto modifiedSecond = epochSecond(file.modifiedAt);
            if (photoSecond)
                m_bySecond[*photoSecond].append(i);
            if (modifiedSecond && modifiedSecond != photoSecond)
                m_bySecond[*modifiedSecond].append(i);
        }
    }

    [[nodiscard]] const FoundFile& file(qsizetype i) const { return m_files.at(i); }

    // The file whose path below the folder is the longest end of oldPath
    // and agrees with the photo; the earlier one among equals.
    [[nodiscard]] const FoundFile* certain(const QStringList& old, const LostPhoto& photo) const
    {
        const qsizetype longest = std::min(old.size(), m_maxDepth);
        for (qsizetype count = longest; count >= 2; --count) {
            const auto found = m_byRelativePath.constFind(keyOf(old, old.size() - count));
            if (found == m_byRelativePath.cend())
                continue;
            for (const qsizetype i : *found) {
                if (agreesByPath(photo, m_files.at(i)))
                    return &m_files.at(i);
            }
        }
        return nullptr;
    }

    // The index of the one file directly in the folder with the old name,
    // when it agrees with the photo; -1 otherwise (none, or two listed).
    [[nodiscard]] qsizetype direct(const QString& name, const LostPhoto& photo) const
    {
        const auto found = m_directByName.constFind(name);
        if (found == m_directByName.cend() || found->size() != 1)
            return -1;
        const qsizetype i = found->first();
        return agreesDirectly(photo, m_files.at(i)) ? i : -1;
    }

    [[nodiscard]] const FoundFile* probable(qint64 second, const QString& oldName, qint64 width, qint64 height) const
    {
        const auto found = m_bySecond.constFind(second);
        if (found == m_bySecond.cend())
            return nullptr;
        QList<const FoundFile*> sized;
        for (const qsizetype i : *found) {
            if (sameSize(width, height, m_files.at(i)))
                sized.append(&m_files.at(i));
        }
        if (sized.size() == 1)
            return sized.first();
        const FoundFile* named = nullptr;
        for (const FoundFile* file : sized) {
            if (fileNameOf(relinkPathSegments(file->path)) == oldName) {
                if (named)
                    return nullptr; // two of the same name: no way to tell
                named = file;
            }
        }
        return named;
    }

private:
    const QList<FoundFile>& m_files;
    QHash<QString, QList<qsizetype>> m_byRelativePath;
    QHash<QString, QList<qsizetype>> m_directByName;
    QHash<qint64, QList<qsizetype>> m_bySecond;
    qsizetype m_maxDepth = 0;
};

} // namespace

QStringList relinkPathSegments(const QString& path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return path.split(separators, Qt::SkipEmptyParts);
}

RelinkPlan buildRelinkPlan(const QString& folder, const QList<FoundFile>& files, const QList<LostPhoto>& lost,
    const QSet<QString>& occupiedPaths, RelinkTrust trust)
{
    const PlanIndex index(folder, files);
    QList<QStringList> oldSegments;
    oldSegments.reserve(lost.size());
    // A file directly in the folder is certain only for the one lost photo
    // that agrees with it: two of the same name could be either.
    QList<qsizetype> directOf;
    directOf.reserve(lost.size());
    QHash<qsizetype, int> claims;
    for (const LostPhoto& photo : lost) {
        oldSegments.append(relinkPathSegments(photo.localPath));
        const qsizetype direct = index.direct(fileNameOf(oldSegments.last()), photo);
        directOf.append(direct);
        if (direct >= 0)
            ++claims[direct];
    }

    QSet<QString> occupied = occupiedPaths;
    RelinkPlan plan;
    for (qsizetype n = 0; n < lost.size(); ++n) {
        const LostPhoto& photo = lost.at(n);
        const QStringList& old = oldSegments.at(n);
        const qint64 width = photo.width.value_or(0);
        const qint64 height = photo.height.value_or(0);
        const bool isPhoto = photo.kind == RelinkKind::photo;
        const FoundFile* match = nullptr;
        auto confidence = RelinkConfidence::certain;
        // A photo row without a size cannot be told from another picture.
        if (!isPhoto || (width > 0 && height > 0)) {
            const FoundFile* certain = index.certain(old, photo);
            if (!certain && directOf.at(n) >= 0 && claims.value(directOf.at(n)) == 1)
                certain = &index.file(directOf.at(n));
            if (certain) {
                // The photo's own place is taken: a guess by time would be wrong.
                if (!occupied.contains(certain->path))
                    match = certain;
            } else if (const auto second = epochSecond(photo.takenAt);
                       second && isPhoto && trust == RelinkTrust::certainOrProbable) {
                const FoundFile* probable = index.probable(*second, fileNameOf(old), width, height);
                if (probable && !occupied.contains(probable->path)) {
                    match = probable;
                    confidence = RelinkConfidence::probable;
                }
            }
        }
        if (!match) {
            plan.unmatched.append(photo);
            continue;
        }
        occupied.insert(match->path);
        plan.matches.append({photo.photoId, photo.localPath, match->path, confidence, photo.kind});
    }
    return plan;
}

} // namespace velmora
