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

class PlanIndex {
public:
    PlanIndex(const QString& folder, const QList<FoundFile>& files)
        : m_files(files)
    {
        const QStringList base = relinkPathSegments(folder);
        for (qsizetype i = 0; i < files.size(); ++i) {
            const FoundFile& file = files.at(i);
            const QStringList segments = relinkPathSegments(file.path);
            if (segments.size() - base.size() >= 2 && segments.mid(0, base.size()) == base) {
                const QStringList relative = segments.mid(base.size());
                m_maxDepth = std::max(m_maxDepth, relative.size());
                m_byRelativePath[relative.join(QLatin1Char('/'))].append(i);
            }
            const auto photoSecond = epochSecond(file.photoTime);
            const auto modifiedSecond = epochSecond(file.modifiedAt);
            if (photoSecond)
                m_bySecond[*photoSecond].append(i);
            if (modifiedSecond && modifiedSecond != photoSecond)
                m_bySecond[*modifiedSecond].append(i);
        }
    }

    // The file whose path below the folder is the longest end of oldPath
    // with the photo's size; the earlier one among equals.
    [[nodiscard]] const FoundFile* certain(const QStringList& old, qint64 width, qint64 height) const
    {
        const qsizetype longest = std::min(old.size(), m_maxDepth);
        for (qsizetype count = longest; count >= 2; --count) {
            const auto found = m_byRelativePath.constFind(keyOf(old, old.size() - count));
            if (found == m_byRelativePath.cend())
                continue;
            for (const qsizetype i : *found) {
                if (sameSize(width, height, m_files.at(i)))
                    return &m_files.at(i);
            }
        }
        return nullptr;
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
            const QStringList segments = relinkPathSegments(file->path);
            if (!segments.isEmpty() && segments.last() == oldName) {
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
    const QSet<QString>& occupiedPaths)
{
    const PlanIndex index(folder, files);
    QSet<QString> occupied = occupiedPaths;
    RelinkPlan plan;
    for (const LostPhoto& photo : lost) {
        const qint64 width = photo.width.value_or(0);
        const qint64 height = photo.height.value_or(0);
        const FoundFile* match = nullptr;
        auto confidence = RelinkConfidence::certain;
        if (width > 0 && height > 0) {
            const QStringList old = relinkPathSegments(photo.localPath);
            if (const FoundFile* certain = index.certain(old, width, height)) {
                // The photo's own place is taken: a guess by time would be wrong.
                if (!occupied.contains(certain->path))
                    match = certain;
            } else if (const auto second = epochSecond(photo.takenAt)) {
                const FoundFile* probable
                    = index.probable(*second, old.isEmpty() ? QString() : old.last(), width, height);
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
        plan.matches.append({photo.photoId, photo.localPath, match->path, confidence});
    }
    return plan;
}

} // namespace velmora
