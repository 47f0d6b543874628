#pragma once

#include "core/photo/byte_source.h"

#include <QString>
#include <array>

namespace velmora {

// A read-only file for the header readers: the first block is read once,
// anything further is read where asked. Closes the file on destruction, so
// every path out of a reader closes it.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(const QString& path);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    std::size_t readAt(std::uint64_t offset, std::uint8_t* out, std::size_t length) override;
    [[nodiscard]] std::uint64_t size() const override { return m_size; }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
    std::size_t m_cached = 0;
    bool m_cacheFilled = false;
    std::array<std::uint8_t, 8192> m_cache{};
};

// Reads up to length bytes from the start of the file; false when it cannot be opened or read.
[[nodiscard]] bool readFilePrefix(const QString& path, std::size_t length, QByteArray& out);

} // namespace velmora
