// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

// TAVRIO_UNDER_ASAN is defined in a build with AddressSanitizer, whose reservations and
// quarantine make limits on address space and peak memory meaningless.
#if defined(__SANITIZE_ADDRESS__)
#define TAVRIO_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIO_UNDER_ASAN 1
#endif
#endif
