#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace velmora {

// Writes `text` as UTF-8 so that `path` holds either its old content or the
// whole new text, even across a power loss: the text goes to a new file
// beside it, is flushed to the disk, renamed over `path`, and the folder is
// flushed too. The file is the user's alone (0600), even where it replaces
// one others could read. On any failure the new file is removed, `path` is
// left as it was, and AppError says what failed.
void writeStringAtomically(const QString& path, const QString& text);

// The same in pieces: write() as often as needed, then commit(). Until commit()
// has succeeded `path` is untouched; a writer destroyed before that removes
// its new file. Failures throw AppError.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(QString path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(QByteArrayView bytes);
    void commit();

private:
    QString m_path;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace velmora
