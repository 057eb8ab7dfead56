#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

// Writes size bytes as the whole content of the file at path, or leaves it as it was: the bytes
// go to a new temporary file in the same folder, which replaces the target by a rename only once
// every byte was written and flushed. A replaced file keeps its permission bits. On failure the
// temporary file is removed and the result is false.
// why, when given, receives the reason of a failure.
bool WriteFileAtomically(const std::filesystem::path& path, const std::uint8_t* bytes,
                         std::size_t size, std::error_code* why = nullptr);
