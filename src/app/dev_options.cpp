/*
 * Turns the process arguments into a DevOptions value in one left-to-right pass, where a flag
 * takes one argument and a valued switch takes two. Switches that do not appear keep the defaults
 * of the struct, and a repeated one keeps its last value.
 */
#include "app/dev_options.h"

namespace velmora {

DevOptions DevOptions::parse(const QStringList& arguments)
{
    DevOptions options;
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (name == QLatin1String("--developer")) {
            options.developerRoutes = true;
            continue;
        }
        if (name == QLatin1String("--first-frame-exit")) {
            options.firstFrameExit = true;
            continue;
        }
        // A switch in last place has no value to read, so its default stands.
        if (i + 1 >= arguments.size())
            break;
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("--route")) {
            options.route = value;
        } else if (name == QLatin1String("--extra")) {
            options.extra = value;
        } else if (name == QLatin1String("--size")) {
            const QStringList parts = value.split(QLatin1Char('x'));
            // "1280x800" gives QSize(1280, 800), while "1280" has one part and leaves the size
            // invalid, which means no resize.
            if (parts.size() == 2)
                options.size = QSize(parts[0].toInt(), parts[1].toInt());
        } else if (name == QLatin1String("--screenshot")) {
            options.screenshotPath = value;
        } else if (name == QLatin1String("--delay")) {
            options.delayMs = value.toInt();
        } else if (name == QLatin1String("--onboarding-page")) {
            options.onboardingPage = value.toInt();
        } else if (name == QLatin1String("--click")) {
            options.clickObjectName = value;
        } else {
            // An unknown name moves on by one, so the argument after it is still read as a name.
            continue;
        }
        ++i;
    }
    return options;
}

} // namespace velmora
