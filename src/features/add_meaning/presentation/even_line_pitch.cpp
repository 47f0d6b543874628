#include "features/add_meaning/presentation/even_line_pitch.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace velmora {

void EvenLinePitch::setDocument(QQuickTextDocument* document)
{
    if (m_document == document)
        return;
    QObject::disconnect(m_changes);
    m_document = document;
    if (m_document && m_document->textDocument()) {
        // A new block normally takes its format from the one before; text set
        // as a whole (or pasted) starts from plain blocks and is mended here.
        m_changes = connect(m_document->textDocument(), &QTextDocument::contentsChanged, this, &EvenLinePitch::apply);
    }
    apply();
    Q_EMIT documentChanged();
}

void EvenLinePitch::setLineHeight(qreal height)
{
    if (qFuzzyCompare(m_lineHeight, height))
        return;
    m_lineHeight = height;
    apply();
    Q_EMIT lineHeightChanged();
}

void EvenLinePitch::apply()
{
    if (m_applying || !m_document || m_lineHeight <= 0)
        return;
    QTextDocument* doc = m_document->textDocument();
    if (!doc)
        return;
    const QScopedValueRollback guard(m_applying, true);
    QTextCursor cursor(doc);
    bool editing = false;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.lineHeightType() == QTextBlockFormat::FixedHeight
            && qFuzzyCompare(format.lineHeight(), m_lineHeight))
            continue;
        if (!editing) {
            // Part of the edit that needed it, so undoing the words undoes this too.
            cursor.joinPreviousEditBlock();
            editing = true;
        }
        format.setLineHeight(m_lineHeight, QTextBlockFormat::FixedHeight);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    if (editing)
        cursor.endEditBlock();
}

} // namespace velmora
