#pragma once

// Free of Qt so the fuzzers can build it on its own.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velmora {

// Random access to the bytes of a file (or a buffer) for the header readers.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Copies up to length bytes at offset into out; answers how many were copied.
    virtual std::size_t readAt(std::uint64_t offset, std::uint8_t* out, std::size_t length) = 0;
    [[nodiscard]] virtual std::uint64_t size() const = 0;
};

class MemoryByteSource : public ByteSource {
public:
    MemoryByteSource(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    std::size_t readAt(std::uint64_t offset, std::uint8_t* out, std::size_t length) override
    {
        if (offset >= m_size)
            return 0;
        const std::size_t n = length < m_size - offset ? length : std::size_t(m_size - offset);
        std::memcpy(out, m_data + offset, n);
        return n;
    }
    [[nodiscard]] std::uint64_t size() const override { return m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

} // namespace velmora
