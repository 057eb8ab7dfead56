# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# Debian's hardening (what dpkg-buildflags gives with hardening=+all) for Release builds, the ones
# cpack packages. The sanitizer and fuzz builds go without: fortification needs optimisation, and
# its checked copies of the C library's functions hide calls from AddressSanitizer.
if(TAVRIO_SANITIZE OR TAVRIO_BUILD_FUZZ)
    return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(release $<CONFIG:Release>)
add_compile_definitions($<${release}:_FORTIFY_SOURCE=2>)
add_compile_options(
    $<${release}:-fstack-protector-strong>
    $<${release}:-fstack-clash-protection>
    $<${release}:-fcf-protection>
    $<${release}:-Werror=format-security>)
add_link_options($<${release}:LINKER:-z,relro> $<${release}:LINKER:-z,now>)
unset(release)
