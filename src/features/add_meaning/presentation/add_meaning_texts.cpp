/*
 * Builds the overlong sample here, so the header needs no body length rule.
 */
#include "features/add_meaning/presentation/add_meaning_texts.h"

#include "features/add_meaning/domain/meaning_body_rules.h"

namespace velmora {

QString AddMeaningTexts::devOverlongSample()
{
    return QString(kMeaningBodyMaxLength + 1, QChar(0x3042)); // あ
}

} // namespace velmora
