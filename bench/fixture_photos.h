#pragma once

#include <QDirIterator>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace velmora::bench {

// The shared fixture photos under `subfolder` whose names match. Without them
// a benchmark measures nothing, so the run ends here with a message and a
// failing exit code.
inline QStringList fixturePhotosOrExit(const char* who, const char* subfolder, const QStringList& patterns)
{
    const QString folder = QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/") + QLatin1String(subfolder);
    QStringList sources;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sources << it.next();
    if (sources.isEmpty()) {
        std::fprintf(stderr, "%s: no photos under %s\n", who, qPrintable(folder));
        std::exit(1);
    }
    return sources;
}

inline QStringList fixtureJpegsOrExit(const char* who)
{
    return fixturePhotosOrExit(who, "jpeg", {QStringLiteral("*.jpg"), QStringLiteral("*.JPG")});
}

} // namespace velmora::bench
