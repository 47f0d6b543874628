#pragma once

#include "core/photo/byte_source.h"

#include <QString>
#include <memory>

namespace velmora {

// A read-only file for the header readers: the first block (the head) is
// read once on open, anything further is read where asked. Closes the file
// on destruction, so every path out of a reader closes it.
class FileByteSource : public ByteSource {
public:
    static constexpr std::size_t kHeadSize = 16384;

    explicit FileByteSource(const QString& path);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    std::size_t readAt(std::uint64_t offset, std::uint8_t* out, std::size_t length) override;
    [[nodiscard]] std::uint64_t size() const override { return m_size; }
    // Modification time in milliseconds since the epoch.
    [[nodiscard]] qint64 modifiedMs() const { return m_modifiedMs; }
    [[nodiscard]] const std::uint8_t* head() const { return m_head.get(); }
    [[nodiscard]] std::size_t headSize() const { return m_headSize; }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
    qint64 m_modifiedMs = 0;
    std::unique_ptr<std::uint8_t[]> m_head;
    std::size_t m_headSize = 0;
};

} // namespace velmora
