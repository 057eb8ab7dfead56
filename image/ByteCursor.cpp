#include "ByteCursor.h"

#include <algorithm>

void CByteCursor::WriteDwordRun(std::uint32_t value, std::int64_t count) noexcept {
    if (count <= 0) {
        return;
    }
    const std::int64_t words = std::min<std::int64_t>(count, (m_nCapacity - m_nPosition) / 4);
    std::uint8_t* out = m_pBytes + m_nPosition;
    for (std::int64_t i = 0; i < words; ++i) {
        StoreU32(out + 4 * i, value);
    }
    m_nPosition += static_cast<std::int32_t>(4 * words);
    if (words < count) {
        WriteDword(value); // the partial word at the very end, if the area has one
    }
}
