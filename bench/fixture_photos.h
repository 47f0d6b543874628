#pragma once

#include <QDirIterator>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace velmora::bench {

// The shared fixture JPEGs. Without them a benchmark measures nothing, so the
// run ends here with a message and a failing exit code.
inline QStringList fixtureJpegsOrExit(const char* who)
{
    QStringList sources;
    QDirIterator it(QStringLiteral(VELMORA_SHARED_PHOTOS_DIR "/jpeg"),
        {QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sources << it.next();
    if (sources.isEmpty()) {
        std::fprintf(stderr, "%s: no photos under %s\n", who, VELMORA_SHARED_PHOTOS_DIR "/jpeg");
        std::exit(1);
    }
    return sources;
}

} // namespace velmora::bench
